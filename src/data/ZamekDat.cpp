#include "ZamekDat.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

QString zpravaObsazeno(const QString& slozka)
{
    return QStringLiteral("Program Kvelbor 2004 už běží nad složkou „%1“. Ukončete nejprve jeho druhou kopii.")
        .arg(QDir::toNativeSeparators(slozka));
}

// Tries the lock of one folder. Returns 1 when free, 0 when held by a live
// copy, -1 when the lock file cannot be written (message set).
int zkus(QLockFile& zamek, const QString& slozka, QString* zprava)
{
    // A zero stale time would break a live lock of a copy that has simply
    // run for a while; the owner check alone recovers a killed one.
    zamek.setStaleLockTime(0);
    if (zamek.tryLock(0))
        return 1;
    if (zamek.error() == QLockFile::LockFailedError) {
        if (zprava)
            *zprava = zpravaObsazeno(slozka);
        return 0;
    }
    if (zprava)
        *zprava = QStringLiteral("Zámek „%1“ nelze zapsat: složka chybí nebo do ní nelze psát.")
                      .arg(QDir::toNativeSeparators(QDir(slozka).filePath(ZamekDat::nazevSouboru())));
    return -1;
}

} // namespace

ZamekDat::ZamekDat(const QString& slozka) : m_slozka(slozka) {}

ZamekDat::~ZamekDat() = default;

QString ZamekDat::nazevSouboru()
{
    return QStringLiteral("KV2004.lock");
}

bool ZamekDat::zamkni(QString* zprava)
{
    if (zamceno())
        return true;
    auto zamek = std::make_unique<QLockFile>(QDir(m_slozka).filePath(nazevSouboru()));
    if (zkus(*zamek, m_slozka, zprava) != 1)
        return false;
    m_zamek = std::move(zamek);
    return true;
}

bool ZamekDat::zamceno() const
{
    return m_zamek && m_zamek->isLocked();
}

bool ZamekDat::obsazeno(const QString& slozka, QString* zprava)
{
    // Cleaned first: "Data/" must lead to the folder above Data too.
    const QString vlastni = QDir::cleanPath(QFileInfo(slozka).absoluteFilePath());
    for (const QString& s : {vlastni, QFileInfo(vlastni).absolutePath()}) {
        if (!QFileInfo::exists(QDir(s).filePath(nazevSouboru())))
            continue;
        QLockFile zamek(QDir(s).filePath(nazevSouboru()));
        if (zkus(zamek, s, zprava) == 0)
            return true;
        // Free (or stale and now recovered): let it go again at once.
    }
    return false;
}
