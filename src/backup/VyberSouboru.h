#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The files a backup takes, from patterns: each a path whose last part may
// hold * and ?, optionally followed by " /s" to take matching files in all
// subfolders too (those first, recursively, before the folder's own files).
// Case does not matter, as on Windows. Links are not followed: a linked file
// or folder is left out and listed in odkazy.
struct VyberSouboru
{
    struct Soubor
    {
        QString cesta;    // where the file is read from
        QByteArray jmeno; // what the archive calls it: the full path in lower case, Windows-1250
    };

    QList<Soubor> soubory; // in pattern order, each file once
    QStringList odkazy;    // links left out

    // Expands vzory. A file equal to archiv (the archive being written) is
    // skipped; with jenZmenene only files whose archive attribute is set are taken.
    static VyberSouboru rozvin(const QStringList& vzory, const QString& archiv, bool jenZmenene);
};
