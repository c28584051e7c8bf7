#include "Spusteni.h"

#include <QApplication>

#include "AutaModul.h"
#include "EnergieModul.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "ObnovaTransakce.h"
#include "Okna.h"
#include "PenezenkaModul.h"
#include "RodinaModul.h"
#include "Skladba.h"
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

// A window of no single module, made on its first use.
struct Okno
{
    const char* trida;
    QWidget* (*vytvor)(QWidget* hlavni);
};

const Okno kSpolecna[] = {
    {"TLidiDialog", [](QWidget* hlavni) -> QWidget* { return new TLidiDialog(hlavni); }},
    {"TZalohaDialog", [](QWidget* hlavni) -> QWidget* { return new TZalohaDialog(hlavni); }},
    {"TObnoveniDialog", [](QWidget* hlavni) -> QWidget* { return new TObnoveniDialog(hlavni); }},
    {"TVybratDialog",
     [](QWidget* hlavni) -> QWidget* {
         return new TVybratDialog(static_cast<THlavniDialog*>(hlavni)->pomocnik(), hlavni);
     }},
    {"TOProgramuDialog", [](QWidget* hlavni) -> QWidget* { return new TOProgramuDialog(hlavni); }},
    {"TZmenaDialog", [](QWidget* hlavni) -> QWidget* { return new TZmenaDialog(hlavni); }},
};

const char* const kDatabaze = "Inicializuji databáze";

// The person picker of the family module, made when another module's
// dialog first asks for it.
class OsobyNaPozadani : public VyberOsoby
{
public:
    void vyber(QWidget* volajici, Vlozit vlozit) override
    {
        if (TLidiDialog* lide = Okna::dej<TLidiDialog>())
            lide->vyber(volajici, std::move(vlozit));
    }
};

} // namespace

QString nastavModuly()
{
    // The modules of the program and every order of them, in one place: the
    // rows in the order of the module bar, then each module's place among
    // the switching commands, its home list's slot (0 top left .. 3 bottom
    // right) and the place of its topics in the manual panel. Their tables
    // are registered first, the data layer's catalogue needs them.
    if (const QString chyba = Skladba::nastavData(); !chyba.isEmpty())
        return chyba;
    return Moduly::nastav({
        // clang-format off
        //  modul               prechod domov manual
        {&Rodina::modul(),    2,      0,    3},
        {&Auta::modul(),      1,      2,    4},
        {&Ucty::modul(),      4,      1,    6},
        {&Zaruky::modul(),    5,      -1,   2},
        {&Penezenka::modul(), 3,      3,    5},
        {&Energie::modul(),   6,      -1,   1},
        // clang-format on
    });
}

int pocetKroku()
{
    return 2; // the data module and the main window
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

    Vysledek v;
    if (const QString chybaModulu = nastavModuly(); !chybaModulu.isEmpty()) {
        Zpravy::obecnaChyba(chybaModulu);
        return v;
    }
    Nastaveni::useFile(umisteni.nastaveni());
    splash.setMaximum(pocetKroku());
    splash.setPozice(0);
    splash.setText(QString::fromUtf8(kDatabaze));

    // A restore killed during its moves is finished (or undone) before any table opens.
    if (const QString obnova = ObnovaTransakce::dokonciPrerusenou(Katalog::slozkaDat(umisteni.pracovni));
        !obnova.isEmpty())
        Zpravy::informace(obnova);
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

    v.osoby = std::make_unique<OsobyNaPozadani>();
    v.sluzby = std::make_unique<Sluzby>();
    v.sluzby->osoby = v.osoby.get();

    // Only the main window and the login are made now; every other window
    // is made when first used, so the login shows without waiting for them.
    v.hlavni = new THlavniDialog(umisteni.sdilena, v.data.get());
    Okna::pridej(v.hlavni);
    Okna::nastavHlavni(v.hlavni);
    hotovo("THlavniDialog", kDatabaze);
    Okna::pridej(new TPrihlaseniDialog(v.hlavni));
    hotovo("TPrihlaseniDialog", nullptr);

    THlavniDialog* hlavni = v.hlavni;
    const Sluzby* sluzby = v.sluzby.get();
    // Report layouts are top-level windows of their own; dialogs belong to the main window.
    for (const Modul* m : Moduly::vsechny()) {
        for (const OknoModulu& o : m->sestavy) {
            Okna::pridejTovarnu(o.trida, [vytvor = o.vytvor, sluzby]() { return vytvor(nullptr, *sluzby); });
        }
        for (const OknoModulu& o : m->okna) {
            Okna::pridejTovarnu(o.trida, [vytvor = o.vytvor, hlavni, sluzby]() { return vytvor(hlavni, *sluzby); });
        }
    }
    for (const Okno& o : kSpolecna)
        Okna::pridejTovarnu(o.trida, [vytvor = o.vytvor, hlavni]() { return vytvor(hlavni); });
    v.hlavni->nastavSplash(&splash);
    return v;
}

} // namespace Spusteni
