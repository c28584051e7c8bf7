#pragma once

#include "ZaznamDialog.h"

class QLabel;
class QLineEdit;

// Read-only details of a wallet entry, opened from the home page, with the
// cash balance computed afresh.
class TPenezenkaPDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaPDialog(QWidget* parent = nullptr);
    void otevri(Dataset* p, Puvod puvod) override;

    QLabel* hotovost() const { return m_hotovost; }
    QLineEdit* pole(int i) const { return m_pole[i]; } // date, amount, description, detail, person

private:
    QLabel* m_hotovost;
    QLineEdit* m_pole[5];
};
