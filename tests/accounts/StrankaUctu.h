#pragma once

// The accounts page on a scratch folder, as the window tests of accounts
// set it up: the module's datasets, the home tables, the main window.
#include "DomovskeTabulky.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Prostredi.h"
#include "UctyModul.h"
#include "UctyPanel.h"
#include "ZkusebniHlavniOkno.h"

#include <memory>

namespace TestUctu {

struct StrankaUctu : Slozka
{
    StrankaUctu()
    {
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        modul = std::make_unique<TDataModule1>(data);
        Moduly::nastav({&Ucty::modul()});
        Moduly::deklarujDatasety(*modul);
        domov = std::make_unique<DomovskeTabulky>(data);
        domov->deklaruj();
        Okna::nastavData(modul.get());
        Okna::nastavHlavni(&hlavni);
        stranka = new UctyPanel(modul.get(), hlavni.okno());
    }
    ~StrankaUctu()
    {
        delete stranka;
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
    }

    std::unique_ptr<TDataModule1> modul;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    UctyPanel* stranka = nullptr;
};

} // namespace TestUctu
