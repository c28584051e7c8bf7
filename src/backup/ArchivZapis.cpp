#include "ArchivZapis.h"

#include <cerrno>
#include <libdeflate.h>

#include <QIODevice>
#include <QtEndian>

#include "ArchivFormat.h"
#include "BlockWorkers.h"
#include "Soubory.h"

namespace {

// Records waiting in line besides the blocks: enough to read ahead over
// many small files, few enough to stay small.
constexpr size_t kMaxZaznamu = 256;

// Reads up to size bytes; fewer only at the end. -1 on a read error.
qint64 readFull(QIODevice* device, char* buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = device->read(buffer + done, size - done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

struct ArchivZapis::Zaznam
{
    enum Druh
    {
        Bajty,
        ZacatekSekvence, // date and marker
        KonecSekvence,   // the closing 0
        Blok,            // the oldest block of m_workers
        Akce,
        Chyba
    } druh;
    QByteArray bajty;
    std::function<void()> akce;
    ChybaZalohy chyba;
};

ArchivZapis::ArchivZapis(int level, int threads) : m_level(level), m_threads(threads) {}

ArchivZapis::~ArchivZapis() = default;

void ArchivZapis::zacni(QIODevice* zarizeni, const QString& nazev)
{
    m_io = zarizeni;
    m_nazev = nazev;
    m_pozice = 0;
    m_svazekMaBlok = false;
    m_svazek = 1;
    m_vSekvenci = false;
    m_bezi = true;
    m_chyba = {};
    m_fronta.clear();
    m_workers = std::make_unique<BlockWorkers>(BlockWorkers::Direction::Deflate, m_level, m_threads);
}

void ArchivZapis::selhani(const ChybaZalohy& chyba)
{
    if (!m_chyba.jeChyba())
        m_chyba = chyba;
    zastav();
}

void ArchivZapis::zastav()
{
    m_bezi = false;
    m_fronta.clear();
    if (m_workers)
        m_workers->clear();
}

bool ArchivZapis::put(const char* data, qint64 size)
{
    errno = 0;
    if (m_io->write(data, size) != size) {
        selhani({ChybaZalohy::ZapisArchivu,
                 QStringLiteral("%1: do archivu nelze zapisovat (%2). Uvolněte místo nebo zvolte jiný disk.")
                     .arg(ChybaZalohy::nazev(m_nazev), ChybaZalohy::duvodZapisu(*m_io))});
        return false;
    }
    m_pozice += size;
    return true;
}

bool ArchivZapis::putInt(qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    return put(reinterpret_cast<const char*>(&le), 4);
}

bool ArchivZapis::pridej(Zaznam&& zaznam)
{
    if (!m_bezi)
        return false;
    m_fronta.push_back(std::move(zaznam));
    while (m_bezi && m_fronta.size() > kMaxZaznamu)
        zpracujNejstarsi();
    return m_bezi;
}

bool ArchivZapis::hlavicka(const QByteArray& titul, qint32 celkem, qint32 pocet)
{
    QByteArray b;
    const qint32 delka = qToLittleEndian(qint32(titul.size()));
    const qint32 c = qToLittleEndian(celkem);
    const qint32 p = qToLittleEndian(pocet);
    b.append(reinterpret_cast<const char*>(&delka), 4).append(titul);
    b.append(reinterpret_cast<const char*>(&c), 4).append(reinterpret_cast<const char*>(&p), 4);
    return pridej({Zaznam::Bajty, b, {}, {}});
}

bool ArchivZapis::jmeno(const QByteArray& jmeno)
{
    const qint32 delka = qToLittleEndian(qint32(jmeno.size()));
    return pridej({Zaznam::Bajty, QByteArray(reinterpret_cast<const char*>(&delka), 4) + jmeno, {}, {}});
}

bool ArchivZapis::datum(qint32 datum)
{
    const qint32 le = qToLittleEndian(datum);
    QByteArray b(reinterpret_cast<const char*>(&le), 4);
    b.append(ArchivFormat::kZnacka, 4);
    return pridej({Zaznam::ZacatekSekvence, b, {}, {}});
}

bool ArchivZapis::konecSouboru()
{
    return pridej({Zaznam::KonecSekvence, QByteArray(4, '\0'), {}, {}});
}

bool ArchivZapis::akce(std::function<void()> akce)
{
    return pridej({Zaznam::Akce, {}, std::move(akce), {}});
}

bool ArchivZapis::chyba(const ChybaZalohy& chyba)
{
    return pridej({Zaznam::Chyba, {}, {}, chyba});
}

bool ArchivZapis::data(QIODevice* zdroj, const QString& nazevZdroje)
{
    while (m_bezi) {
        if (m_workers->full())
            while (m_bezi && m_workers->busy())
                zpracujNejstarsi();
        if (!m_bezi)
            break;
        BlockWorkers::Block& b = m_workers->add();
        const qint64 n = readFull(zdroj, b.in, ArchivFormat::kBlok);
        if (n < 0) {
            // Raised in its turn, after the blocks read before it are written.
            chyba({ChybaZalohy::CteniSouboru,
                   QStringLiteral("%1: soubor nelze číst (%2).")
                       .arg(ChybaZalohy::nazev(nazevZdroje), ChybaZalohy::duvod(zdroj->errorString()))});
            return false;
        }
        if (n == 0)
            break;
        b.inSize = int(n);
        m_workers->submit();
        m_fronta.push_back({Zaznam::Blok, {}, {}, {}});
    }
    return m_bezi;
}

bool ArchivZapis::dokonci()
{
    while (m_bezi && !m_fronta.empty())
        zpracujNejstarsi();
    if (!m_bezi || !putInt(0))
        return false;
    m_bezi = false;
    return true;
}

bool ArchivZapis::zpracujNejstarsi()
{
    Zaznam z = std::move(m_fronta.front());
    m_fronta.pop_front();
    switch (z.druh) {
    case Zaznam::Bajty:
        return put(z.bajty.constData(), z.bajty.size());
    case Zaznam::ZacatekSekvence:
    case Zaznam::KonecSekvence:
        m_vSekvenci = z.druh == Zaznam::ZacatekSekvence;
        return put(z.bajty.constData(), z.bajty.size());
    case Zaznam::Akce:
        z.akce();
        return true;
    case Zaznam::Chyba:
        selhani(z.chyba);
        return false;
    case Zaznam::Blok: {
        qint64 vstup = 0;
        if (!zapisBlok(vstup))
            return false;
        if (poBloku && !poBloku(vstup)) {
            // A stop still closes the sequence begun, as far as it was written.
            if (m_vSekvenci)
                putInt(0);
            zastav();
        }
        return m_bezi;
    }
    }
    return false;
}

bool ArchivZapis::zapisBlok(qint64& vstup)
{
    // A continuation volume takes at least one block, so a MaxSize too small
    // for the reserve still makes progress instead of asking for disks forever.
    if (m_maxVelikost > 0 && (m_svazek == 1 || m_svazekMaBlok) &&
        m_pozice >= qint64(m_maxVelikost) - ArchivFormat::kRezervaSvazku && !prepniSvazek())
        return false;
    const BlockWorkers::Block& b = m_workers->oldest();
    if (b.error) {
        // Compressing fails only when memory for the compressor is lacking.
        selhani({ChybaZalohy::Komprese,
                 QStringLiteral("Zálohu %1 nelze zkomprimovat: počítači chybí paměť. Zavřete jiné programy a zálohu "
                                "opakujte.")
                     .arg(ChybaZalohy::nazev(m_nazev))});
        return false;
    }
    vstup = b.inSize;
    bool ok;
    if (b.result > 0) {
        ok = putInt(b.result) && put(b.out, b.result);
    } else { // did not fit: raw, with its check (a zlib stream has its own)
        const QByteArray kontrola = ArchivFormat::kontrolaBloku(quint32(libdeflate_crc32(0, b.in, size_t(b.inSize))));
        ok = putInt(-b.inSize) && put(b.in, b.inSize) && putInt(qint32(kontrola.size())) &&
             put(kontrola.constData(), kontrola.size());
    }
    if (!ok)
        return false;
    m_workers->pop();
    m_svazekMaBlok = true;
    return true;
}

// Closes the sequence and the volume with the pseudo entry and goes on in the
// next volume with a new sequence of the same file.
bool ArchivZapis::prepniSvazek()
{
    if (m_svazek >= ArchivFormat::kMaxSvazek) {
        selhani({ChybaZalohy::ZapisArchivu,
                 QStringLiteral("%1: archiv by potřeboval víc než %2 svazků. Zvětšete největší velikost svazku.")
                     .arg(ChybaZalohy::nazev(m_nazev))
                     .arg(ArchivFormat::kMaxSvazek)});
        return false;
    }
    const QByteArray dalsi = ArchivFormat::jmenoDalsihoDisku(m_svazek + 1);
    if (!putInt(0) || !putInt(qint32(dalsi.size())) || !put(dalsi.constData(), dalsi.size()))
        return false;
    ++m_svazek;
    ChybaZalohy chyba;
    const Svazek svazek = dalsiSvazek ? dalsiSvazek(m_svazek, chyba) : Svazek{};
    if (!svazek.zarizeni) {
        if (chyba.jeChyba())
            selhani(chyba);
        else
            zastav(); // refused: a stop, not an error
        return false;
    }
    m_io = svazek.zarizeni;
    m_nazev = svazek.nazev;
    m_pozice = 0;
    m_svazekMaBlok = false;
    return put(ArchivFormat::kZnacka, 4);
}
