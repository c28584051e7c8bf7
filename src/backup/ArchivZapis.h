#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

#include "ChybaZalohy.h"

class BlockWorkers;
class QIODevice;

// Writes the archive layout (see ArchivFormat.h) into QIODevices, one per volume.
//
// The caller hands over the parts in archive order: header, then per file its
// name, date, data and end, then the end mark. Blocks of data are compressed
// on worker threads while later blocks, and later files, are read; everything
// is written in order on the calling thread, so the archive is byte for byte
// what one thread writes. Errors met ahead (a source that fails) wait in line
// and stop the work where one thread would have met them.
//
// Every call returns false once the work has stopped: an error (error()), a
// refused volume, or afterBlock returning false. Nothing is written after that.
class ArchivZapis
{
public:
    struct Svazek
    {
        QIODevice* zarizeni = nullptr; // nullptr: the work stops
        QString nazev;                 // for messages
    };

    // level: zlib level of every block; threads: worker threads, 0 compresses on the calling thread.
    ArchivZapis(int level, int threads);
    ~ArchivZapis();
    ArchivZapis(const ArchivZapis&) = delete;
    ArchivZapis& operator=(const ArchivZapis&) = delete;

    // Bytes per volume; 0 (or less): one volume of any size.
    void setMaxVelikost(qint32 bajty) { m_maxVelikost = bajty; }

    // Called when the volume is full, after its NEXT:DISK pseudo entry: closes
    // it and gives the device of volume `svazek` (2, 3...). An empty device
    // stops the work: as a failure when chyba is set, else as a refusal.
    std::function<Svazek(int svazek, ChybaZalohy& chyba)> dalsiSvazek;
    // Called after each block is written, with the bytes of file data it held.
    // Returning false stops the work.
    std::function<bool(qint64 bajty)> poBloku;

    void zacni(QIODevice* zarizeni, const QString& nazev);

    bool hlavicka(const QByteArray& titul, qint32 celkem, qint32 pocet);
    bool jmeno(const QByteArray& jmeno);
    bool datum(qint32 datum); // the entry's date; its block sequence begins
    // Reads source to its end, in blocks; nazevZdroje names it in messages.
    // False also when the source fails (error 1, raised after the blocks before it).
    bool data(QIODevice* zdroj, const QString& nazevZdroje);
    bool konecSouboru(); // the sequence's closing 0
    // Runs akce once everything queued before it is written (not at all when the work stops first).
    bool akce(std::function<void()> akce);
    // Stops the work with this error once everything queued before it is written.
    bool chyba(const ChybaZalohy& chyba);
    // Writes everything queued and the end mark. True when the archive is complete.
    bool dokonci();

    bool bezi() const { return m_bezi; }
    const ChybaZalohy& chyba() const { return m_chyba; }
    int svazek() const { return m_svazek; }

private:
    struct Zaznam;
    bool pridej(Zaznam&& zaznam);
    bool zpracujNejstarsi();
    bool zapisBlok(qint64& vstup);
    bool prepniSvazek();
    bool put(const char* data, qint64 size);
    bool putInt(qint32 value);
    void selhani(const ChybaZalohy& chyba);
    void zastav();

    const int m_level;
    const int m_threads;
    std::unique_ptr<BlockWorkers> m_workers;
    std::deque<Zaznam> m_fronta;

    QIODevice* m_io = nullptr;
    QString m_nazev;
    qint32 m_maxVelikost = 0;
    qint64 m_pozice = 0; // bytes written to the current volume
    bool m_svazekMaBlok = false;
    int m_svazek = 1;
    bool m_vSekvenci = false; // a block sequence is begun and not closed
    bool m_bezi = false;
    ChybaZalohy m_chyba;
};
