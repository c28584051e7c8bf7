#pragma once

#include "EnergieLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The filter of the meter readings: date of reading (year, date or range),
// meter state against a value, and kind. "Zpět" and Esc leave the page's
// filter as it was.
class TEnergieKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TEnergieKDialog(QWidget* parent = nullptr);
    // Fills the meter state and kind lists from e1 (opened and closed again),
    // resets the choices but the operator and shows the dialog.
    void otevri(Dataset* e, Dataset* e1) override;

    Energie::Kriteria kriteria() const;

    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleSpotreby() const { return m_podleSpotreby; }
    QCheckBox* podleEnergie() const { return m_podleEnergie; }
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
    QComboBox* spotreba() const { return m_spotreba; }
    QComboBox* druh() const { return m_druh; }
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
    QCheckBox* m_podleSpotreby;
    QGroupBox* m_skupinaSpotreby;
    QRadioButton* m_vetsi;
    QRadioButton* m_rovno;
    QRadioButton* m_mensi;
    QComboBox* m_spotreba;
    QCheckBox* m_podleEnergie;
    QGroupBox* m_skupinaEnergie;
    QComboBox* m_druh;
    QPushButton* m_vybrat;
};
