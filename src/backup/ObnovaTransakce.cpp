#include "ObnovaTransakce.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "Cesty.h"
#include "DosDatum.h"
#include "Soubory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

ObnovaTransakce::~ObnovaTransakce()
{
    vrat();
}

bool ObnovaTransakce::selhani(const QString& zprava)
{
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
    if (!slozka.isEmpty() && !Cesty::uvnitr(cil, slozka))
        return selhani(QStringLiteral("%1: cesta vede přes odkaz mimo cílovou složku %2, obnova tam nezapisuje. "
                                      "Odstraňte odkaz, nebo obnovte do jiné složky.")
                           .arg(ChybaZalohy::nazev(cil), ChybaZalohy::nazev(slozka)));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // Make the missing parents one by one, to take them away again on failure.
        QStringList missing;
        for (QString f = folder; !QFileInfo::exists(f) && f != QLatin1String("/"); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        for (const QString& f : std::as_const(missing)) {
            if (!QDir().mkdir(f))
                return selhani(
                    QStringLiteral("%1: složku nelze vytvořit (%2).").arg(ChybaZalohy::nazev(f), systemReason()));
            m_slozky.append(f);
        }
        if (!QFileInfo(folder).isDir())
            return selhani(
                QStringLiteral("%1: není složka, soubor do ní nelze obnovit.").arg(ChybaZalohy::nazev(folder)));
    }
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
    const Cekajici& c = m_cekajici.at(m_posledni);
    QString name = c.cil;
    if (poZapisu)
        poZapisu(name, m_soubor);
    // Flushed and synced before the date, or the last write would change it
    // again; the data is on the disk before the file is moved into place.
    errno = 0;
    bool ok = m_soubor.flush() && synchronizuj(m_soubor.handle());
    const int chybaZapisu = errno;
    const QDateTime date = DosDatum::unpack(c.datum);
    if (ok && date.isValid())
        m_soubor.setFileTime(date, QFileDevice::FileModificationTime);
    m_soubor.close();
    ok = ok && m_soubor.error() == QFileDevice::NoError;
    if (!ok)
        return selhani(QStringLiteral("%1: soubor nelze zapsat (%2).")
                           .arg(ChybaZalohy::nazev(c.cil),
                                chybaZapisu ? duvodChyby(chybaZapisu) : ChybaZalohy::duvod(m_soubor.errorString())));
    return true;
}

qint64 ObnovaTransakce::velikost(const QString& cil) const
{
    for (qsizetype i = m_cekajici.size() - 1; i >= 0; --i)
        if (m_cekajici.at(i).cil == cil)
            return QFileInfo(m_cekajici.at(i).docasny).size();
    return -1;
}

bool ObnovaTransakce::zapsan(const QString& cil, qint32* datum) const
{
    for (qsizetype i = m_cekajici.size() - 1; i >= 0; --i) {
        if (m_cekajici.at(i).cil == cil) {
            if (datum)
                *datum = m_cekajici.at(i).datum;
            return true;
        }
    }
    return false;
}

