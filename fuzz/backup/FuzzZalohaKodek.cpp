// libFuzzer target for the archive codec on its own, without files. The first
// input byte picks the options:
//   bits 0-1  worker threads (0 to 3)
//   bit 2     round trip instead of reading
//   bits 3-4  zlib level of the round trip (1, 0, -1, 9)
//   bits 5-7  volume size of the round trip (0: one volume)
// Reading: the rest is one volume; every entry's sequence goes in turn to a
// buffer, to memory and nowhere. Round trip: the rest, cut at each 0xFF byte,
// is a list of files; written with the threads and with one thread, the
// volumes must be the same bytes, and they must read back to the files.
// Run from the build folder, with inputs large enough for several blocks:
//   bin/fuzz_zaloha_kodek -max_len=100000 -dict=fuzz/backup/zaloha.dict CORPUS_COPY fuzz/backup/corpus

#include <QBuffer>
#include <QList>

#include "ArchivCteni.h"
#include "ArchivFormat.h"
#include "ArchivZapis.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

void read(const QByteArray& archive, int threads)
{
    QBuffer in;
    in.setData(archive);
    in.open(QIODevice::ReadOnly);
    ArchivCteni r(threads);
    r.setZarizeni(&in, QStringLiteral("fuzz"));
    qint64 blocks = 0;
    r.poBloku = [&blocks](qint64 bytes, bool) {
        if (bytes < 0 || bytes > ArchivFormat::kBlok)
            __builtin_trap(); // a block never gives more than its buffer
        ++blocks;
        return true;
    };
    QByteArray title;
    qint32 total, count;
    if (!r.hlavicka(title, total, count))
        return;
    for (int entry = 0; entry < 1000; ++entry) {
        QByteArray name;
        if (!r.jmeno(name) || name.isEmpty() || name.startsWith(ArchivFormat::dalsiDisk()))
            return;
        qint32 date;
        if (!r.datum(date))
            return;
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        QByteArray memory;
        const qint64 before = blocks;
        const int sink = entry % 3;
        const bool ok = r.sekvence(sink == 0 ? &target : nullptr, QStringLiteral("cil"), sink == 1 ? &memory : nullptr);
        const qint64 produced = sink == 0 ? target.size() : memory.size();
        if (produced > (blocks - before) * ArchivFormat::kBlok)
            __builtin_trap();
        if (!ok)
            return;
    }
}

struct Written
{
    bool ok = false;
    int error = 0;
    std::vector<std::unique_ptr<QBuffer>> volumes;
};

Written write(const QList<QByteArray>& files, int level, int threads, qint32 maxSize)
{
    Written w;
    w.volumes.push_back(std::make_unique<QBuffer>());
    w.volumes.back()->open(QIODevice::WriteOnly);
    ArchivZapis z(level, threads);
    z.setMaxVelikost(maxSize);
    z.dalsiSvazek = [&w](int, ChybaZalohy&) -> ArchivZapis::Svazek {
        w.volumes.push_back(std::make_unique<QBuffer>());
        w.volumes.back()->open(QIODevice::WriteOnly);
        return {w.volumes.back().get(), QStringLiteral("dalsi")};
    };
    z.zacni(w.volumes.back().get(), QStringLiteral("fuzz"));
    bool going = z.hlavicka("fuzz", 0, qint32(files.size()));
    for (qsizetype i = 0; i < files.size() && going; ++i) {
        QBuffer source;
        source.setData(files[i]);
        source.open(QIODevice::ReadOnly);
        going = z.jmeno("c:\\f" + QByteArray::number(i)) && z.datum(qint32(i)) &&
                z.data(&source, QStringLiteral("zdroj")) && z.konecSouboru();
    }
    w.ok = z.dokonci() && going;
    w.error = z.chyba().kod;
    return w;
}

void roundTrip(const QByteArray& bytes, int threads, int level, qint32 maxSize)
{
    const QList<QByteArray> files = bytes.split('\xFF');
    const Written more = write(files, level, threads, maxSize);
    const Written one = write(files, level, 0, maxSize);
    if (more.ok != one.ok || more.error != one.error || more.volumes.size() != one.volumes.size())
        __builtin_trap();
    for (size_t v = 0; v < one.volumes.size(); ++v)
        if (more.volumes[v]->data() != one.volumes[v]->data())
            __builtin_trap(); // threads changed the bytes
    if (!one.ok) {
        // The one failure a list of files can meet here: more than 999 volumes.
        if (one.error != ChybaZalohy::ZapisArchivu || one.volumes.size() != size_t(ArchivFormat::kMaxSvazek))
            __builtin_trap();
        return;
    }

    for (const auto& v : more.volumes) {
        v->close();
        v->open(QIODevice::ReadOnly);
    }
    ArchivCteni r(threads);
    size_t volume = 0;
    r.setZarizeni(more.volumes[0].get(), QStringLiteral("fuzz"));
    QByteArray title;
    qint32 total, count;
    if (!r.hlavicka(title, total, count) || count != files.size())
        __builtin_trap();
    QList<QByteArray> read;
    QBuffer* target = nullptr;
    std::vector<std::unique_ptr<QBuffer>> targets;
    for (;;) {
        QByteArray name;
        if (!r.jmeno(name))
            __builtin_trap();
        if (name.isEmpty())
            break;
        if (name.startsWith(ArchivFormat::dalsiDisk())) {
            if (++volume >= more.volumes.size() || ArchivFormat::cisloDalsihoDisku(name) != int(volume + 1))
                __builtin_trap();
            r.setZarizeni(more.volumes[volume].get(), QStringLiteral("dalsi"));
        } else {
            qint32 date;
            if (!r.datum(date))
                __builtin_trap();
            targets.push_back(std::make_unique<QBuffer>());
            target = targets.back().get();
            target->open(QIODevice::WriteOnly);
        }
        if (!target || !r.sekvence(target, QStringLiteral("cil"), nullptr))
            __builtin_trap();
    }
    if (targets.size() != size_t(files.size()) || volume + 1 != more.volumes.size())
        __builtin_trap();
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->data() != files[qsizetype(i)])
            __builtin_trap(); // not what was written
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t options = data[0];
    const QByteArray rest = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int threads = options & 0x03;
    if (!(options & 0x04)) {
        read(rest, threads);
        return 0;
    }
    const int levels[] = {1, 0, -1, 9};
    // Volume sizes from none to every block on its own volume.
    const qint32 sizes[] = {
        0, ArchivFormat::kRezervaSvazku + 1, ArchivFormat::kRezervaSvazku + 200, 20000, 40000, 70000, 100000, 1};
    roundTrip(rest, threads, levels[(options >> 3) & 0x03], sizes[(options >> 5) & 0x07]);
    return 0;
}
