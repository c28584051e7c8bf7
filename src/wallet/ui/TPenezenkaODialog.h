#pragma once

#include "PenezenkaLogika.h"
#include "ZaznamDialog.h"

class PenezenkaPropojeni;
class QLineEdit;
class QPushButton;

// Deleting a wallet entry, from the page or from the home page, with its
// mirrors when the links are ticked. Every ticked target is looked up
// before anything is deleted: a missing one is reported, the dialog closes
// and the entry and all its mirrors stay.
class TPenezenkaODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaODialog(QWidget* parent = nullptr);
    void otevri(Dataset* p, Puvod puvod) override;

    QLineEdit* datum() const { return m_pole[0]; }
    QLineEdit* castka() const { return m_pole[1]; }
    QLineEdit* popis() const { return m_pole[2]; }
    QLineEdit* osoba() const { return m_pole[3]; }
    QLineEdit* poznamka() const { return m_pole[4]; }
    PenezenkaPropojeni* propojeni() const { return m_propojeni; }
    QPushButton* odstranit() const { return m_odstranit; }
    Puvod puvod() const { return m_puvod; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    QLineEdit* m_pole[5];
    PenezenkaPropojeni* m_propojeni;
    QPushButton* m_odstranit;
    Dataset* m_p = nullptr;
    Puvod m_puvod = Puvod::Stranka;
    Penezenka::Zaznam m_zaznam;
};
