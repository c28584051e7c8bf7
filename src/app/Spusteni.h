#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "Sluzby.h"
#include "Umisteni.h"

class Splash;
class TDataModule1;
class THlavniDialog;

// The start-up: the data module, the main window and the login, with the
// splash's gauge and status text following. Every other window is
// registered by its class and made on its first use (Okna).
namespace Spusteni {

// Called after each window made at start-up (and the data module) exists,
// with its class name, once the splash shows the step.
using Pozorovatel = std::function<void(const QString& trida, const Splash& splash)>;

struct Vysledek
{
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<VyberOsoby> osoby; // reaches the family's person picker, made on first use
    std::unique_ptr<Sluzby> sluzby;    // the person picker for the other modules' dialogs
    THlavniDialog* hlavni = nullptr; // owns the windows created after it
};

int pocetKroku();

// Hands the shell the six modules with their orders; spust() does it
// first. The Czech message when a module is refused, else empty.
QString nastavModuly();

// Points the settings at KV2004.ini of the working folder, creates the
// installation set there when it has no Data, and creates the main window
// with the manual and the characters of the shared folder. Runs no event loop.
// When the data folder or the users table cannot be made ready, the error
// is shown and the result has no main window.
Vysledek spust(const Umisteni& umisteni, Splash& splash, const Pozorovatel& pozorovatel = {});
// The same for a portable folder that holds both.
Vysledek spust(const QString& appFolder, Splash& splash, const Pozorovatel& pozorovatel = {});

} // namespace Spusteni
