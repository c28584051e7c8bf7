#include "Spusteni.h"

#include <QApplication>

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
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaNDialog.h"
#include "TAutaODDialog.h"
#include "TAutaODialog.h"
#include "TAutaPDialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaT1Dialog.h"
#include "TAutaT2Dialog.h"
#include "TAutaT3Dialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"
#include "TDataModule1.h"
#include "TEnergieEDialog.h"
#include "TEnergieKDialog.h"
#include "TEnergieNDialog.h"
#include "TEnergieODialog.h"
#include "TEnergieSDialog.h"
#include "TEnergieSRDialog.h"
#include "TEnergieSVDialog.h"
#include "THlavniDialog.h"
#include "TLidiDialog.h"
#include "TOProgramuDialog.h"
#include "TObnoveniDialog.h"
#include "TPenezenkaEDialog.h"
#include "TPenezenkaKDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPenezenkaODialog.h"
#include "TPenezenkaPDialog.h"
#include "TPenezenkaSDialog.h"
#include "TPenezenkaSRDialog.h"
#include "TPenezenkaT1Dialog.h"
#include "TPenezenkaTDialog.h"
#include "TPrihlaseniDialog.h"
#include "TRodinaEDialog.h"
#include "TRodinaKDialog.h"
#include "TRodinaNDialog.h"
#include "TRodinaODialog.h"
#include "TRodinaPDialog.h"
#include "TUctyEDialog.h"
#include "TUctyKDialog.h"
#include "TUctyNDialog.h"
#include "TUctyODDialog.h"
#include "TUctyODialog.h"
#include "TUctyPDialog.h"
#include "TUctySDialog.h"
#include "TUctySRDialog.h"
#include "TUctyT1Dialog.h"
#include "TUctyTDialog.h"
#include "TUctyZDialog.h"
#include "TVybratDialog.h"
#include "TZalohaDialog.h"
#include "TZarukyEDialog.h"
#include "TZarukyKDialog.h"
#include "TZarukyNDialog.h"
#include "TZarukyODialog.h"
#include "TZarukyT1Dialog.h"
#include "TZarukyTDialog.h"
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

// Report layouts come before the main window and belong to none.
const Okno kPredHlavnim[] = {
    {"TZarukyT1Dialog", "Připravuji tiskové sestavy",
     [](QWidget*, const Sluzby&) -> QWidget* { return new TZarukyT1Dialog(nullptr); }},
    {"TAutaT1Dialog", "Připravuji tiskové sestavy", [](QWidget*, const Sluzby&) -> QWidget* { return new TAutaT1Dialog(nullptr); }},
    {"TAutaT2Dialog", "Připravuji tiskové sestavy", [](QWidget*, const Sluzby&) -> QWidget* { return new TAutaT2Dialog(nullptr); }},
    {"TAutaT3Dialog", "Připravuji tiskové sestavy", [](QWidget*, const Sluzby&) -> QWidget* { return new TAutaT3Dialog(nullptr); }},
    {"TPenezenkaT1Dialog", "Připravuji tiskové sestavy",
     [](QWidget*, const Sluzby&) -> QWidget* { return new TPenezenkaT1Dialog(nullptr); }},
    {"TUctyT1Dialog", "Připravuji tiskové sestavy", [](QWidget*, const Sluzby&) -> QWidget* { return new TUctyT1Dialog(nullptr); }},
};

