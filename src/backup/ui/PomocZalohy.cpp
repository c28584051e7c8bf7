/*
 * Formats archive sizes and list lines, decides whether a target lies on removable media, and
 * holds the flag that an archive run is under way. naVymennemMediu() finds the volume of a path
 * and hands its device to vymenneZarizeni() with a reader of real files. The flag is shared by the
 * whole process: a Beh object sets it for its lifetime and bezi() reads it.
 */
#include "PomocZalohy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include "DosDatum.h"
#include "Formaty.h"

namespace PomocZalohy {

namespace {
bool g_bezi = false;
} // namespace

qint64 kilobajty(qint64 bajty)
{
    const qint64 cele = bajty / 1024;
    const qint64 zbytek = bajty % 1024;
    // The remainder is doubled to compare it with a half exactly: 5632 bytes give 5 and 512, and
    // the odd 5 goes up to 6.
    if (zbytek * 2 > 1024 || (zbytek * 2 == 1024 && cele % 2 == 1))
        return cele + 1;
    return cele;
}

QString obsahArchivu(qint32 pocet, qint32 velikost)
{
    return QStringLiteral("%1 soubor(ů), %2 KB celkem").arg(pocet).arg(kilobajty(velikost));
}

QString radekObsahu(const QString& radek)
{
    const qsizetype tab = radek.lastIndexOf(QLatin1Char('\t'));
    const qsizetype rovna = radek.indexOf(QLatin1Char('='), tab + 1);
    if (tab < 0 || rovna < 0)
        return radek;
    bool okDatum = false;
    bool okVelikost = false;
    const qint32 datum = radek.mid(tab + 1, rovna - tab - 1).toInt(&okDatum);
    const qint64 velikost = radek.mid(rovna + 1).toLongLong(&okVelikost);
    // Both numbers must parse, or the line is shown raw instead of with a made-up 0.
    if (!okDatum || !okVelikost)
        return radek;
    return QStringLiteral("%1 ze dne %2, %3 bytů")
        .arg(radek.left(tab), kratkeDatum(DosDatum::unpack(datum).date()))
        .arg(velikost);
}

bool vymenneZarizeni(const QByteArray& zarizeni, const std::function<QByteArray(const QString& soubor)>& ctiSys)
{
    if (!zarizeni.startsWith("/dev/"))
        return false;
    const QString jmeno = QString::fromLocal8Bit(zarizeni.mid(5));
    const QString koren = QStringLiteral("/sys/class/block/");
    QByteArray priznak = ctiSys(koren + jmeno + QStringLiteral("/removable")).trimmed();
    if (priznak.isEmpty()) {
        // sdb1 -> sdb, mmcblk0p1 -> mmcblk0, nvme0n1p2 -> nvme0n1
        static const QRegularExpression sP(QStringLiteral("^(.*\\d)p\\d+$"));
        static const QRegularExpression bezP(QStringLiteral("^(.*\\D)\\d+$"));
        // The form with "p" is tried first: the other pattern would cut mmcblk0p1 to mmcblk0p,
        // which is no disk.
        QRegularExpressionMatch m = sP.match(jmeno);
        if (!m.hasMatch())
            m = bezP.match(jmeno);
        if (m.hasMatch())
            priznak = ctiSys(koren + m.captured(1) + QStringLiteral("/removable")).trimmed();
    }
    return priznak == "1";
}

bool naVymennemMediu(const QString& cesta)
{
    // The chosen file does not exist yet: ask for the folder it goes into.
    QFileInfo info(cesta);
    QString slozka = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!QFileInfo::exists(slozka)) {
        const QString nad = QFileInfo(slozka).absolutePath();
        // The root is its own parent, which ends the climb.
        if (nad == slozka)
            break;
        slozka = nad;
    }
    const QStorageInfo svazek(slozka);
    return vymenneZarizeni(svazek.device(), [](const QString& soubor) {
        QFile f(soubor);
        // An unreadable file gives an empty flag, which leads on to the disk's.
        return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
    });
}

bool cilNaDisketu(const QString& cesta, const std::function<bool(const QString&)>& vymenne)
{
    // "A:" is settled without asking about the volume; vymenne may be empty.
    return cesta.startsWith(QLatin1String("A:"), Qt::CaseInsensitive) || (vymenne && vymenne(cesta));
}

bool bezi()
{
    return g_bezi;
}

Beh::Beh()
{
    g_bezi = true;
}

Beh::~Beh()
{
    // A plain flag, not a count: two Beh objects must not overlap, or the first to end clears it
    // for both.
    g_bezi = false;
}

bool prekreslit(int posledni, int procenta, qint64 uplynulo)
{
    if (procenta == posledni)
        return false;
    return procenta == 0 || procenta >= 100 || uplynulo >= kPrekresleniMs;
}

} // namespace PomocZalohy
