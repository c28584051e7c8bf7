#pragma once

#include "PenezenkaLogika.h"
#include "ZaznamDialog.h"

#include "ObdobiSkupina.h"
#include "PorovnaniSkupina.h"
#include "TextSkupina.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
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
    ObdobiSkupina* skupinaData() const { return m_skupinaData; }
    PorovnaniSkupina* skupinaCastky() const { return m_skupinaCastky; }
    QRadioButton* volbaRok() const { return m_skupinaData->volbaRok(); }
    QRadioButton* volbaDen() const { return m_skupinaData->volbaDatum(); }
    QRadioButton* volbaRozmezi() const { return m_skupinaData->volbaRozmezi(); }
    QComboBox* rok() const { return m_skupinaData->rok(); }
    DatumEdit* den() const { return m_skupinaData->datum(); }
    DatumEdit* od() const { return m_skupinaData->od(); }
    DatumEdit* do_() const { return m_skupinaData->do_(); }
    QRadioButton* vetsi() const { return m_skupinaCastky->vetsi(); }
    QRadioButton* rovno() const { return m_skupinaCastky->rovno(); }
    QRadioButton* mensi() const { return m_skupinaCastky->mensi(); }
    QComboBox* castka() const { return m_skupinaCastky->castka(); }
    QComboBox* text() const { return m_text; }
    QComboBox* osoba() const { return m_osoba; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    ObdobiSkupina* m_skupinaData;
    QCheckBox* m_podleCastky;
    PorovnaniSkupina* m_skupinaCastky;
    QCheckBox* m_podleTextu;
    TextSkupina* m_skupinaTextu;
    QComboBox* m_text;
    QCheckBox* m_podleOsoby;
    TextSkupina* m_skupinaOsoby;
    QComboBox* m_osoba;
    QPushButton* m_vybrat;
};
