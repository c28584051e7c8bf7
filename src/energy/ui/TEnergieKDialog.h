#pragma once

#include "EnergieLogika.h"
#include "ZaznamDialog.h"

#include "ObdobiSkupina.h"
#include "PorovnaniSkupina.h"
#include "TextSkupina.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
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
    ObdobiSkupina* skupinaData() const { return m_skupinaData; }
    PorovnaniSkupina* skupinaSpotreby() const { return m_skupinaSpotreby; }
    QRadioButton* volbaRok() const { return m_skupinaData->volbaRok(); }
    QRadioButton* volbaDen() const { return m_skupinaData->volbaDatum(); }
    QRadioButton* volbaRozmezi() const { return m_skupinaData->volbaRozmezi(); }
    QComboBox* rok() const { return m_skupinaData->rok(); }
    DatumEdit* den() const { return m_skupinaData->datum(); }
    DatumEdit* od() const { return m_skupinaData->od(); }
    DatumEdit* do_() const { return m_skupinaData->do_(); }
    QRadioButton* vetsi() const { return m_skupinaSpotreby->vetsi(); }
    QRadioButton* rovno() const { return m_skupinaSpotreby->rovno(); }
    QRadioButton* mensi() const { return m_skupinaSpotreby->mensi(); }
    QComboBox* spotreba() const { return m_skupinaSpotreby->castka(); }
    QComboBox* druh() const { return m_druh; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    ObdobiSkupina* m_skupinaData;
    QCheckBox* m_podleSpotreby;
    PorovnaniSkupina* m_skupinaSpotreby;
    QCheckBox* m_podleEnergie;
    TextSkupina* m_skupinaEnergie;
    QComboBox* m_druh;
    QPushButton* m_vybrat;
};
