#pragma once

#include "Nastaveni.h"
#include "StavPrikazu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What makes one module page differ from the others: its dataset, its
// settings section, its columns, sort orders and commands. The page widget
// is built once from this, so every page follows the same pattern.

// A module page, named by its module's own id ("Rodina", "Ucty", ...); the
// shell knows no list of them.
using StrankaId = QString;

struct Sloupec
{
    QString titulek{};
    QString pole{};      // empty: a narrow spacer column
    int sirka = 0;       // pixels; 0 = as wide as the contents need
    bool vpravo = false; // right-aligned (title too)
    bool naStred = false;
};

// One sort order of a page.
struct RazeniVolba
{
    QString kod{};    // written to "Razeni"; empty while the module has not defined it
    QString pole{};   // order of the grid dataset
    QString text{};   // the sort line's wording
    QString prikaz{}; // caption of its command; empty when only read from the file
    QString popup{};  // popup entry text when it differs from the command's
};

// A command of the fourth group: its identifier, which the page hands the
// module when it runs, and its caption, which is only shown.
struct CtvrtyPrikaz
{
    QString id{};
    QString text{};
    StavPrikazu::Druh druh = StavPrikazu::Druh::Ctvrta;
};

struct StrankaPopis
{
    StrankaId id;
    QString nazev;                             // the page title: "Rodina", "Účty", ...
    QString panel;                             // "RodinaPanel", ...
    QString datasetMrizky;                     // "R"
    QString datasetProhledavani;               // "R1"
    std::optional<Nastaveni::Klic> razeniKlic; // where the page keeps its sort order; required
    QStringList kriteria;                      // filter description lines
    QList<Sloupec> sloupce;
    QList<RazeniVolba> razeni;  // in the order of the popup's sort entries
    QStringList razeniTlacitka; // side panel order of "Řazení a výběry", sort captions and the two filter commands
    QList<CtvrtyPrikaz> nastrojeStranky; // the page's own tools, after the common ones in "Nástroje" and the popup
    QString ctvrtaSkupina;      // empty: no fourth group
    QList<CtvrtyPrikaz> ctvrte;
    QStringList ctvrtePopup; // popup order; "-" is a separator
    bool maKryt = false;     // the record area is covered until an account or car is chosen
};

namespace Stranka {

inline const QString kOddelovac = QStringLiteral("-");
inline const QString kBezVyberu = QStringLiteral("bez výběru");
inline const QString kUvod = QStringLiteral("Úvodní strana");
inline const QString kKonec = QStringLiteral("Konec programu");
inline const QString kZrusitVyber = QStringLiteral("Zrušit výběr");
inline const QString kProvestVyber = QStringLiteral("Provést výběr");
inline const QString kExportCsv = QStringLiteral("Exportovat do CSV…");

// "Nástroje" of every page, in order.
QStringList nastroje();
// "Nástroje" of one page: the common ones, the page's own, the export.
QStringList nastrojeStranky(const StrankaPopis& popis);

// Identifiers of the commands: a page runs a command by its identifier,
// the caption is what the user sees. The fourth group's commands carry the
// ones their module gives them.
namespace Id {
inline const QString kPrvni = QStringLiteral("prvni");
inline const QString kPredchozi = QStringLiteral("predchozi");
inline const QString kDalsi = QStringLiteral("dalsi");
inline const QString kPosledni = QStringLiteral("posledni");
inline const QString kNovy = QStringLiteral("novy");
inline const QString kOdstranit = QStringLiteral("odstranit");
inline const QString kEditovat = QStringLiteral("editovat");
inline const QString kZrusitVyber = QStringLiteral("zrusit-vyber");
inline const QString kProvestVyber = QStringLiteral("provest-vyber");
inline const QString kManual = QStringLiteral("manual");
inline const QString kUvod = QStringLiteral("uvod");
inline const QString kKonec = QStringLiteral("konec");
inline const QString kNahled = QStringLiteral("nahled");
inline const QString kTisk = QStringLiteral("tisk");
inline const QString kExportCsv = QStringLiteral("export-csv");
QString razeni(const QString& kod);   // "razeni/1"
QString stranka(const StrankaId& id); // "stranka/Auta"
// The sort code or page of an identifier made above; empty for any other.
QString kodRazeni(const QString& id);
StrankaId cilStranky(const QString& id);
} // namespace Id

// The identifier of the page's command with this caption, as the page is
// built from its description; empty for a caption the page does not have.
QString idPrikazu(const StrankaPopis& popis, const QString& prikaz);
// A command of "Přechod do jiného modulu": its caption and the page it
// opens, which identifies it; the home page and the end have no page.
struct Prechod
{
    QString text;
    StrankaId cil;
};
// "Přechod do jiného modulu" of every page, in order: the home page, the
// registered modules in their switching order, the end of the program.
QList<Prechod> prechodovePrikazy();
QStringList prechody(); // their captions
// The page of a registered module's switching command ("Automobil" -> Auta, ...).
bool stranka(const QString& prikaz, StrankaId* id);

// The sort order stored under code kod, or nullptr when the page has none
// (a value outside the page's codes counts as a missing key).
const RazeniVolba* najdiRazeni(const StrankaPopis& popis, const QString& kod);
// The sort order run by a command caption, or nullptr.
const RazeniVolba* razeniPrikazu(const StrankaPopis& popis, const QString& prikaz);

// How each command's enabled state is decided.
StavPrikazu::Druh druhPrikazu(const StrankaPopis& popis, const QString& prikaz);

// The popup menu of a page's grid.
struct PolozkaMenu
{
    enum class Druh
    {
        Prikaz,
        Oddelovac,
        Podmenu
    };
    Druh druh = Druh::Prikaz;
    QString text;               // what the entry shows
    QString prikaz;             // the side panel command it runs
    QList<PolozkaMenu> polozky; // of a submenu
};
QList<PolozkaMenu> popup(const StrankaPopis& popis);

} // namespace Stranka
