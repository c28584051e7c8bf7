#pragma once

#include <QDir>
#include <QString>

// An error of the archive component: the code that callers and handlers know
// (it never changes meaning) and a Czech message for a person. The message
// names the file, gives the system's reason and, where there is one, the way out:
//   „/home/jan/Data/ucty.dbf“: soubor nelze číst (Permission denied).
struct ChybaZalohy
{
    enum Kod
    {
        Zadna = 0,
        CteniSouboru = 1,   // a source (backup) or target (restore) file failed
        Prepis = 2,         // never raised; kept so the codes stay the same
        CteniArchivu = 3,   // the archive cannot be opened, or ends early
        ZapisArchivu = 4,   // creating or writing the archive or a volume failed
        NeplatnyArchiv = 5, // not an archive, or a length in it is impossible
        Komprese = 6,       // zlib failed on a block
        SeznamSouboru = 7,  // the temporary file ID list cannot be written
    };

    int kod = Zadna;
    QString zprava;

    bool jeChyba() const { return kod != Zadna; }

    // A path as the messages quote it.
    static QString nazev(const QString& cesta) { return u'„' + QDir::toNativeSeparators(cesta) + u'“'; }
};
