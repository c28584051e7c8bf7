#pragma once

#include "EnergieLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// What the add and edit dialogs of the readings share: the reading's fields
// under the "Energie" title, the action button enabled while date, kind and
// meter state hold text (Enter presses it then), "Zpět" and Esc close
// without saving. The action checks the values first: a field that is no
// number or no date is named in a message and nothing is posted or spread.
class OdecetDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    DatumEdit* datum() const { return m_datum; }
    QComboBox* druh() const { return m_druh; }
    QLineEdit* spotreba() const { return m_spotreba; }
    QLineEdit* cena() const { return m_cena; }
    QLineEdit* pevna() const { return m_pevna; }
    QLineEdit* zaloha() const { return m_zaloha; }
    QPushButton* akce() const { return m_akce; }

    Energie::Odecet odecet() const;
    // Offers these kinds; the typed kind stays and nothing is copied.
    void nabidniDruhy(const QStringList& druhy);

protected:
    OdecetDialog(const QString& titulek, const QString& akce, QWidget* parent);
    // Fills the form without copying any price, binds the dataset and shows.
    void zobraz(Dataset* e, const Energie::Odecet& o, const QStringList& druhy);
    // The kind's text changed: the add dialog copies all three payments,
    // the edit dialog only the price.
    virtual void druhZmenen(const std::optional<Energie::Platby>& platby) = 0;
    Dataset* dataset() const { return m_e; }
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void proved();

    DatumEdit* m_datum;
    QComboBox* m_druh;
    QLineEdit* m_spotreba;
    QLineEdit* m_cena;
    QLineEdit* m_pevna;
    QLineEdit* m_zaloha;
    QPushButton* m_akce;
    Dataset* m_e = nullptr;
    bool m_plneni = false; // the form is being filled: no copying
};
