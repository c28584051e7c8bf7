// The entry of the chart library the program loads on first use.
#include "KreslicGrafu.h"

extern "C" Q_DECL_EXPORT const Graf::Kreslic* kvGrafy()
{
    return Graf::kreslicGrafu();
}
