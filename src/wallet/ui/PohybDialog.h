#pragma once

#include "PenezenkaLogika.h"
#include "Sluzby.h"
#include "ZaznamDialog.h"

class DatumEdit;
class PenezenkaPropojeni;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the add and edit dialogs of the wallet share: the entry's fields
// under the "Peněženka" title, the amount with its sign indicator, the
// person picker, the links, and the action button enabled while the date
// holds text and the amount is a number CASTKA can hold (Enter presses it
// then). The action writes the entry and its mirrors in one operation
// (Spoje::proved): on adding, a missing target is reported, the entry is
// saved alone and the dialog stays open, so the next confirmation writes
// each mirror once; on editing, it saves nothing and keeps what was typed.
class PohybDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    DatumEdit* datum() const { return m_datum; }
    QLineEdit* castka() const { return m_castka; }
    QLabel* znamenko() const { return m_znamenko; }
    QComboBox* popis() const { return m_popis; }
    QLineEdit* poznamka() const { return m_poznamka; }
    QLineEdit* osoba() const { return m_osoba; }
    QPushButton* vyberOsoby() const { return m_vyberOsoby; }
    PenezenkaPropojeni* propojeni() const { return m_propojeni; }
    QPushButton* akce() const { return m_akce; }
    Puvod puvod() const { return m_puvod; }

    Penezenka::Zaznam zaznam() const;

protected:
    PohybDialog(const Sluzby& sluzby, const QString& titulek, const QString& akce, QWidget* parent);
    // Fills the form and the lists, binds the dataset and shows. False when
    // a table could not be read (the error is shown, nothing opens).
    bool zobraz(Dataset* p, Puvod puvod, const Penezenka::Zaznam& z);
    virtual Spoje::Operace operace() const = 0;
    // The values the mirrors carry now (editing).
    virtual Penezenka::Zaznam stary() const { return {}; }
    Dataset* dataset() const { return m_p; }
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void proved();

    const Sluzby& m_sluzby;
    DatumEdit* m_datum;
    QLineEdit* m_castka;
    QLabel* m_znamenko;
    QComboBox* m_popis;
    QLineEdit* m_poznamka;
    QLineEdit* m_osoba;
    QPushButton* m_vyberOsoby;
    PenezenkaPropojeni* m_propojeni;
    QPushButton* m_akce;
    Dataset* m_p = nullptr;
    Puvod m_puvod = Puvod::Stranka;
};
