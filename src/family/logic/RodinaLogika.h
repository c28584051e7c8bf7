#pragma once

#include "DataError.h"
#include "Filter.h"
#include "Puvod.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Dataset;

// The rules of the Family module, without any window.
namespace Rodina {

// The four texts of the nearest-birthday panels; all empty when nobody has a
// date of birth.
struct NejblizsiNarozeniny
{
    QString jmeno;
    QString datumNarozeni; // d.M.yyyy
    QString vek;           // the age reached on that birthday
    QString dni;           // days until then, or "DNES"
    bool operator==(const NejblizsiNarozeniny&) const = default;
};

// The birthday of someone born on `narozen` in year `rok`. A 29 February
// birthday falls on 28 February in a year without that day, everywhere.
QDate narozeninyVRoce(const QDate& narozen, int rok);
// The next birthday counted from `dnes` (today itself included).
QDate pristiNarozeniny(const QDate& narozen, const QDate& dnes);

// Computes the nearest birthday over every member of rodina.dbf in
// dataFolder, whatever filter a page has, and stores each member's next
// birthday in POMOCNA (empty for members without a date of birth). Among
// equal dates the member stored first wins. Nothing and *error on a table error.
std::optional<NejblizsiNarozeniny> spocitejNejblizsi(const QString& dataFolder, const QDate& dnes,
                                                     DataError* error = nullptr);

// The nearest-birthday texts last computed. The home page and the Family
// page both show these, so whichever computation ran last (start-up,
// entering the Family page, a family dialog) is what both show.
class PosledniNarozeniny : public QObject
{
    Q_OBJECT
public:
    static PosledniNarozeniny& instance();
    const NejblizsiNarozeniny& hodnota() const { return m_hodnota; }
    void nastav(const NejblizsiNarozeniny& hodnota);

Q_SIGNALS:
    void zmeneno(const Rodina::NejblizsiNarozeniny& hodnota);

private:
    NejblizsiNarozeniny m_hodnota;
};

// Computes the nearest birthday as of the program's clock (Hodiny::dnes())
// and hands it to PosledniNarozeniny. On a table error returns false, sets
// *error and leaves the last texts as they were.
bool prepocitejNarozeniny(const QString& dataFolder, DataError* error = nullptr);

// Where a family dialog was opened from: it decides the dataset the dialog
// works on (the page's R or the home page's Table4) and where that dataset
// is left afterwards.
using Puvod = ::Puvod;

// What a user sees on the Family page: everything for the administrator,
// otherwise only the member of his own name (compared as a value).
Filter filtrViditelnosti(const QString& uzivatel);

inline const QString kMuz = QStringLiteral("muž");
inline const QString kZena = QStringLiteral("žena");

// Whether the user may see the details of the member named osoba, or delete
// him, from the home page: his own record, or any record for the administrator.
bool smiNaClena(const QString& uzivatel, const QString& osoba);
inline const QString kNesmiPodrobnosti = QStringLiteral(
    "Bohužel nemáte právo zobrazit podrobnosti vybraného člena domácnosti. Toto právo má pouze administrátor.");
inline const QString kNesmiOdstranit =
    QStringLiteral("Bohužel nemáte právo odstranit vybraného člena domácnosti. Toto právo má pouze administrátor.");

// A member as the add and edit dialogs enter it.
struct Clen
{
    QString osoba, pohlavi, narozeniny, svatek, poznamky;
    QString op, pas, rodne, ridicak;
    QString karta[4], pin[4];
};

// Why the member cannot be stored, or empty. Name and date of birth are
// required; a date of birth that is no d.M.yyyy date is named in the message.
QString overClena(const Clen& clen);

// Writes the member into the dataset's current record (which must be in
// append or edit state) with DEN and MESIC, posts it, and makes sure the
// users table has a user of that name. Returns false and sets *error on a
// table error (the record then stays unposted).
bool ulozClena(Dataset& rodina, Dataset& uzivatele, const Clen& clen, DataError* error = nullptr);
// The member at the dataset's current record.
Clen nactiClena(const Dataset& rodina);

// After a member was added: name order, then the first record (Family page)
// or the last one (home page).
bool poPridani(Dataset& rodina, Puvod puvod, DataError* error = nullptr);
// Deletes the member at the current record, recomputes the nearest birthday
// (all texts empty once nobody is left) and leaves the dataset in name order
// at its first record. False and *error on a table error.
bool odstranClena(Dataset& rodina, DataError* error = nullptr);

// An entry of the person picker: a name and the member it stands for.
struct Osoba
{
    QString jmeno;
    int radek = -1; // physical row of the first member of that name
    bool operator==(const Osoba&) const = default;
};
// Every distinct non-empty name of the open dataset, in Czech alphabetical
// order, each bound to the first member of that name in name order. Sets the
// dataset's order to OSOBA.
QList<Osoba> seznamOsob(Dataset& rodina);

// The filter dialog's choices.
struct Kriteria
{
    enum class Datum
    {
        Rok,
        Den,
        Rozmezi
    };
    bool podleData = false;
    Datum volba = Datum::Rok;
    int rok = 0; // 0: not chosen
    QDate den, od, do_;
    bool podleOsoby = false; // only the administrator may tick it
    QString osoba;
};

// Whether "Vybrat" may be pressed: something ticked and every ticked
// criterion complete (a range needs "od" not later than "do").
bool lzeVybrat(const Kriteria& k);

// The years the filter's year list offers; a typed year outside them is no choice.
constexpr int kPrvniRok = 1900;
constexpr int kPosledniRok = 2050;
// Only the administrator may narrow the Family page to another person.
bool smiVybratOsobu(const QString& uzivatel);
// The add and edit dialogs' action is possible once name and date of birth hold text.
bool jeVyplnen(const Clen& clen);

struct Vyber
{
    Filter filtr;
    QString jmeno = QStringLiteral("bez výběru");         // the "jméno" line
    QString datumNarozeni = QStringLiteral("bez výběru"); // the "datum narození" line
};
// The filter of the chosen criteria, joined with the visibility filter of a
// user who is not the administrator.
Vyber sestavVyber(const Kriteria& k, const QString& uzivatel);

} // namespace Rodina
