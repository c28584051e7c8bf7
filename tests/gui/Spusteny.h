#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "Katalog.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Splash.h"
#include "Spusteni.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"

// A program started in a temporary application folder, ended again when
// the object goes. Several may follow each other in one test process.
class Spusteny
{
public:
    // ini: lines of KV2004.ini written before the start; empty: no file.
    explicit Spusteny(const QString& appFolder, const QByteArray& ini = {},
                      const Spusteni::Pozorovatel& pozorovatel = {})
    {
        if (!ini.isEmpty()) {
            QFile f(appFolder + QStringLiteral("/KV2004.ini"));
            if (f.open(QIODevice::WriteOnly))
                f.write(ini);
        }
        splash = new Splash;
        start = Spusteni::spust(appFolder, *splash, pozorovatel);
    }
    // An installation: the data in one folder, the shipped files in another.
    explicit Spusteny(const Umisteni& umisteni)
    {
        splash = new Splash;
        start = Spusteni::spust(umisteni, *splash);
    }
    ~Spusteny()
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : Okna::vsechna()) {
            if (!w->parentWidget())
                okna.append(w);
        }
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        delete splash.data();
        Okna::vyprazdni();
    }
    Spusteny(const Spusteny&) = delete;
    Spusteny& operator=(const Spusteny&) = delete;

    THlavniDialog* hlavni() const { return start.hlavni; }
    TDataModule1* data() const { return start.data.get(); }

    QPointer<Splash> splash;
    Spusteni::Vysledek start;
};
