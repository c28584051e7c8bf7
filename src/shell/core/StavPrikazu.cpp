/*
 * Reduces a grid's begin and end flags to one position, then decides from that position, the
 * command's kind and the cover whether a command may be used.
 */
#include "StavPrikazu.h"

namespace StavPrikazu {

Pozice pozice(bool bof, bool eof)
{
    // Both flags together have to be tested first: an empty grid would otherwise be taken for one
    // standing at its end.
    if (bof && eof)
        return Pozice::ZadnyZaznam;
    if (eof)
        return Pozice::NaKonci;
    if (bof)
        return Pozice::NaZacatku;
    return Pozice::Jinde;
}

bool povolen(Druh druh, Pozice pozice, bool kryto)
{
    if (druh == Druh::Prechod || druh == Druh::Manual)
        return true;
    if (kryto)
        return false;
    // From here on the page is uncovered, so only the grid's position can still forbid a command.
    const bool maZaznam = pozice != Pozice::ZadnyZaznam;
    switch (druh) {
    case Druh::Zpet:
        return pozice == Pozice::NaKonci || pozice == Pozice::Jinde;
    case Druh::Vpred:
        return pozice == Pozice::NaZacatku || pozice == Pozice::Jinde;
    case Druh::Novy:
    case Druh::Vyber:
    case Druh::CtvrtaVzdy:
        return true;
    case Druh::Zaznam:
    case Druh::Razeni:
    case Druh::Ctvrta:
        return maZaznam;
    case Druh::Prechod:
    case Druh::Manual:
        break;
    }
    return true;
}

} // namespace StavPrikazu
