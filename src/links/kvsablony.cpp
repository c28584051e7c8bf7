// kvsablony FOLDER: writes the two empty template tables (ucet.dbf, auto.dbf)
// that an installation ships in share/kvelbor/Sablony. Run by the build; a new
// Data folder copies them, so every account and logbook table of one
// installation has the layout of its templates.

#include "DbfTable.h"
#include "Cile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs("usage: kvsablony FOLDER\n", stderr);
        return 2;
    }
    const QDir cil(args[1]);
    if (!QDir().mkpath(cil.path())) {
        std::fprintf(stderr, "kvsablony: %s cannot be made\n", qPrintable(cil.path()));
        return 1;
    }
    const QList<QPair<QString, const QList<DbfFieldDef>*>> sablony{{Cile::kSablonaUctu, &Cile::poleUctu()},
                                                                   {Cile::kSablonaAuta, &Cile::poleKnihyJizd()}};
    for (const auto& [soubor, pole] : sablony) {
        // create() refuses to overwrite; a file of an older layout must go.
        QFile::remove(cil.filePath(soubor));
        DataError chyba;
        if (!DbfTable::create(cil.filePath(soubor), *pole, &chyba)) {
            std::fprintf(stderr, "kvsablony: %s\n", qPrintable(chyba.message));
            return 1;
        }
    }
    return 0;
}
