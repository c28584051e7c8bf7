#pragma once

#include "StrankaPopis.h"

#include <QList>
#include <QString>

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
// window class has exactly one instance, created at start-up and found
// here by its class.
namespace Okna {

void pridej(QWidget* okno); // registers it under its class; one per class
QWidget* najdi(const QMetaObject* trida);
template <class T> T* dej()
{
    return static_cast<T*>(najdi(&T::staticMetaObject));
}
QList<QWidget*> vsechna(); // in the order they were registered
void vyprazdni();          // forgets every window (tests start again)

TDataModule1* data();
void nastavData(TDataModule1* data);

HlavniOkno* hlavni();
void nastavHlavni(HlavniOkno* hlavni);

} // namespace Okna
