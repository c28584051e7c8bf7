#pragma once

#include "DataError.h"
#include "DbfTable.h"

#include <QList>
#include <QString>

#include <optional>

// The catalogue of the tables in the data folder: names and field layouts.
namespace Katalog {

inline const QString kUcty = QStringLiteral("ucty.dbf");
inline const QString kPenezenka = QStringLiteral("Penezenka.dbf");
inline const QString kAuta = QStringLiteral("auta.dbf");
inline const QString kRodina = QStringLiteral("rodina.dbf");
inline const QString kZaruky = QStringLiteral("zaruky.dbf");
inline const QString kEnergie = QStringLiteral("energie.dbf");
inline const QString kPomocna = QStringLiteral("pomocna.dbf");
inline const QString kUzivatele = QStringLiteral("uzivatele.DBF");
inline const QString kSablonaUctu = QStringLiteral("ucet.dbf"); // in Data/Zaloha
inline const QString kSablonaAuta = QStringLiteral("auto.dbf"); // in Data/Zaloha

struct Tabulka
{
    QString soubor;
    QList<DbfFieldDef> pole;
};

// Field layouts, fields in their stored order.
const QList<DbfFieldDef>& poleUcty();
const QList<DbfFieldDef>& poleUctu(); // one account's movements
const QList<DbfFieldDef>& polePenezenky();
const QList<DbfFieldDef>& poleAut();
const QList<DbfFieldDef>& poleKnihyJizd(); // one car's logbook
const QList<DbfFieldDef>& poleRodiny();
const QList<DbfFieldDef>& poleZaruk();
const QList<DbfFieldDef>& poleEnergie();
const QList<DbfFieldDef>& polePomocne();
const QList<DbfFieldDef>& poleUzivatelu();

// The definition of one field of a layout; null when it has none of that name.
const DbfFieldDef* pole(const QList<DbfFieldDef>& rozlozeni, QByteArrayView jmeno);

// Whether a typed number can be stored in a numeric field as it is, never
// cut or rounded: empty when it can (an empty text stays an empty field),
// else the Czech message naming the field by its label ("Pole „Cena“
// neobsahuje číslo: „1a“.", too many decimal places, too wide).
QString overCislo(const QString& text, const DbfFieldDef& pole, const QString& popisek);

// The tables directly in the data folder.
QList<Tabulka> tabulky();

// The layout a table of that file name must have (letter case ignored):
// one of the tables above. Null for any other name: the per-account and
// per-car tables have free names, and TDataModule1 gives their datasets
// the layouts of the two templates.
const QList<DbfFieldDef>* poleTabulky(const QString& soubor);

// Data folder of an application folder.
QString slozkaDat(const QString& appFolder);
QString slozkaSablon(const QString& appFolder); // Data/Zaloha

// Creates the installation set when the application folder has no Data
// folder at all: every table, empty, and the two templates. A template that
// lies in sablony (the installed ones) is copied, so its numeric widths are
// those of the installation; a missing one is made from the layout above.
// A Data folder that exists is left alone, even when a table is missing.
// Returns false and sets *error when a file cannot be written.
bool zalozInstalaci(const QString& appFolder, DataError* error, const QString& sablony = {});

// File name of an account's movement table: the number without its first "/".
// Refused (nullopt, *error set) when the name would leave the data folder.
std::optional<QString> tabulkaUctu(const QString& cislo, DataError* error = nullptr);
// File name of a car's logbook: the plate as stored, with ".dbf".
std::optional<QString> tabulkaAuta(const QString& spz, DataError* error = nullptr);

// Copies a table and its .mdx (if any) to a new name; never overwrites.
bool kopirujTabulku(const QString& from, const QString& to, DataError* error);
// Deletes a table and its .mdx; a missing file is no error.
bool smazTabulku(const QString& path, DataError* error);

} // namespace Katalog
