/*
 * Constructing a Slozka writes real tables into a temporary folder and then puts a data module
 * over them. Tests change the tables through the logic they exercise and read the files back as
 * lines of fields joined by "|". Each Slozka has a folder of its own, so tests do not see one
 * another's data.
 */
#pragma once

// A data folder for the account tests: the installation's empty tables with
// the template, the account 123456/0800 at "Banka" with its movement table,
// the car 1A2 3456 with its logbook, and readers of the tables.
#include "Dataset.h"
#include "Katalog.h"
#include "TDataModule1.h"
#include "TestTabulky.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace TestUctu {

using TestTabulky::obsah;
using TestTabulky::zapis;

inline const QString kUcet = QStringLiteral("123456/0800");
// Must stay kUcet without its slash, the name the register derives for the account's table.
inline const QString kSouborUctu = QStringLiteral("1234560800.dbf");
inline const QString kAuto = QStringLiteral("1A2 3456");
inline const QString kKniha = QStringLiteral("1A2 3456.dbf");

// The order here is the order in a line: "1.2.2004|80|Nájem" is DATUM, CASTKA, POPIS.
inline const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};
inline const QList<QByteArray> kJizda{"DATUM", "DATUM_DO", "CENA", "POPIS", "OSTATNI", "OSTATNI_C"};
inline const QList<QByteArray> kZaznam{"DATUM", "CASTKA", "POPIS", "OSOBA", "POZNAMKA"};

struct Slozka
{
    // A failed QVERIFY leaves the constructor, so modul is created only after the tables are
    // written.
    Slozka()
    {
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = Katalog::slozkaDat(app.path());
        QVERIFY(zapis(data, Cile::kUcty, Cile::poleUcty(), {"CISLO", "BANKA", "MAJITEL"},
                      {kUcet + QStringLiteral("|Banka|Jana")}));
        QVERIFY(zapis(data, Cile::kAuta, Cile::poleAut(), {"SPZ"}, {kAuto}));
        QVERIFY(DbfTable::create(data + u'/' + kSouborUctu, Cile::poleUctu(), &e));
        QVERIFY(DbfTable::create(data + u'/' + kKniha, Cile::poleKnihyJizd(), &e));
        modul = std::make_unique<TDataModule1>(data);
        modul->pridej(QStringLiteral("U"));
        modul->pridej(QStringLiteral("U1"));
    }
    QStringList pohyby() const { return obsah(data, kSouborUctu, kPohyb); }
    QStringList jizdy() const { return obsah(data, kKniha, kJizda); }
    QStringList penezenka() const { return obsah(data, Penezenka::kSoubor, kZaznam); }
    bool pridejPohyby(const QStringList& radky) const
    {
        return zapis(data, kSouborUctu, Cile::poleUctu(), kPohyb, radky);
    }

    // Declared first and so destroyed last: modul is gone before the folder is removed.
    QTemporaryDir app;
    QString data;
    std::unique_ptr<TDataModule1> modul;
};

} // namespace TestUctu
