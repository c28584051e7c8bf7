#pragma once

#include <QList>
#include <QString>

// What the OFX plug-in (kvofx) gives back: the transactions and the account
// as libofx reports them. libofx and the SGML parser under it are loaded
// only when a statement in OFX is read, not with every start of the program.
// The plug-in shares only this header with the program.
namespace Vypis::OfxCteni {

struct Pohyb
{
    bool castkaPlatna = false;
    bool idPlatne = false, jmenoPlatne = false, memoPlatne = false, cisloPlatne = false;
    QString id, jmeno, memo, cislo; // FITID, NAME, MEMO, CHECKNUM
};

struct Vysledek
{
    int kod = 0; // libofx's result: 0 when it read the file through
    QString ucet; // number/bank code, empty when the file names none
    QList<Pohyb> pohyby;
};

// The plug-in's one entry: reads the OFX file at cesta (its name in the
// file system's encoding).
inline constexpr char kVstup[] = "kvOfx";
using Vstup = Vysledek (*)(const char* cesta);

} // namespace Vypis::OfxCteni
