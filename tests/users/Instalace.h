#pragma once

// A throw-away installation for the users tests: a data folder with a users
// table filled straight through the table layer, and a settings file of its
// own, so the tests never touch the real ones.

#include "Dataset.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Odezva.h"

#include <QDir>
#include <QPair>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// HESLO texts under the default passphrase "MR 6817", from odpovedi_sifry.py.
inline const QString kKvelbor = QStringLiteral("Pdzq0mCBWg=="); // "kvelbor"
inline const QString kAbc = QStringLiteral("N3EW");             // "abc"
inline const QString kPoskozene = QStringLiteral("Pdzq0mCBWg="); // 11 characters: cannot be deciphered

class Instalace
{
public:
    // users: name and stored HESLO, in the order they are written.
    explicit Instalace(const QList<QPair<QString, QString>>& uzivatele)
    {
        QVERIFY(m_dir.isValid());
        Nastaveni::useFile(m_dir.filePath(QStringLiteral("KV2004.ini")));
        QVERIFY(QDir().mkpath(slozkaDat()));
        DataError e;
        QVERIFY2(DbfTable::create(QDir(slozkaDat()).filePath(Katalog::kUzivatele), Katalog::poleUzivatelu(), &e),
                 qPrintable(e.message));
        tabulka.setFolder(slozkaDat());
        QVERIFY2(tabulka.open(&e), qPrintable(e.message));
        for (const auto& [jmeno, heslo] : uzivatele) {
            QVERIFY(tabulka.append(&e));
            QVERIFY(tabulka.setValue("UZIVATEL", jmeno, &e));
            QVERIFY(tabulka.setValue("HESLO", heslo, &e));
            QVERIFY2(tabulka.post(&e), qPrintable(e.message));
        }
    }

    QString slozka() const { return m_dir.path(); }
    QString slozkaDat() const { return Katalog::slozkaDat(m_dir.path()); }

    void nastav(const QString& klic, const QString& hodnota)
    {
        QVERIFY(Nastaveni::zapisText(QStringLiteral("Nastaveni"), klic, hodnota));
    }

    // Every record as name and HESLO, in stored order, read by a dataset of its own.
    QList<QPair<QString, QString>> obsah() const
    {
        Dataset d(QStringLiteral("kontrola"), Katalog::kUzivatele);
        d.setFolder(slozkaDat());
        QList<QPair<QString, QString>> out;
        if (!d.open())
            return out;
        for (int i = 0; i < d.recordCount(); ++i) {
            d.moveTo(i);
            out.append({d.text("UZIVATEL"), d.text("HESLO")});
        }
        return out;
    }

    // The stored HESLO of one user; nothing when there is no such user.
    std::optional<QString> heslo(const QString& jmeno) const
    {
        for (const auto& [j, h] : obsah())
            if (j == jmeno)
                return h;
        return std::nullopt;
    }

    Dataset tabulka{QStringLiteral("Table1"), Katalog::kUzivatele};

private:
    QTemporaryDir m_dir;
};

// The usual household: the administrator, a member with a password, one
// without, and one whose stored text is damaged.
inline QList<QPair<QString, QString>> domacnost()
{
    return {{QStringLiteral("administrátor"), kKvelbor},
            {QStringLiteral("Jana"), kAbc},
            {QStringLiteral("Petr"), QString()},
            {QStringLiteral("Poškozený"), kPoskozene}};
}

// An outcome as one line, so a table row can state all of it:
// "Výstraha/chyba: <text> | vymazat: Heslo | fokus: Heslo", "hotovo jako Jana", "chyba: <text>".
inline QString popis(const Odezva& o)
{
    static const char* const pole[] = {"Zadne", "Jmeno", "Heslo", "StareHeslo", "NoveHeslo", "Potvrzeni"};
    static const char* const druhy[] = {"informace", "chyba", "dotaz"};
    QStringList casti;
    if (o.hotovo)
        casti << (o.uzivatel.isEmpty() ? QStringLiteral("hotovo") : QStringLiteral("hotovo jako ") + o.uzivatel);
    if (!o.chyba.isEmpty())
        casti << QStringLiteral("chyba: ") + o.chyba;
    if (o.zprava)
        casti << o.zprava->animace + QLatin1Char('/') + QLatin1String(druhy[int(o.zprava->druh)])
                     + QStringLiteral(": ") + o.zprava->text;
    if (!o.vymazat.isEmpty()) {
        QStringList v;
        for (Pole p : o.vymazat)
            v << QLatin1String(pole[int(p)]);
        casti << QStringLiteral("vymazat: ") + v.join(QLatin1Char(' '));
    }
    if (o.fokus != Pole::Zadne)
        casti << QStringLiteral("fokus: ") + QLatin1String(pole[int(o.fokus)]);
    return casti.join(QStringLiteral(" | "));
}
