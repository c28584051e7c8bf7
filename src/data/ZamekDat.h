#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running copy per data folder. Two copies on the same tables would each
// append at their own cached record count and overwrite each other's records,
// so the program, and kvzaloha before a restore, take this lock first.
//
// The lock file "KV2004.lock" lies in the folder that holds Data and
// KV2004.ini. A lock left by a killed process is recovered (QLockFile checks
// whether its process still runs).
class ZamekDat
{
public:
    explicit ZamekDat(const QString& slozka);
    ~ZamekDat();
    ZamekDat(const ZamekDat&) = delete;
    ZamekDat& operator=(const ZamekDat&) = delete;

    // Takes the lock. Returns false and a Czech message naming the folder
    // when another copy holds it or the lock file cannot be written.
    bool zamkni(QString* zprava = nullptr);
    bool zamceno() const;

    // True when a live copy holds the lock of `slozka` or of its parent (a
    // restore may target the Data folder itself). Takes nothing.
    static bool obsazeno(const QString& slozka, QString* zprava = nullptr);

    static QString nazevSouboru(); // "KV2004.lock"

private:
    QString m_slozka;
    std::unique_ptr<QLockFile> m_zamek;
};
