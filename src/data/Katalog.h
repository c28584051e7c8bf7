#pragma once

#include "DataError.h"
#include "DbfTable.h"

#include <QList>
#include <QString>

#include <optional>

// The catalogue of the tables in the data folder: names and field layouts.
// It holds the program's own tables; every module declares its tables
// beside its logic and the composition root registers them here, so this
// layer names no module.
namespace Katalog {

inline const QString kPomocna = QStringLiteral("pomocna.dbf");
inline const QString kUzivatele = QStringLiteral("uzivatele.DBF");

struct Tabulka
{
    QString soubor;
    const QList<DbfFieldDef>* pole = nullptr; // fields in their stored order; lives as long as the program
};

// The tables of one module: those directly in the data folder and the
// templates in Data/Zaloha that its per-entry tables are copied from.
struct TabulkyModulu
{
    QString modul; // who declares them, for the messages
    QList<Tabulka> tabulky;
    QList<Tabulka> sablony;
};

// Field layouts of the program's own tables.
const QList<DbfFieldDef>& polePomocne();
const QList<DbfFieldDef>& poleUzivatelu();

// Registers the modules' tables, replacing whatever a module of the same
// name registered before. A file name (letter case ignored) that the
// program, another module or another template already has, or a table
// without its layout, is refused: nothing is registered and *error names
// the file and both owners.
bool registruj(const QList<TabulkyModulu>& moduly, DataError* error = nullptr);

// The definition of one field of a layout; null when it has none of that name.
const DbfFieldDef* pole(const QList<DbfFieldDef>& rozlozeni, QByteArrayView jmeno);

// Whether a typed number can be stored in a numeric field as it is, never
// cut or rounded: empty when it can (an empty text stays an empty field),
// else the Czech message naming the field by its label ("Pole „Cena“
// neobsahuje číslo: „1a“.", too many decimal places, too wide).
QString overCislo(const QString& text, const DbfFieldDef& pole, const QString& popisek);

// The tables directly in the data folder: the program's, then the registered ones.
QList<Tabulka> tabulky();
// The registered templates.
QList<Tabulka> sablony();

// The layout a table of that file name must have (letter case ignored):
// one of the tables above. Null for any other name: the per-account and
// per-car tables have free names, and TDataModule1 gives their datasets
// the layouts of their templates.
const QList<DbfFieldDef>* poleTabulky(const QString& soubor);

// Data folder of an application folder.
QString slozkaDat(const QString& appFolder);
QString slozkaSablon(const QString& appFolder); // Data/Zaloha

// Creates the installation set when the application folder has no Data
// folder at all: every table, empty, and the registered templates. A template that
// lies in sablony (the installed ones) is copied, so its numeric widths are
// those of the installation; a missing one is made from the layout above.
// A Data folder that exists is left alone, even when a table is missing.
// Returns false and sets *error when a file cannot be written.
bool zalozInstalaci(const QString& appFolder, DataError* error, const QString& sablony = {});

// The file name base + ".dbf" of a per-entry table; co names the key in
// the message ("Číslo účtu"). Refused (nullopt, *error set) when the name
// would leave the data folder.
std::optional<QString> bezpecneJmeno(const QString& zaklad, const QString& co, DataError* error = nullptr);

// Copies a table and its .mdx (if any) to a new name; never overwrites.
bool kopirujTabulku(const QString& from, const QString& to, DataError* error);
// Deletes a table and its .mdx; a missing file is no error.
bool smazTabulku(const QString& path, DataError* error);

} // namespace Katalog
