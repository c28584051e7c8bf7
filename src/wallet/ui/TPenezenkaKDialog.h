#pragma once

#include "PenezenkaLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The filter of the wallet: date (year, date or range), amount against a
// value, description and person. The lists offer the values of every entry
// whatever filter the page shows. "Zpět" and Esc leave the page's filter
// as it was.
class TPenezenkaKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaKDialog(QWidget* parent = nullptr);
    // Fills the three lists from p1, resets every choice and shows.
    void otevri(Dataset* p, Dataset* p1) override;

    Penezenka::Kriteria kriteria() const;

    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleCastky() const { return m_podleCastky; }
    QCheckBox* podleTextu() const { return m_podleTextu; }
    QCheckBox* podleOsoby() const { return m_podleOsoby; }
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
    QComboBox* castka() const { return m_castka; }
    QComboBox* text() const { return m_text; }
    QComboBox* osoba() const { return m_osoba; }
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
    QCheckBox* m_podleCastky;
    QGroupBox* m_skupinaCastky;
    QRadioButton* m_vetsi;
    QRadioButton* m_rovno;
    QRadioButton* m_mensi;
    QComboBox* m_castka;
    QCheckBox* m_podleTextu;
    QGroupBox* m_skupinaTextu;
    QComboBox* m_text;
    QCheckBox* m_podleOsoby;
    QGroupBox* m_skupinaOsoby;
    QComboBox* m_osoba;
    QPushButton* m_vybrat;
};
