#pragma once

#include "ZarukyLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The filter of the warranties: purchase date (year, date or range),
// purchase price against an amount, and description. "Zpět" and Esc leave
// the page's filter as it was.
class TZarukyKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TZarukyKDialog(QWidget* parent = nullptr);
    // Fills the amount and description lists from z1 (opened and closed
    // again), resets the choices but the operator and shows the dialog.
    void otevri(Dataset* z, Dataset* z1) override;

    Zaruky::Kriteria kriteria() const;

    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleCeny() const { return m_podleCeny; }
    QCheckBox* podleTextu() const { return m_podleTextu; }
    QGroupBox* skupinaData() const { return m_skupinaData; }
    QGroupBox* skupinaCeny() const { return m_skupinaCeny; }
    QGroupBox* skupinaTextu() const { return m_skupinaTextu; }
    QRadioButton* volbaRok() const { return m_volbaRok; }
    QRadioButton* volbaDen() const { return m_volbaDen; }
    QRadioButton* volbaRozmezi() const { return m_volbaRozmezi; }
    QComboBox* rok() const { return m_rok; }
    DatumEdit* den() const { return m_den; }
    DatumEdit* od() const { return m_od; }
    DatumEdit* do_() const { return m_do; }
    QRadioButton* vetsi() const { return m_vetsi; }
    QRadioButton* rovno() const { return m_rovno; }
    QRadioButton* mensi() const { return m_mensi; }
    QComboBox* cena() const { return m_cena; }
    QComboBox* text() const { return m_text; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    QGroupBox* m_skupinaData;
    QRadioButton* m_volbaRok;
    QRadioButton* m_volbaDen;
    QRadioButton* m_volbaRozmezi;
    QComboBox* m_rok;
    DatumEdit* m_den;
    DatumEdit* m_od;
    DatumEdit* m_do;
    QCheckBox* m_podleCeny;
    QGroupBox* m_skupinaCeny;
    QRadioButton* m_vetsi;
    QRadioButton* m_rovno;
    QRadioButton* m_mensi;
    QComboBox* m_cena;
    QCheckBox* m_podleTextu;
    QGroupBox* m_skupinaTextu;
    QComboBox* m_text;
    QPushButton* m_vybrat;
};
