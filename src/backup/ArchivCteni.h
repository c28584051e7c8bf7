#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "ChybaZalohy.h"

class BlockWorkers;
class QIODevice;

// Reads the archive layout (see ArchivFormat.h) from a QIODevice, one volume
// at a time. Never reads past its buffers whatever the bytes: a length that
// cannot be right is error 5, a device that ends early error 3, a block that
// does not inflate error 6.
//
// Blocks of a sequence are inflated on worker threads while the following
// blocks are read; the data is written in order on the calling thread, and an
// error met ahead waits until the blocks before it are written.
//
// Every call returns false on an error (error()) or when afterBlock stopped the work.
class ArchivCteni
{
public:
    // threads: worker threads for inflating, 0 inflates on the calling thread.
    explicit ArchivCteni(int threads = 0);
    ~ArchivCteni();
    ArchivCteni(const ArchivCteni&) = delete;
    ArchivCteni& operator=(const ArchivCteni&) = delete;

    // The volume read from now on; name is for messages. Clears the error.
    void setZarizeni(QIODevice* zarizeni, const QString& nazev);
    void setThreads(int threads) { m_threads = threads; }

    // Called after each block with the bytes it gave (0 when stepped over) and
    // whether they went to a file. Returning false stops the work.
    std::function<bool(qint64 bajty, bool doSouboru)> poBloku;

    bool hlavicka(QByteArray& titul, qint32& celkem, qint32& pocet);
    // The next entry's name; an empty name is the end mark.
    bool jmeno(QByteArray& jmeno);
    // The same in two steps: the length, then a name of that length (> 0).
    bool cislo(qint32& cislo);
    bool jmenoDelky(qint32 delka, QByteArray& jmeno);
    bool datum(qint32& datum);
    // One block sequence. Its data goes to cil (a file, nazevCile in messages),
    // to pamet (at most kMaxSeznamSouboru bytes), or nowhere (stepped over).
    bool sekvence(QIODevice* cil, const QString& nazevCile, QByteArray* pamet);

    const ChybaZalohy& chyba() const { return m_chyba; }
    bool zastaveno() const { return m_zastaveno; }

private:
    bool get(char* data, qint64 size);
    bool getInt(qint32& value);
    bool zbyva(qint64 size) const;
    bool kratky();       // error 3 at the current position
    bool neplatny();     // error 5
    bool sekvencePres(); // stepped over
    bool zapis(const char* data, qint64 n, QIODevice* cil, const QString& nazevCile, QByteArray* pamet);

    int m_threads;
    std::unique_ptr<BlockWorkers> m_workers;
    QIODevice* m_io = nullptr;
    QString m_nazev;
    ChybaZalohy m_chyba;
    bool m_zastaveno = false;
    QByteArray m_prazdny; // scratch for blocks stepped over on a sequential device
};
