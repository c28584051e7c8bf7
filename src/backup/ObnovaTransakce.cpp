/*
 * Writes restored files under temporary names beside their targets and swaps them in together at
 * the end. zacni() makes the folders and the temporary file, the caller writes through soubor(),
 * and ukonciCast() dates and closes it; for data that goes on in a further volume, pokracuj() and
 * ukonciCast() run again. m_cekajici keeps the files in the order they were begun, and m_posledni
 * points at the one being written. potvrd() then renames them into place or puts the old ones
 * back, and vrat() discards whatever was not confirmed.
 */
#include "ObnovaTransakce.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "Cesty.h"
#include "DosDatum.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The name stays in the target's own folder, so a later rename() does not have to cross file
// systems. The number is padded to 16 hex digits: 255 with the prefix kvobnova- gives
// .kvobnova-00000000000000ff.
QString uniqueSibling(const QString& folder, const char* prefix)
{
    return QStringLiteral("%1/.%2%3")
        .arg(folder, QLatin1String(prefix))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
}

QString systemReason()
{
    return ChybaZalohy::duvod(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

// After a successful potvrd() the lists are empty, so this removes nothing; on any other way out
// it undoes the restore.
ObnovaTransakce::~ObnovaTransakce()
{
    vrat();
}

bool ObnovaTransakce::selhani(const QString& zprava)
{
    // The first error is kept, since later ones may only follow from it. The result is false in
    // both cases, so callers can return it directly.
    if (!m_chyba.jeChyba())
        m_chyba = {ChybaZalohy::CteniSouboru, zprava};
    return false;
}

QString ObnovaTransakce::cil() const
{
    return m_posledni < 0 ? QString() : m_cekajici.at(m_posledni).cil;
}

bool ObnovaTransakce::zacni(const QString& cil, qint32 datum, const QString& slozka)
{
    const QFileInfo info(cil);
    if (info.isDir() && !info.isSymLink())
        return selhani(QStringLiteral("%1: na místě souboru je složka. Přejmenujte ji nebo ji odstraňte a obnovu "
                                      "opakujte.")
                           .arg(ChybaZalohy::nazev(cil)));
    // An empty slozka switches this check off.
    if (!slozka.isEmpty() && !Cesty::uvnitr(cil, slozka))
        return selhani(QStringLiteral("%1: cesta vede přes odkaz mimo cílovou složku %2, obnova tam nezapisuje. "
                                      "Odstraňte odkaz, nebo obnovte do jiné složky.")
                           .arg(ChybaZalohy::nazev(cil), ChybaZalohy::nazev(slozka)));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // Make the missing parents one by one, to take them away again on failure.
        QStringList missing;
        // Walks up to the nearest existing ancestor. For /a/b/c/f.txt with only /a present,
        // missing becomes /a/b, /a/b/c, so each mkdir finds its parent.
        for (QString f = folder; !QFileInfo::exists(f) && f != QLatin1String("/"); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        for (const QString& f : std::as_const(missing)) {
            if (!QDir().mkdir(f))
                return selhani(
                    QStringLiteral("%1: složku nelze vytvořit (%2).").arg(ChybaZalohy::nazev(f), systemReason()));
            // Noted at once, so vrat() can remove this folder even when the next mkdir fails.
            m_slozky.append(f);
        }
        // Reached with nothing made when the path exists but is, for example, a plain file.
        if (!QFileInfo(folder).isDir())
            return selhani(
                QStringLiteral("%1: není složka, soubor do ní nelze obnovit.").arg(ChybaZalohy::nazev(folder)));
    }
    // NewOnly refuses a name that is already taken, so each attempt draws a new one. Other
    // failures are retried too, and the last one is reported.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_soubor.setFileName(uniqueSibling(folder, "kvobnova-"));
        if (m_soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
    }
    if (!m_soubor.isOpen())
        return selhani(QStringLiteral("%1: soubor nelze vytvořit (%2).")
                           .arg(ChybaZalohy::nazev(cil), ChybaZalohy::duvod(m_soubor.errorString())));
    if (info.exists())
        m_soubor.setPermissions(info.permissions()); // a replaced file keeps its rights
    // Listed only once the file exists, so vrat() deletes nothing that this restore did not
    // create.
    m_cekajici.append({m_soubor.fileName(), cil, datum});
    m_posledni = int(m_cekajici.size() - 1);
    return true;
}

bool ObnovaTransakce::pokracuj()
{
    Q_ASSERT(m_posledni >= 0); // only a file begun in an earlier volume goes on
    m_soubor.setFileName(m_cekajici.at(m_posledni).docasny);
    if (!m_soubor.open(QIODevice::WriteOnly | QIODevice::Append))
        return selhani(
            QStringLiteral("%1: soubor nelze znovu otevřít (%2).")
                .arg(ChybaZalohy::nazev(m_cekajici.at(m_posledni).cil), ChybaZalohy::duvod(m_soubor.errorString())));
    return true;
}

bool ObnovaTransakce::ukonciCast(const std::function<void(QString&, QFile&)>& poZapisu)
{
    // The callback gets a copy of the name; changing it there does not move the target used by
    // potvrd().
    const Cekajici& c = m_cekajici.at(m_posledni);
    QString name = c.cil;
    if (poZapisu)
        poZapisu(name, m_soubor);
    bool ok = m_soubor.flush(); // before the date, or the last write would change it again
    const QDateTime date = DosDatum::unpack(c.datum);
    if (ok && date.isValid())
        m_soubor.setFileTime(date, QFileDevice::FileModificationTime);
    m_soubor.close();
    // Closing can also fail, so the error is read after it, and ok carries an earlier failed flush
    // past the close.
    ok = ok && m_soubor.error() == QFileDevice::NoError;
    if (!ok)
        return selhani(QStringLiteral("%1: soubor nelze zapsat (%2). Uvolněte místo na disku a obnovu opakujte.")
                           .arg(ChybaZalohy::nazev(c.cil), ChybaZalohy::duvod(m_soubor.errorString())));
    return true;
}

bool ObnovaTransakce::zapsan(const QString& cil, qint32* datum) const
{
    // Searched from the end: when one target was written twice, the date of the later copy counts,
    // as that copy is the one left in place.
    for (qsizetype i = m_cekajici.size() - 1; i >= 0; --i) {
        if (m_cekajici.at(i).cil == cil) {
            if (datum)
                *datum = m_cekajici.at(i).datum;
            return true;
        }
    }
    return false;
}

bool ObnovaTransakce::potvrd()
{
    struct Presun
    {
        QByteArray cil;
        QByteArray puvodni; // the replaced file, empty when there was none
        bool linked = false;
        bool moved = false;
    };
    QList<Presun> presuny;
    QString zprava;
    for (const Cekajici& c : std::as_const(m_cekajici)) {
        Presun p;
        p.cil = QFile::encodeName(c.cil);
        const QFileInfo info(c.cil);
        if (info.exists() || info.isSymLink()) {
            if (info.isDir() && !info.isSymLink()) {
                zprava = QStringLiteral("%1: na místě souboru je složka. Přejmenujte ji nebo ji odstraňte a obnovu "
                                        "opakujte; žádný soubor nebyl změněn.")
                             .arg(ChybaZalohy::nazev(c.cil));
                break;
            }
            p.puvodni = QFile::encodeName(uniqueSibling(info.absolutePath(), "kvpuvodni-"));
            // A hard link keeps the old file reachable under its own name until the new one
            // replaces it. Where linking fails, the old file is renamed away instead, and for a
            // moment the target is missing.
            if (::link(p.cil.constData(), p.puvodni.constData()) == 0) {
                p.linked = true;
            } else if (::rename(p.cil.constData(), p.puvodni.constData()) != 0) {
                zprava = QStringLiteral("%1: původní soubor nelze odložit (%2); žádný soubor nebyl změněn.")
                             .arg(ChybaZalohy::nazev(c.cil), systemReason());
                break;
            }
        }
        // Added before the move, so a failed rename is undone as well. The breaks above come
        // before this line, where nothing has been changed for this file.
        presuny.append(p);
        if (::rename(QFile::encodeName(c.docasny).constData(), p.cil.constData()) != 0) {
            zprava = QStringLiteral("%1: obnovený soubor nelze přesunout na místo (%2); žádný soubor nebyl změněn.")
                         .arg(ChybaZalohy::nazev(c.cil), systemReason());
            break;
        }
        presuny.last().moved = true;
    }
    if (!zprava.isEmpty()) {
        // Undone in reverse, because one target may occur twice: the second entry set aside the
        // first new file, so the original must be put back last. A linked but unmoved file only
        // loses its second name, as rename() between two names of the same file does nothing and
        // would leave both.
        for (qsizetype i = presuny.size() - 1; i >= 0; --i) {
            const Presun& p = presuny.at(i);
            if (p.puvodni.isEmpty()) {
                if (p.moved)
                    ::unlink(p.cil.constData());
            } else if (p.linked && !p.moved) {
                ::unlink(p.puvodni.constData());
            } else {
                ::rename(p.puvodni.constData(), p.cil.constData());
            }
        }
        return selhani(zprava);
    }
    for (const Presun& p : std::as_const(presuny))
        if (!p.puvodni.isEmpty())
            ::unlink(p.puvodni.constData());
    // With the lists emptied, the vrat() in the destructor leaves the confirmed files and folders
    // alone.
    m_cekajici.clear();
    m_slozky.clear();
    m_posledni = -1;
    return true;
}

void ObnovaTransakce::vrat()
{
    if (m_soubor.isOpen())
        m_soubor.close();
    for (const Cekajici& c : std::as_const(m_cekajici))
        QFile::remove(c.docasny);
    m_cekajici.clear();
    // Children go before parents, since rmdir removes only empty folders; one that has gained
    // other content stays. m_chyba is not reset, so chyba() still tells the cause afterwards.
    for (qsizetype i = m_slozky.size() - 1; i >= 0; --i)
        QDir().rmdir(m_slozky.at(i));
    m_slozky.clear();
    m_posledni = -1;
}
