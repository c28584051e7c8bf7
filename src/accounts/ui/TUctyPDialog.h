#pragma once

#include "ZaznamDialog.h"

class QLabel;
class QLineEdit;

// Details of the home list's current account with its balance
// ("Podrobnosti vybraného účtu").
class TUctyPDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyPDialog(QWidget* parent = nullptr);
    // Reads the account's movement table for the balance and shows; a table
    // that cannot be read is reported and nothing opens.
    void otevri(Dataset* registr, Puvod puvod) override;

    QLineEdit* cislo() const { return m_pole[0]; }
    QLineEdit* banka() const { return m_pole[1]; }
    QLineEdit* majitel() const { return m_pole[2]; }
    QLabel* zustatek() const { return m_zustatek; }

private:
    QLineEdit* m_pole[3];
    QLabel* m_zustatek;
};
