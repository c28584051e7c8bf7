#pragma once

#include "Castka.h"

#include <QDate>
#include <QString>

// The values of the n-th record the writer appends, so the test can tell a
// whole record from a torn or shifted one. The note fills its whole field.
struct CrashZaznam
{
    QDate datum;
    QString popis;
    Castka castka;
    QString osoba;
    QString poznamka;

    static CrashZaznam cislo(int n);
};
