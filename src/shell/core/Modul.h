#pragma once

#include "DataError.h"
#include "Puvod.h"
#include "Sluzby.h"
#include "StrankaPopis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dataset;
class ModulovaStranka;
class QObject;
class QWidget;
class TDataModule1;

// The home page as the modules see it: what a module may show there.
class DomovskaStrana
{
public:
    virtual ~DomovskaStrana() = default;
    virtual void setNarozeniny(const QString& jmeno, const QString& datum, const QString& vek, const QString& dny) = 0;
};

// A dataset a module declares in the data module: its name, its table file
// (empty for a table chosen later) and its order.
struct DatasetModulu
{
    QString jmeno;
    QString tabulka;
    QString razeni;
};

// A module's list on the home page: a table of its own seen through one
// of the main window's datasets, with its count and three buttons.
struct SeznamDomova
{
    QString dataset; // the main window's dataset ("Table4")
    QString tabulka; // its table file
    QString razeni;  // its order
    QList<Sloupec> sloupce;
    QString titulek;    // "Seznam členů domácnosti :"
    QString popisPoctu; // "Počet členů domácnosti"
    QString pridat;     // "Přidat člena"
    QString odstranit;  // "Odstranit člena"
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right; set from the
    // composition root's table when the modules are registered.
    int pozice = -1;

    // What its three buttons do on the list's dataset, for the logged-in
    // user; a button without one does nothing yet.
    using Akce = std::function<void(Dataset& seznam, const QString& uzivatel)>;
    Akce naPodrobnosti = {};
    Akce naPridat = {};
    Akce naOdstranit = {};
};

// A notice a module may show on the home page below the lists: a text with
// a count taken from the data ("Záruka končí do 30 dnů : 2"), shown only
// while the count is above zero. A click opens the module's page with the
// filter that shows the records counted.
struct OznameniDomova
{
    QString text; // shown followed by " : " and the count
    // How many records the notice is about, as of today; nothing and
    // *error on a table error.
    std::function<std::optional<int>(const QString& dataFolder, DataError* error)> pocet;
    // The page's filter and description lines that show those records.
    std::function<Vyber()> vyber;
};

// A window of a module, made once on its first use from what the
// composition root registers.
struct OknoModulu
{
    const char* trida; // its class name
    std::function<QWidget*(QWidget* hlavni, const Sluzby& sluzby)> vytvor;
};

// A topic of a module's manual: as the manual panel lists it, and its page
// (a file in the Manual folder, "u13.htm").
struct TemaManualu
{
    QString nazev;
    QString stranka;
};

// A module's part of the manual: its start page ("index_u.htm") and its topics in order.
struct ManualModulu
{
    QString start;
    QList<TemaManualu> temata;
};

// What a record module hands the shell. The shell builds the module bar,
// the page and the switching between pages from it, and never includes a
// module's header; the composition root is the one place that lists them.
struct Modul
{
    StrankaPopis popis;                // the page: title, datasets, settings section, columns, orders, commands
    QString prikaz;                    // caption of its module bar button and switching commands ("Automobil")
    QString ikona;                     // icon name of that button
    ManualModulu manual;               // its pages in the manual panel
    QList<DatasetModulu> datasety;     // declared in the data module at start-up
    QList<Nastaveni::Klic> nastaveni;  // every settings key it owns, its sort order's among them
    std::optional<SeznamDomova> domov; // its list on the home page, if it has one
    QStringList zavritPriVstupu;       // datasets of the data module closed whenever a page is entered
    QStringList zavritDomu;            // datasets closed when going home
    // Its notice below the home lists, if it has one.
    std::optional<OznameniDomova> oznameni;

    QList<OknoModulu> sestavy; // report layouts: windows of their own
    QList<OknoModulu> okna;    // its dialogs, owned by the main window

    // Builds its page once, for the main window.
    std::function<ModulovaStranka*(TDataModule1* data, QWidget* parent)> stranka;
    // Its part of the home page, connected once; kontext ends the connection.
    std::function<void(DomovskaStrana& domov, QObject* kontext)> napojDomov;
    // What it computes once somebody has logged in (false and *error on a table error).
    std::function<bool(TDataModule1& data, DataError* error)> poPrihlaseni;
};

// Where a module stands among the others: the composition root's one table
// of these holds every order of the program's modules.
struct ZarazeniModulu
{
    const Modul* modul = nullptr; // the list's order is the order of the module bar
    int prechod = 0;              // place among the page's "Přechod do jiného modulu" commands
    int domov = -1;               // slot of its home list (SeznamDomova::pozice); -1 without one
    int manual = 0;               // place of its topics in the manual panel
};

// The modules of this program, in the order of the module bar. The
// composition root sets them once at start-up, before any window exists.
namespace Moduly {

// Registers the modules. A module that does not declare what every module
// must (a page id, a caption, its page, its manual, the settings key of its
// sort order among its own keys), two modules with one id, a settings key
// that another module or the program already owns, and a home list without
// a free slot of its own are refused: nothing is registered and the Czech
// message says why.
QString nastav(const QList<ZarazeniModulu>& moduly);
// The same with every order following the list, the home lists taking the
// slots in turn (a program of fewer modules, as the tests start).
QString nastav(const QList<const Modul*>& moduly);
const QList<const Modul*>& vsechny();
const Modul* podleId(StrankaId id); // nullptr when none has that page
// In the order of the page's "Přechod do jiného modulu" commands, and of the manual panel.
QList<const Modul*> poradiPrechodu();
QList<const Modul*> poradiManualu();

// Declares every module's datasets in the data module.
void deklarujDatasety(TDataModule1& data);
// The modules' home lists, in the order of their places.
QList<const SeznamDomova*> seznamyDomova();

// Every dataset some module closes on entering a page, or on going home.
QStringList zavritPriVstupu();
QStringList zavritDomu();

} // namespace Moduly
