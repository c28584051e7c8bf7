#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the backup and restore dialogs compute without a widget.
namespace PomocZalohy {

// Bytes in whole KB, a half rounded to the even number (1536 -> 2, 2560 -> 2).
qint64 kilobajty(qint64 bajty);

// "12 soubor(ů), 35 KB celkem" from the archive header's count and total.
QString obsahArchivu(qint32 pocet, qint32 velikost);

// One line of the file ID list ("path\tdate=size", the date MS-DOS packed) as
// the restore dialog lists it: "path ze dne 15.6.2004, 1234 bytů". A line
// that is not of that form comes back as it is.
QString radekObsahu(const QString& radek);

// Whether the block device (as QStorageInfo names it, "/dev/sdb1") is
// removable, read through ctiSys from files under /sys/class/block. A
// partition has no flag of its own: its disk's flag counts.
bool vymenneZarizeni(const QByteArray& zarizeni, const std::function<QByteArray(const QString& soubor)>& ctiSys);

// The system's answer for the volume that path lies on.
bool naVymennemMediu(const QString& cesta);

// A target that gets floppy volumes: a path starting with "A:" (either case)
// or one on removable media, as vymenne says.
bool cilNaDisketu(const QString& cesta, const std::function<bool(const QString&)>& vymenne);

// Set while a backup or a restore runs: the archive work lets events through,
// and neither dialog may start a second run meanwhile.
bool bezi();
class Beh
{
public:
    Beh();
    ~Beh();
    Beh(const Beh&) = delete;
    Beh& operator=(const Beh&) = delete;
};

// Whether a progress bar at `posledni` percent should be redrawn for
// `procenta` when `uplynulo` ms have passed since its last redraw: each
// redraw costs the archive work time, so the bar moves at most every
// kPrekresleniMs (well within the window's repaint cadence) and always at
// the start and the end.
constexpr qint64 kPrekresleniMs = 50;
bool prekreslit(int posledni, int procenta, qint64 uplynulo);

} // namespace PomocZalohy
