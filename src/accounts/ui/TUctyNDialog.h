#pragma once

#include "Sluzby.h"
#include "ZaznamDialog.h"

class QLineEdit;
class QPushButton;

// Adding an account to the register ("Přidání účtu"), on the home list's
// new record. "Přidat" copies the movement table's template and posts the
// record; a number that names no plain file is refused before anything is
// stored, and a table of that name that exists already is shared, not
// overwritten.
class TUctyNDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills "Majitel účtu".
    explicit TUctyNDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    // Starts a new record on the register's dataset and shows.
    void otevri(Dataset* registr, Puvod puvod) override;

    QLineEdit* cislo() const { return m_cislo; }
    QLineEdit* banka() const { return m_banka; }
    QLineEdit* majitel() const { return m_majitel; }
    QPushButton* vyberMajitele() const { return m_vyber; }
    QPushButton* pridat() const { return m_pridat; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void pridej();

    const Sluzby& m_sluzby;
    QLineEdit* m_cislo;
    QLineEdit* m_banka;
    QLineEdit* m_majitel;
    QPushButton* m_vyber;
    QPushButton* m_pridat;
    Dataset* m_registr = nullptr;
};
