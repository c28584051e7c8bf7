#pragma once

#include "Okna.h"

#include <QWidget>

// For tests: a main window that is only a plain widget, for module windows
// tested without the shell. It keeps the user name and counts how often the
// home counts were asked to refresh.
class ZkusebniHlavniOkno : public HlavniOkno
{
public:
    QWidget* okno() override { return &m_okno; }
    QString uzivatel() const override { return jmeno; }
    void nastavUzivatele(const QString& j) override { jmeno = j; }
    void ukazUvod() override {}
    void ukazStranku(StrankaId) override {}
    void ukazManual(StrankaId) override {}
    void obnovPocty() override { ++pocty; }
    int animaceSkupin() const override { return 0; }

    QString jmeno = QStringLiteral("administrátor");
    int pocty = 0; // how often the home counts were refreshed

private:
    QWidget m_okno;
};
