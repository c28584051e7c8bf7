#pragma once

#include "UctyLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class UctyPropojeni;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the add and edit dialogs of a movement share: date, amount with its
// sign indicator, description, the links, and the action button enabled
// while the date holds text and the amount is neither empty nor "-" (Enter
// presses it then). The action writes the movement with its mirrors as one
// checked operation; after a missing car the dialog stays open.
class UctyPohybDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    DatumEdit* datum() const { return m_datum; }
    QLineEdit* castka() const { return m_castka; }
    QLabel* znamenko() const { return m_znamenko; }
    QComboBox* popis() const { return m_popis; }
    UctyPropojeni* propojeni() const { return m_propojeni; }
    QPushButton* akce() const { return m_akce; }

    // The chosen account's number, for the wallet mirrors' descriptions.
    void nastavUcet(const QString& cislo) { m_cislo = cislo; }
    Ucty::Pohyb pohyb() const;

protected:
    void hideEvent(QHideEvent* event) override;
    UctyPohybDialog(Spoje::Operace operace, const QString& titulek, const QString& akce, QWidget* parent);
    // Fills the form and the lists, binds the dataset and shows. False when
    // a table could not be read (the error is shown, nothing opens).
    bool zobraz(Dataset* u, const Ucty::Pohyb& p);
    // The values the mirrors carry now: none for a new movement.
    Ucty::Pohyb m_stary;
private:
    void aktualizuj();
    void proved();

    DatumEdit* m_datum;
    QLineEdit* m_castka;
    QLabel* m_znamenko;
    QComboBox* m_popis;
    UctyPropojeni* m_propojeni;
    QPushButton* m_akce;
    Spoje::Operace m_operace;
    Dataset* m_u = nullptr;
    QString m_cislo;
};
