#pragma once

#include "BublinaOkno.h"

class QLabel;

// The tips balloon: one tip at a time, "Předchozí" and "Další" go round the
// list, "Zavřít" closes it.
class TipyBublina : public BublinaOkno
{
    Q_OBJECT
public:
    explicit TipyBublina(QWidget* parent = nullptr);

    // Shows the first tip.
    void zacni();
    int tip() const { return m_tip; }
    QString text() const;

public Q_SLOTS:
    void dalsi();
    void predchozi();

Q_SIGNALS:
    void tipZmenen(int tip);

private:
    void ukazTip(int tip);

    QStringList m_tipy;
    int m_tip = 0;
    QLabel* m_cislo;
    QLabel* m_text;
};