const Okno kPoHlavnim[] = {
    {"TPrihlaseniDialog", nullptr, [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPrihlaseniDialog(hlavni); }},
    {"TAutaNDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaNDialog(hlavni); }},
    {"TAutaPDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPDialog(hlavni); }},
    {"TAutaODialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaODialog(hlavni); }},
    {"TAutaKDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaKDialog(hlavni); }},
    {"TAutaODDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaODDialog(hlavni); }},
    {"TAutaZDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaZDialog(s, hlavni); }},
    {"TAutaEDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaEDialog(s, hlavni); }},
    {"TAutaSDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSDialog(hlavni); }},
    {"TAutaSRDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSRDialog(hlavni); }},
    {"TAutaPSDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPSDialog(hlavni); }},
    {"TAutaTDialog", "Připravuji modul Automobil",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaTDialog(hlavni); }},
    {"TEnergieKDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieKDialog(hlavni); }},
    {"TEnergieODialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieODialog(hlavni); }},
    {"TEnergieNDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieNDialog(hlavni); }},
    {"TEnergieEDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieEDialog(hlavni); }},
    {"TEnergieSDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSDialog(hlavni); }},
    {"TEnergieSRDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSRDialog(hlavni); }},
    {"TEnergieSVDialog", "Připravuji modul Energie",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSVDialog(hlavni); }},
    {"TPenezenkaPDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaPDialog(hlavni); }},
    {"TPenezenkaEDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TPenezenkaEDialog(s, hlavni); }},
    {"TPenezenkaKDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaKDialog(hlavni); }},
    {"TPenezenkaODialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaODialog(hlavni); }},
    {"TPenezenkaNDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TPenezenkaNDialog(s, hlavni); }},
    {"TPenezenkaSDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaSDialog(hlavni); }},
    {"TPenezenkaSRDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaSRDialog(hlavni); }},
    {"TPenezenkaTDialog", "Připravuji modul Peněženka",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaTDialog(hlavni); }},
    {"TRodinaEDialog", "Připravuji modul Rodina",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaEDialog(hlavni); }},
    {"TRodinaPDialog", "Připravuji modul Rodina",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaPDialog(hlavni); }},
    {"TRodinaNDialog", "Připravuji modul Rodina",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaNDialog(hlavni); }},
    {"TRodinaKDialog", "Připravuji modul Rodina",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaKDialog(hlavni); }},
    {"TRodinaODialog", "Připravuji modul Rodina",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaODialog(hlavni); }},
    {"TUctyODialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyODialog(hlavni); }},
    {"TUctyEDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyEDialog(hlavni); }},
    {"TUctyNDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TUctyNDialog(s, hlavni); }},
    {"TUctyPDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyPDialog(hlavni); }},
    {"TUctyZDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyZDialog(hlavni); }},
    {"TUctyODDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyODDialog(hlavni); }},
    {"TUctyKDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyKDialog(hlavni); }},
    {"TUctySDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctySDialog(hlavni); }},
    {"TUctySRDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctySRDialog(hlavni); }},
    {"TUctyTDialog", "Připravuji modul Účty", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyTDialog(hlavni); }},
    {"TZarukyEDialog", "Připravuji modul Záruky",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyEDialog(hlavni); }},
    {"TZarukyKDialog", "Připravuji modul Záruky",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyKDialog(hlavni); }},
    {"TZarukyODialog", "Připravuji modul Záruky",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyODialog(hlavni); }},
    {"TZarukyNDialog", "Připravuji modul Záruky",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyNDialog(hlavni); }},
    {"TZarukyTDialog", "Připravuji modul Záruky",
     [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyTDialog(hlavni); }},
    {"TLidiDialog", "Dokončuji spuštění programu", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TLidiDialog(hlavni); }},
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

const char* const kDatabaze = "Inicializuji databáze";

} // namespace

void nastavModuly()
{
    // The modules of the program, in the order of the module bar.
    Moduly::nastav({&Rodina::modul(), &Auta::modul(), &Ucty::modul(), &Zaruky::modul(), &Penezenka::modul(),
                    &Energie::modul()});
}

int pocetKroku()
{
    int n = 2; // the data module and the main window
    for (const Okno& o : kPredHlavnim)
        n += o.text ? 1 : 0;
    for (const Okno& o : kPoHlavnim)
        n += o.text ? 1 : 0;
    return n;
}

Vysledek spust(const QString& appFolder, Splash& splash, const Pozorovatel& pozorovatel)
{
    auto hotovo = [&](const char* trida, const char* text) {
        if (text)
            splash.krok(QString::fromUtf8(text));
        if (pozorovatel)
            pozorovatel(QString::fromLatin1(trida), splash);
    };

    nastavModuly();
    Nastaveni::useFile(appFolder + QStringLiteral("/KV2004.ini"));
    splash.setMaximum(pocetKroku());
    splash.setPozice(0);
    splash.setText(QString::fromUtf8(kDatabaze));

    Vysledek v;
    // A new installation has no Data folder yet; make the empty tables.
    DataError chyba;
    // Without its data folder or a user who can log in the program cannot
    // work; it says why and ends instead of showing a window of errors.
    if (!Katalog::zalozInstalaci(appFolder, &chyba) || !Uzivatele::zalozPrvnihoUzivatele(appFolder, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return v;
    }
    v.data = std::make_unique<TDataModule1>(Katalog::slozkaDat(appFolder));
    Moduly::deklarujDatasety(*v.data);
    Okna::nastavData(v.data.get());
    hotovo("TDataModule1", kDatabaze);

    v.sluzby = std::make_unique<Sluzby>();
    for (const Okno& o : kPredHlavnim) {
        Okna::pridej(o.vytvor(nullptr, *v.sluzby));
        hotovo(o.trida, o.text);
    }

    v.hlavni = new THlavniDialog(appFolder, v.data.get());
    Okna::pridej(v.hlavni);
    Okna::nastavHlavni(v.hlavni);
    hotovo("THlavniDialog", kDatabaze);

    for (const Okno& o : kPoHlavnim) {
        Okna::pridej(o.vytvor(v.hlavni, *v.sluzby));
        hotovo(o.trida, o.text);
    }
    // Created late in the fixed order; the dialogs that use it hold the services by reference.
    v.sluzby->osoby = Okna::dej<TLidiDialog>();
    v.hlavni->nastavSplash(&splash);
    return v;
}

} // namespace Spusteni
