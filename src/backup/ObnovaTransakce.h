#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "ChybaZalohy.h"

// A restore is all or nothing: each restored file is written beside its
// target under a temporary name (".kvobnova-…") and moved into place only
// when the whole archive was read. Until then the target folder holds nothing
// new but those hidden files, and vrat() takes them and any folders made away.
class ObnovaTransakce
{
public:
    ObnovaTransakce() = default;
    ~ObnovaTransakce(); // vrat()
    ObnovaTransakce(const ObnovaTransakce&) = delete;
    ObnovaTransakce& operator=(const ObnovaTransakce&) = delete;

    // Creates the file that stands for cil (stored date datum), with its
    // missing folders. With a folder given, cil must lie inside it with links
    // resolved, checked again right before anything is made. False and
    // chyba() (code 1) on failure.
    bool zacni(const QString& cil, qint32 datum, const QString& slozka);
    // Opens the file of the last zacni() again at its end (its data goes on in the next volume).
    bool pokracuj();
    QFile& soubor() { return m_soubor; } // the temporary file being written
    QString cil() const;                 // the target of the file being written
    // After a part of the file was written: poZapisu (may look at the file),
    // then the stored date, then close.
    bool ukonciCast(const std::function<void(QString& cil, QFile& soubor)>& poZapisu);

    // Bytes written so far for cil (-1 when this restore does not write it).
    qint64 velikost(const QString& cil) const;
    // True when this restore already wrote cil; *datum then is its stored date.
    bool zapsan(const QString& cil, qint32* datum) const;

    // Moves every file into place. Each replaced file is kept under a second
    // name until all moves succeeded, so a failure on the way puts everything
    // back; a journal of the moves lets the next start do the same after a kill.
    bool potvrd();
    // Takes away every temporary file and made folder.
    void vrat();

    // A restore killed during its moves left a journal in slozka (the folder
    // of its first file): finishes those moves, or undoes them when they were
    // being undone, and takes away the temporary files of a restore killed
    // earlier. Run before any table of slozka is opened. Returns what was
    // done, for the user; empty when there was nothing to do.
    static QString dokonciPrerusenou(const QString& slozka);

    // Called after each move of potvrd() with the number of moves done; a
    // test ends the process there, as a kill or a power loss would.
    static inline void (*poPresunu)(int presunuto) = nullptr;

    const ChybaZalohy& chyba() const { return m_chyba; }

private:
    struct Cekajici
    {
        QString docasny; // written beside cil
        QString cil;
        qint32 datum = 0;
    };

    bool selhani(const QString& zprava);

    QFile m_soubor;
    int m_posledni = -1; // index into m_cekajici of the file being written
    QList<Cekajici> m_cekajici;
    QStringList m_slozky; // made by this restore, parents first
    ChybaZalohy m_chyba;
};
