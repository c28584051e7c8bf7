#pragma once

#include "StrankaPopis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMetaObject;
class QWidget;
class TDataModule1;

// What the windows of the modules ask of the main window. The main window
// lives above the modules, so they reach it through this.
class HlavniOkno
{
public:
    virtual ~HlavniOkno() = default;
    virtual QWidget* okno() = 0;
    virtual QString uzivatel() const = 0; // empty while nobody is logged in
    virtual void nastavUzivatele(const QString& jmeno) = 0;
    virtual void ukazUvod() = 0;
    virtual void ukazStranku(StrankaId id) = 0;
    virtual void ukazManual(StrankaId id) = 0;
    virtual void obnovPocty() = 0; // the four counts of the home page
    // After the tables were replaced by a restore: what a login computes
    // (the nearest birthday, the modules' open tables) is computed again.
    virtual void poObnoveni() { obnovPocty(); }
    virtual int animaceSkupin() const = 0; // steps of the side panel groups, 0 or 5
};

// The single global access point to every window of the program: each
// window class has at most one instance, found here by its class. Most
// windows are made on their first request from the maker registered for
// their class, so that the start-up builds only what is shown at once.
namespace Okna {

using Tovarna = std::function<QWidget*()>;

void pridej(QWidget* okno); // registers it under its class; one per class
// Registers how to make the window of a class (its class name, as
// QMetaObject::className gives it) when it is first asked for.
void pridejTovarnu(const char* trida, Tovarna tovarna);
QStringList tovarny(); // class names with a maker, in the order registered
// The window of that class; made now by its maker when there is none yet.
QWidget* najdi(const QMetaObject* trida);
QWidget* najdi(const char* trida);
QWidget* existujici(const QMetaObject* trida); // nullptr when not made yet
template <class T> T* dej()
{
    return static_cast<T*>(najdi(&T::staticMetaObject));
}
QList<QWidget*> vsechna(); // the windows made so far, in the order they were registered
void vyprazdni();          // forgets every window and maker (tests start again)

TDataModule1* data();
void nastavData(TDataModule1* data);

HlavniOkno* hlavni();
void nastavHlavni(HlavniOkno* hlavni);

} // namespace Okna
