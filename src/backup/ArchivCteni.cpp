/*
 * Reads a backup archive from a device, front to back: the header, then numbers, names and dates
 * as the caller asks for them, and file contents as sequences of blocks. The calls must follow the
 * order of the data, since each one starts where the last one stopped. Failures come back as false
 * with the reason in m_chyba; a stop asked for by poBloku sets m_zastaveno instead. Contents are
 * inflated by BlockWorkers on several threads but written strictly in archive order.
 */
#include "ArchivCteni.h"

#include <libdeflate.h>

#include <QIODevice>
#include <QtEndian>

#include "ArchivFormat.h"
#include "BlockWorkers.h"
#include "Soubory.h"

#include <cerrno>
#include <cstring>
#include <deque>

ArchivCteni::ArchivCteni(int threads) : m_threads(threads) {}

// Defined here, where BlockWorkers is a complete type, as deleting m_workers requires.
ArchivCteni::~ArchivCteni() = default;

// Clears the error and the stop of the previous archive. The device's position is not moved, so
// reading starts wherever it stands; nazev serves the messages.
void ArchivCteni::setZarizeni(QIODevice* zarizeni, const QString& nazev)
{
    m_io = zarizeni;
    m_nazev = nazev;
    m_chyba = {};
    m_zastaveno = false;
}

// A short read counts as failure although its bytes are already consumed, so the caller cannot
// retry. Zero bytes succeed even without a device.
bool ArchivCteni::get(char* data, qint64 size)
{
    return size == 0 || (m_io && m_io->read(data, size) == size);
}

// Archive integers are little-endian on every machine: bytes 05 01 00 00 give 261. On failure
// value is left as it was.
bool ArchivCteni::getInt(qint32& value)
{
    qint32 le;
    if (!get(reinterpret_cast<char*>(&le), 4))
        return false;
    value = qFromLittleEndian(le);
    return true;
}

// False when fewer than size bytes are left. A sequential device cannot tell;
// its reads then fail at the end instead.
bool ArchivCteni::zbyva(qint64 size) const
{
    return m_io->isSequential() || m_io->size() - m_io->pos() >= size;
}

// Keeps an error already recorded, so the first cause is the one reported. Returns false so that
// callers can fail in one expression.
bool ArchivCteni::kratky()
{
    if (!m_chyba.jeChyba())
        m_chyba = {ChybaZalohy::CteniArchivu,
                   QStringLiteral("Soubor %1 končí předčasně: záloha je neúplná nebo poškozená. Použijte jinou "
                                  "zálohu.")
                       .arg(ChybaZalohy::nazev(m_nazev))};
    return false;
}

bool ArchivCteni::neplatny()
{
    if (!m_chyba.jeChyba())
        m_chyba = {ChybaZalohy::NeplatnyArchiv, ChybaZalohy::neniZaloha(m_nazev)};
    return false;
}

// Every failure here, even a short read, is reported as "not a backup" rather than as a truncated
// one. An empty title is accepted.
bool ArchivCteni::hlavicka(QByteArray& titul, qint32& celkem, qint32& pocet)
{
    qint32 delka;
    // A file too short for a header is no archive.
    if (!getInt(delka))
        return neplatny();
    if (delka < 0 || delka > ArchivFormat::kMaxDelkaJmena || !zbyva(delka))
        return neplatny();
    titul.resize(delka);
    if (!get(titul.data(), delka) || !getInt(celkem) || !getInt(pocet))
        return neplatny();
    return true;
}

bool ArchivCteni::cislo(qint32& cislo)
{
    return getInt(cislo) || kratky();
}

// For a length the caller has already read. Zero is refused here; jmeno() handles it as an empty
// name before calling.
bool ArchivCteni::jmenoDelky(qint32 delka, QByteArray& jmeno)
{
    if (delka <= 0 || delka > ArchivFormat::kMaxDelkaJmena || !zbyva(delka))
        return neplatny();
    jmeno.resize(delka);
    return get(jmeno.data(), delka) || kratky();
}

bool ArchivCteni::jmeno(QByteArray& jmeno)
{
    qint32 delka;
    if (!cislo(delka))
        return false;
    if (delka == 0) {
        jmeno.clear();
        return true;
    }
    return jmenoDelky(delka, jmeno);
}

bool ArchivCteni::datum(qint32& datum)
{
    return getInt(datum) || kratky();
}

// The device wins when both targets are given.
bool ArchivCteni::zapis(const char* data, qint64 n, QIODevice* cil, const QString& nazevCile, QByteArray* pamet)
{
    if (cil) {
        // Cleared so that a value left by an earlier call cannot pass for the reason of this
        // write.
        errno = 0;
        if (cil->write(data, n) != n) {
            m_chyba = {ChybaZalohy::CteniSouboru,
                       QStringLiteral("%1: soubor nelze zapsat (%2).")
                           .arg(ChybaZalohy::nazev(nazevCile), ChybaZalohy::duvodZapisu(*cil))};
            return false;
        }
    } else if (pamet) {
        // Checked before appending, so a damaged archive cannot grow the buffer past the limit.
        if (pamet->size() + n > ArchivFormat::kMaxSeznamSouboru)
            return neplatny();
        pamet->append(data, n);
    }
    return true;
}

