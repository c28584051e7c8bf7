#pragma once

#include "DataError.h"

#include <QDate>
#include <QString>

// A household of many years, made up for benchmarks and for the
// demonstration folder: members, two accounts with their movements, two cars
// with their logbooks, the wallet, warranties and meter readings, linked to
// each other the way the program links them (cash withdrawals mirrored into
// the wallet, fuel paid from the wallet or an account mirrored from the
// logbook). The same seed gives the same bytes.
namespace Domacnost {

struct Volby
{
    int roky = 20;          // years up to and including the last day
    double meritko = 1.0;   // 1: about 100,000 wallet entries in twenty years
    QDate posledniDen;      // invalid: today
    quint32 semeno = 2004;
};

struct Souhrn
{
    qint64 penezenka = 0;
    qint64 pohyby = 0; // movements of both accounts
    qint64 knihaJizd = 0;
    qint64 zaruky = 0;
    qint64 odecty = 0;
    qint64 bajtu = 0; // bytes of every table written
};

// Makes the application folder's Data (with the templates) and KV2004.ini.
// Refuses a folder that already holds Data or KV2004.ini: nothing is ever
// written over a household's own records.
bool vytvor(const QString& slozka, const Volby& volby, Souhrn* souhrn, DataError* error);

} // namespace Domacnost
