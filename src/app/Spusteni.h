#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "Sluzby.h"
#include "Umisteni.h"

class Splash;
class TDataModule1;
class THlavniDialog;

// The start-up: the data module, then every window of the program once, in
// a fixed order, with the splash's gauge and status text following.
namespace Spusteni {

// Called after each window (and the data module) exists, with its class
// name, once the splash shows the step.
using Pozorovatel = std::function<void(const QString& trida, const Splash& splash)>;

struct Vysledek
{
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<Sluzby> sluzby;  // the person picker for the other modules' dialogs
    THlavniDialog* hlavni = nullptr; // owns the windows created after it
};

int pocetKroku();

// Hands the shell the six modules; spust() does it first.
void nastavModuly();

// Points the settings at KV2004.ini of the working folder, creates the
// installation set there when it has no Data, and creates the windows with
// the manual and the characters of the shared folder. Runs no event loop.
// When the data folder or the users table cannot be made ready, the error
// is shown and the result has no main window.
Vysledek spust(const Umisteni& umisteni, Splash& splash, const Pozorovatel& pozorovatel = {});
// The same for a portable folder that holds both.
Vysledek spust(const QString& appFolder, Splash& splash, const Pozorovatel& pozorovatel = {});

} // namespace Spusteni