// Passes over a sequence by its block lengths alone, without inflating or checking the contents.
// The mark has already been read by sekvence().
bool ArchivCteni::sekvencePres()
{
    for (;;) {
        qint32 delka;
        if (!getInt(delka))
            return kratky();
        if (delka == 0)
            return true;
        // The sign only marks a raw block: -100 and 100 both have 100 bytes following. Widened
        // before negating, because the lowest qint32 has no positive counterpart.
        const qint64 velikost = delka < 0 ? -qint64(delka) : qint64(delka);
        if (velikost > ArchivFormat::kBlok)
            return neplatny();
        if (m_io->isSequential()) {
            m_prazdny.resize(ArchivFormat::kBlok);
            if (!get(m_prazdny.data(), velikost))
                return kratky();
        } else if (m_io->skip(velikost) != velikost) {
            return kratky();
        }
        if (poBloku && !poBloku(0, false)) {
            m_zastaveno = true;
            return false;
        }
    }
}

// Layout: the mark, then blocks each preceded by its length, then a length of 0. With neither
// target the sequence is skipped. After a false result the target may already hold the earlier
// blocks, so its contents are not complete.
bool ArchivCteni::sekvence(QIODevice* cil, const QString& nazevCile, QByteArray* pamet)
{
    char znacka[4];
    if (!get(znacka, 4))
        return kratky();
    if (std::memcmp(znacka, ArchivFormat::kZnacka, 4) != 0)
        return neplatny();
    if (!cil && !pamet)
        return sekvencePres();

    // The workers are kept for the next sequence. Each way out of the loop leaves no submitted
    // block behind, by draining the queue or by clear().
    if (!m_workers || m_workers->threads() != m_threads)
        m_workers = std::make_unique<BlockWorkers>(BlockWorkers::Direction::Inflate, 0, m_threads);
    BlockWorkers& workers = *m_workers;

    // Blocks in work, in order; the reading stops at the closing 0 or at an
    // error, which is raised after the blocks before it.
    qint64 vFronte = 0;
    bool konec = false;
    bool doplnit = true;
    ChybaZalohy chybaVpredu;
    std::optional<quint32> crcSuroveho; // of the raw block just before
    for (;;) {
        // Refilled only once at most half is in use, so that the threads wake
        // once per few blocks rather than once per block.
        if (!workers.busy())
            doplnit = true;
        while (doplnit && !konec) {
            if (workers.full()) {
                doplnit = false;
                break;
            }
            qint32 delka;
            if (!getInt(delka)) {
                kratky();
                konec = true;
            } else if (delka == 0) {
                konec = true;
                break;
            } else {
                const qint64 velikost = delka < 0 ? -qint64(delka) : qint64(delka);
                BlockWorkers::Block& b = workers.add();
                // The size is tested before the read because b.in has to hold the whole block.
                if (velikost > ArchivFormat::kBlok) {
                    neplatny();
                    konec = true;
                } else if (!get(b.in, velikost)) {
                    kratky();
                    konec = true;
                } else {
                    b.inSize = int(velikost);
                    b.raw = delka < 0;
                    workers.submit();
                    ++vFronte;
                    continue;
                }
            }
            // Met ahead: kept until the blocks before it are written.
            chybaVpredu = m_chyba;
            // Emptied because neplatny() keeps an existing error: a fault found while writing an
            // earlier block must be reported instead of this later one.
            m_chyba = {};
            break;
        }
        // With nothing queued the filling above has met the end or an error, so this is the only
        // successful way out.
        if (vFronte == 0) {
            if (chybaVpredu.jeChyba()) {
                m_chyba = chybaVpredu;
                return false;
            }
            return true;
        }
        const BlockWorkers::Block& b = workers.oldest();
        if (b.error) {
            workers.clear();
            m_chyba = {ChybaZalohy::Komprese, ChybaZalohy::neniZaloha(m_nazev)};
            return false;
        }
        // A raw block has no check of its own; the stream after it carries its CRC-32.
        if (const auto crc = b.raw ? std::nullopt : ArchivFormat::crcKontroly(b.in, b.inSize)) {
            // The raw block has been written by now, so a mismatch ends the reading but does not
            // take its bytes back. A check with no raw block directly before it is refused too.
            if (!crcSuroveho || *crc != *crcSuroveho) {
                workers.clear();
                m_chyba = {ChybaZalohy::NeplatnyArchiv,
                           QStringLiteral("%1: archiv je poškozený, uložený blok souboru %2 nesouhlasí se svým "
                                          "kontrolním součtem.")
                               .arg(ChybaZalohy::nazev(m_nazev),
                                    ChybaZalohy::nazev(nazevCile.isEmpty() ? m_nazev : nazevCile))};
                return false;
            }
        }
        // Reset after any other block, so a CRC is compared only with its immediate neighbour:
        // raw, inflated, check fails even if the sum is right.
        crcSuroveho =
            b.raw ? std::optional<quint32>(quint32(libdeflate_crc32(0, b.in, size_t(b.inSize)))) : std::nullopt;
        const bool ok =
            b.raw ? zapis(b.in, b.inSize, cil, nazevCile, pamet) : zapis(b.out, b.result, cil, nazevCile, pamet);
        // Taken before pop(), after which b must not be used.
        const qint64 n = b.raw ? b.inSize : b.result;
        workers.pop();
        --vFronte;
        if (!ok) {
            workers.clear();
            return false;
        }
        // Only bytes written to a device count as progress; a sequence read into memory reports 0.
        if (poBloku && !poBloku(cil ? n : 0, cil != nullptr)) {
            workers.clear();
            m_zastaveno = true;
            return false;
        }
    }
}
