#pragma once

#include "ZarukyLogika.h"
#include "ZaznamDialog.h"

#include "ObdobiSkupina.h"
#include "PorovnaniSkupina.h"
#include "TextSkupina.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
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
    ObdobiSkupina* skupinaData() const { return m_skupinaData; }
    PorovnaniSkupina* skupinaCeny() const { return m_skupinaCeny; }
    TextSkupina* skupinaTextu() const { return m_skupinaTextu; }
    QRadioButton* volbaRok() const { return m_skupinaData->volbaRok(); }
    QRadioButton* volbaDen() const { return m_skupinaData->volbaDatum(); }
    QRadioButton* volbaRozmezi() const { return m_skupinaData->volbaRozmezi(); }
    QComboBox* rok() const { return m_skupinaData->rok(); }
    DatumEdit* den() const { return m_skupinaData->datum(); }
    DatumEdit* od() const { return m_skupinaData->od(); }
    DatumEdit* do_() const { return m_skupinaData->do_(); }
    QRadioButton* vetsi() const { return m_skupinaCeny->vetsi(); }
    QRadioButton* rovno() const { return m_skupinaCeny->rovno(); }
    QRadioButton* mensi() const { return m_skupinaCeny->mensi(); }
    QComboBox* cena() const { return m_skupinaCeny->castka(); }
    QComboBox* text() const { return m_text; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    ObdobiSkupina* m_skupinaData;
    QCheckBox* m_podleCeny;
    PorovnaniSkupina* m_skupinaCeny;
    QCheckBox* m_podleTextu;
    TextSkupina* m_skupinaTextu;
    QComboBox* m_text;
    QPushButton* m_vybrat;
};