namespace {

constexpr char kDenik[] = ".kvobnova.denik";
constexpr char kHlavicka[] = "KVOBNOVA 1";

// One move of the journal: the restored file, its target and where the
// replaced file waits (empty when there was none).
struct Presun
{
    QByteArray docasny;
    QByteArray cil;
    QByteArray puvodni;
};

bool existuje(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

QByteArray textDeniku(bool dopredu, const QList<Presun>& presuny)
{
    QByteArray t = QByteArray(kHlavicka) + '\n' + (dopredu ? "D\n" : "Z\n");
    for (const Presun& p : presuny)
        t += p.docasny + '\t' + p.cil + '\t' + p.puvodni + '\n';
    return t;
}

// Finishes (forward) or undoes the moves of a journal; each step can run
// again after a kill, so a second run ends in the same state.
void provedDenik(bool dopredu, const QList<Presun>& presuny)
{
    for (const Presun& p : presuny) {
        const bool presunut = !existuje(p.docasny);
        if (dopredu) {
            if (!presunut)
                ::rename(p.docasny.constData(), p.cil.constData());
        } else if (!presunut) {
            ::unlink(p.docasny.constData());
            if (!p.puvodni.isEmpty() && existuje(p.puvodni))
                ::rename(p.puvodni.constData(), p.cil.constData()); // moved aside when it could not be linked
        } else if (!p.puvodni.isEmpty()) {
            if (existuje(p.puvodni))
                ::rename(p.puvodni.constData(), p.cil.constData());
        } else {
            ::unlink(p.cil.constData()); // there was no file of that name before
        }
        // A hard link of the same file survives rename(); it is not needed any more.
        if (!p.puvodni.isEmpty() && existuje(p.puvodni))
            ::unlink(p.puvodni.constData());
    }
}

void synchronizujSlozky(const QList<Presun>& presuny)
{
    QStringList slozky;
    for (const Presun& p : presuny) {
        const QString slozka = QFileInfo(QFile::decodeName(p.cil)).absolutePath();
        if (!slozky.contains(slozka))
            slozky.append(slozka);
    }
    for (const QString& slozka : std::as_const(slozky))
        synchronizujSlozku(slozka);
}

} // namespace

bool ObnovaTransakce::potvrd()
{
    QList<Presun> presuny;
    for (const Cekajici& c : std::as_const(m_cekajici)) {
        Presun p;
        p.docasny = QFile::encodeName(c.docasny);
        p.cil = QFile::encodeName(c.cil);
        const QFileInfo info(c.cil);
        if (info.exists() || info.isSymLink()) {
            if (info.isDir() && !info.isSymLink())
                return selhani(QStringLiteral("%1: na místě souboru je složka. Přejmenujte ji nebo ji odstraňte a "
                                              "obnovu opakujte; žádný soubor nebyl změněn.")
                                   .arg(ChybaZalohy::nazev(c.cil)));
            p.puvodni = QFile::encodeName(uniqueSibling(info.absolutePath(), "kvpuvodni-"));
        }
        presuny.append(p);
    }
    if (presuny.isEmpty())
        return true;
    // The journal reaches the disk before the first move: a process killed
    // (or a power loss) during the moves is finished at the next start.
    const QString denik = QFileInfo(m_cekajici.first().cil).absolutePath() + QLatin1Char('/') + QLatin1String(kDenik);
    if (QString duvod; !zapisCelySoubor(denik, textDeniku(true, presuny), &duvod))
        return selhani(QStringLiteral("%1: záznam obnovy nelze zapsat (%2); žádný soubor nebyl změněn.")
                           .arg(ChybaZalohy::nazev(denik), duvod));
    if (poPresunu)
        poPresunu(0);
    QString zprava;
    for (const Presun& p : std::as_const(presuny)) {
        if (!p.puvodni.isEmpty() && ::link(p.cil.constData(), p.puvodni.constData()) != 0 &&
            ::rename(p.cil.constData(), p.puvodni.constData()) != 0) {
            zprava = QStringLiteral("%1: původní soubor nelze odložit (%2); žádný soubor nebyl změněn.")
                         .arg(ChybaZalohy::nazev(QFile::decodeName(p.cil)), systemReason());
            break;
        }
        if (::rename(p.docasny.constData(), p.cil.constData()) != 0) {
            zprava = QStringLiteral("%1: obnovený soubor nelze přesunout na místo (%2); žádný soubor nebyl změněn.")
                         .arg(ChybaZalohy::nazev(QFile::decodeName(p.cil)), systemReason());
            break;
        }
        if (poPresunu)
            poPresunu(int(&p - presuny.constData()) + 1);
    }
    const bool dopredu = zprava.isEmpty();
    if (!dopredu) {
        // Undo is recorded first, so a kill during it is undone, not finished.
        QString duvod;
        zapisCelySoubor(denik, textDeniku(false, presuny), &duvod);
    }
    provedDenik(dopredu, presuny);
    synchronizujSlozky(presuny);
    QFile::remove(denik);
    synchronizujSlozku(QFileInfo(denik).absolutePath());
    if (!dopredu) {
        m_cekajici.clear(); // the undo took the temporary files away
        return selhani(zprava);
    }
    m_cekajici.clear();
    m_slozky.clear();
    m_posledni = -1;
    return true;
}

QString ObnovaTransakce::dokonciPrerusenou(const QString& slozka)
{
    QString zprava;
    QDir dir(slozka);
    QFile f(dir.filePath(QLatin1String(kDenik)));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> radky = f.readAll().split('\n');
        f.close();
        QList<Presun> presuny;
        bool platny = radky.size() >= 2 && radky.at(0) == kHlavicka && (radky.at(1) == "D" || radky.at(1) == "Z");
        for (qsizetype i = 2; platny && i < radky.size(); ++i) {
            if (radky.at(i).isEmpty())
                continue;
            const QList<QByteArray> pole = radky.at(i).split('\t');
            platny = pole.size() == 3 && !pole.at(0).isEmpty() && !pole.at(1).isEmpty();
            if (platny)
                presuny.append({pole.at(0), pole.at(1), pole.at(2)});
        }
        if (platny) {
            const bool dopredu = radky.at(1) == "D";
            provedDenik(dopredu, presuny);
            synchronizujSlozky(presuny);
            zprava = dopredu ? QStringLiteral("Přerušená obnova ze zálohy byla dokončena: obnoveno %1 souborů.")
                                   .arg(presuny.size())
                             : QStringLiteral("Přerušená obnova ze zálohy byla vrácena: soubory jsou jako před ní.");
        }
        // An unreadable journal was written only partly, before any move began.
        f.remove();
        synchronizujSlozku(slozka);
    }
    // Files of a restore that never reached its moves.
    const QStringList zbytky = dir.entryList({QStringLiteral(".kvobnova-*")}, QDir::Files | QDir::Hidden);
    for (const QString& z : zbytky)
        dir.remove(z);
    return zprava;
}

void ObnovaTransakce::vrat()
{
    if (m_soubor.isOpen())
        m_soubor.close();
    for (const Cekajici& c : std::as_const(m_cekajici))
        QFile::remove(c.docasny);
    m_cekajici.clear();
    for (qsizetype i = m_slozky.size() - 1; i >= 0; --i)
        QDir().rmdir(m_slozky.at(i));
    m_slozky.clear();
    m_posledni = -1;
}
