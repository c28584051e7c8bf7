#pragma once

#include "ZaznamDialog.h"

class QLabel;

// "Podrobnosti vybraného automobilu": plate, name, last trip and the total
// of kilometres of the car chosen in the home page's list. No buttons; Esc
// closes it.
class TAutaPDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TAutaPDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;

    QString text(const QString& jmeno) const; // "spz", "nazev", "posledniJizda", "celkemKm"

private:
    QLabel* m_spz;
    QLabel* m_nazev;
    QLabel* m_posledni;
    QLabel* m_celkem;
};
