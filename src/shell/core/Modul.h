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
    int pozice = -1; // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    QString dataset; // the main window's dataset ("Table4")
    QString tabulka; // its table file
    QString razeni;  // its order
    QList<Sloupec> sloupce;
    QString titulek;    // "Seznam členů domácnosti :"
    QString popisPoctu; // "Počet členů domácnosti"
    QString pridat;     // "Přidat člena"
    QString odstranit;  // "Odstranit člena"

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

// A window of a module, created once at start-up by the composition root.
struct OknoModulu
{
    const char* trida; // its class name
    std::function<QWidget*(QWidget* hlavni, const Sluzby& sluzby)> vytvor;
};

// What a record module hands the shell. The shell builds the module bar,
// the page and the switching between pages from it, and never includes a
// module's header; the composition root is the one place that lists them.
struct Modul
{
    StrankaPopis popis;                // the page: title, datasets, settings section, columns, orders, commands
    QString prikaz;                    // caption of its module bar button and switching commands ("Automobil")
    QString ikona;                     // icon name of that button
    int poradiPrechodu = 0;            // place among the page's "Přechod do jiného modulu" commands
    QList<DatasetModulu> datasety;     // declared in the data module at start-up
    std::optional<SeznamDomova> domov; // its list on the home page, if it has one
    QStringList zavritPriVstupu;       // datasets of the data module closed whenever a page is entered
    QStringList zavritDomu;            // datasets closed when going home
    // Its notice below the home lists, if it has one.
    std::optional<OznameniDomova> oznameni;

    QList<OknoModulu> sestavy; // report layouts, made before the main window
    int poradiSestav = 0;      // place of its report layouts among the modules'
    QList<OknoModulu> okna;    // its dialogs, made after the main window

    // Builds its page once, for the main window.
    std::function<ModulovaStranka*(TDataModule1* data, QWidget* parent)> stranka;
    // Its part of the home page, connected once; kontext ends the connection.
    std::function<void(DomovskaStrana& domov, QObject* kontext)> napojDomov;
    // What it computes once somebody has logged in (false and *error on a table error).
    std::function<bool(TDataModule1& data, DataError* error)> poPrihlaseni;
};

// The modules of this program, in the order of the module bar. The
// composition root sets them once at start-up, before any window exists.
namespace Moduly {

void nastav(const QList<const Modul*>& moduly);
const QList<const Modul*>& vsechny();
const Modul* podleId(StrankaId id);               // nullptr when none has that page
const Modul* podlePrikazu(const QString& prikaz); // by the caption of its switching command

// Declares every module's datasets in the data module.
void deklarujDatasety(TDataModule1& data);
// The modules' home lists, in the order of their places.
QList<const SeznamDomova*> seznamyDomova();

// Every dataset some module closes on entering a page, or on going home.
QStringList zavritPriVstupu();
QStringList zavritDomu();

} // namespace Moduly
