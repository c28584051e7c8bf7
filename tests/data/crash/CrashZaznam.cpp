/*
 * Derives every field of a record from its number alone, so the writer and the checking test get
 * equal values without exchanging them.
 */
#include "CrashZaznam.h"

CrashZaznam CrashZaznam::cislo(int n)
{
    static const QString osoby[] = {QStringLiteral("Jana Nováková"), QStringLiteral("Čeněk Novák"),
                                    QStringLiteral("Žofie Dvořáková")};
    QString poznamka;
    while (poznamka.size() < 200)
        poznamka += QString::number(n) + QStringLiteral("ěš");
    // For n = 1 each round adds 3 characters, ending at 201, hence the cut.
    poznamka.truncate(200);
    return {QDate(2000, 1, 1).addDays(n % 7000), QStringLiteral("Záznam č. %1 – příliš žluťoučký kůň").arg(n),
            // cents from -300,00 to 699,99
            Castka::zDesetitisicin(((qint64(n) * 37) % 100000 - 30000) * 100), osoby[n % 3], poznamka};
}
