#pragma once

#include <QDir>
#include <QString>

#include <utility>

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
    // The system's reason for a failed file operation (QFileDevice::errorString,
    // the C library's English text) in Czech; an unknown one as it is.
    static QString duvod(const QString& systemovy)
    {
        static const std::pair<const char*, const char*> kDuvody[] = {
            {"Permission denied", "přístup odepřen"},
            {"No space left on device", "na disku není místo"},
            {"No such file or directory", "soubor nebo složka neexistuje"},
            {"Is a directory", "je to složka"},
            {"Not a directory", "cesta nevede do složky"},
            {"Read-only file system", "disk je jen pro čtení"},
            {"Input/output error", "chyba čtení nebo zápisu na disku"},
            {"File too large", "soubor je příliš velký"},
            {"Disk quota exceeded", "překročena kvóta disku"},
            {"Too many open files", "příliš mnoho otevřených souborů"},
            {"Device or resource busy", "zařízení je zaneprázdněné"},
            {"File exists", "soubor už existuje"},
        };
        for (const auto& [anglicky, cesky] : kDuvody)
            if (systemovy.compare(QLatin1String(anglicky), Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(cesky);
        return systemovy;
    }

    // The one message for a file that is no archive or a damaged one: what
    // in it is wrong (a length, a zlib reason) means nothing to a person.
    static QString neniZaloha(const QString& cesta)
    {
        return QStringLiteral("Soubor %1 není záloha programu Kvelbor 2004 nebo je poškozený.").arg(nazev(cesta));
    }
};
