#include "Spusteni.h"

#include <QApplication>

#include <algorithm>

#include "AutaModul.h"
#include "EnergieModul.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "PenezenkaModul.h"
#include "RodinaModul.h"
#include "Sluzby.h"
#include "Splash.h"
#include "Spoje.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"
#include "TLidiDialog.h"
#include "TOProgramuDialog.h"
#include "TObnoveniDialog.h"
#include "TPrihlaseniDialog.h"
#include "TVybratDialog.h"
#include "TZalohaDialog.h"
#include "TZmenaDialog.h"
#include "UctyModul.h"
#include "Uzivatele.h"
#include "ZarukyModul.h"
#include "Zpravy.h"
namespace Spusteni {

namespace {

struct Okno
{
    const char* trida;
    const char* text; // status text after it; nullptr: no gauge step
    QWidget* (*vytvor)(QWidget* hlavni, const Sluzby& sluzby);
};

// The modules' report layouts in their order, and the modules in the order
// their dialogs are made (by their ids).
QList<const Modul*> podleSestav()
{
    QList<const Modul*> moduly = Moduly::vsechny();
    std::stable_sort(moduly.begin(), moduly.end(),
                     [](const Modul* a, const Modul* b) { return a->poradiSestav < b->poradiSestav; });
    return moduly;
}

QList<const Modul*> podleId()
{
    QList<const Modul*> moduly = Moduly::vsechny();
    std::stable_sort(moduly.begin(), moduly.end(),
                     [](const Modul* a, const Modul* b) { return a->popis.id < b->popis.id; });
    return moduly;
}

// The login comes right after the main window, the windows of no single
// module after the modules' dialogs.
const Okno kPrihlaseni{"TPrihlaseniDialog", nullptr,
                       [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPrihlaseniDialog(hlavni); }};

const Okno kNakonec[] = {
    {"TLidiDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TLidiDialog(hlavni); }},
    {"TZalohaDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZalohaDialog(hlavni); }},
    {"TObnoveniDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TObnoveniDialog(hlavni); }},
    {"TVybratDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* {
         return new TVybratDialog(static_cast<THlavniDialog*>(hlavni)->pomocnik(), hlavni);
     }},
    {"TOProgramuDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TOProgramuDialog(hlavni); }},
    {"TZmenaDialog", "Dokončuji spuštění programu",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZmenaDialog(hlavni); }},
};

const char* const kSestavy = "Připravuji tiskové sestavy";

const char* const kDatabaze = "Inicializuji databáze";

} // namespace

void nastavModuly()
{
    // The modules of the program, in the order of the module bar.
    Moduly::nastav(
        {&Rodina::modul(), &Auta::modul(), &Ucty::modul(), &Zaruky::modul(), &Penezenka::modul(), &Energie::modul()});
}

int pocetKroku()
{
    nastavModuly();
    int n = 2; // the data module and the main window
    for (const Modul* m : Moduly::vsechny())
        n += int(m->sestavy.size() + m->okna.size());
    for (const Okno& o : kNakonec)
        n += o.text ? 1 : 0;
    return n;
}

Vysledek spust(const QString& appFolder, Splash& splash, const Pozorovatel& pozorovatel)
{
    return spust(Umisteni::prenosnaSlozka(appFolder), splash, pozorovatel);
}

Vysledek spust(const Umisteni& umisteni, Splash& splash, const Pozorovatel& pozorovatel)
{
    auto hotovo = [&](const char* trida, const char* text) {
        if (text)
            splash.krok(QString::fromUtf8(text));
        if (pozorovatel)
            pozorovatel(QString::fromLatin1(trida), splash);
    };

    nastavModuly();
    Nastaveni::useFile(umisteni.nastaveni());
    splash.setMaximum(pocetKroku());
    splash.setPozice(0);
    splash.setText(QString::fromUtf8(kDatabaze));

    Vysledek v;
    // A new installation has no Data folder yet; make the empty tables.
    DataError chyba;
    // Without its data folder or a user who can log in the program cannot
    // work; it says why and ends instead of showing a window of errors.
    if (!Katalog::zalozInstalaci(umisteni.pracovni, &chyba, umisteni.sablony()) ||
        !Uzivatele::zalozPrvnihoUzivatele(umisteni.pracovni, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return v;
    }
    // An entry and its mirrors that a killed process left half written are
    // put back before anyone works with them; a table that refuses keeps
    // the journal for the next start.
    if (!Spoje::dokonciPrerusene(Katalog::slozkaDat(umisteni.pracovni), &chyba))
        Zpravy::obecnaChyba(chyba.message);
    v.data = std::make_unique<TDataModule1>(Katalog::slozkaDat(umisteni.pracovni));
    Moduly::deklarujDatasety(*v.data);
    Okna::nastavData(v.data.get());
    hotovo("TDataModule1", kDatabaze);

    v.sluzby = std::make_unique<Sluzby>();
    for (const Modul* m : podleSestav()) {
        for (const OknoModulu& o : m->sestavy) {
            Okna::pridej(o.vytvor(nullptr, *v.sluzby));
            hotovo(o.trida, kSestavy);
        }
    }

    v.hlavni = new THlavniDialog(umisteni.sdilena, v.data.get());
    Okna::pridej(v.hlavni);
    Okna::nastavHlavni(v.hlavni);
    hotovo("THlavniDialog", kDatabaze);
    Okna::pridej(kPrihlaseni.vytvor(v.hlavni, *v.sluzby));
    hotovo(kPrihlaseni.trida, nullptr);

    for (const Modul* m : podleId()) {
        const QByteArray text = (QStringLiteral("Připravuji modul ") + m->prikaz).toUtf8();
        for (const OknoModulu& o : m->okna) {
            Okna::pridej(o.vytvor(v.hlavni, *v.sluzby));
            hotovo(o.trida, text.constData());
        }
    }
    for (const Okno& o : kNakonec) {
        Okna::pridej(o.vytvor(v.hlavni, *v.sluzby));
        hotovo(o.trida, o.text);
    }
    // Created late in the fixed order; the dialogs that use it hold the services by reference.
    v.sluzby->osoby = Okna::dej<TLidiDialog>();
    v.hlavni->nastavSplash(&splash);
    return v;
}

} // namespace Spusteni
