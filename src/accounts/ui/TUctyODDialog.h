#pragma once

#include "ZaznamDialog.h"

class QLineEdit;
class QPushButton;

// Removing an account ("Odstranění záznamu") with its movement table, from
// the home list. A table another account of the register also names stays.
class TUctyODDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyODDialog(QWidget* parent = nullptr);
    void otevri(Dataset* registr, Puvod puvod) override;

    QLineEdit* cislo() const { return m_pole[0]; }
    QLineEdit* banka() const { return m_pole[1]; }
    QLineEdit* majitel() const { return m_pole[2]; }
    QPushButton* odstranit() const { return m_odstranit; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    QLineEdit* m_pole[3];
    QPushButton* m_odstranit;
    Dataset* m_registr = nullptr;
};
