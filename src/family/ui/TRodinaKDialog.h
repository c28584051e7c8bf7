#pragma once

#include "RodinaLogika.h"
#include "ZaznamDialog.h"

#include "ObdobiSkupina.h"

class DatumEdit;
class Dataset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The filter of the Family page: members born in a year, on a date or in a
// range, and for the administrator one chosen person. "Zpět" and Esc leave
// the page's filter as it was.
class TRodinaKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TRodinaKDialog(QWidget* parent = nullptr);

    // Fills the person list from the scan dataset r1 (opened and closed
    // again), resets every choice and shows the dialog for the logged-in
    // user; "Vybrat" hands the page the filter of the grid dataset r.
    void otevri(Dataset* r, Dataset* r1) override;

    // What the controls say right now.
    Rodina::Kriteria kriteria() const;

    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleOsoby() const { return m_podleOsoby; }
    QRadioButton* volbaRok() const { return m_skupinaData->volbaRok(); }
    QRadioButton* volbaDen() const { return m_skupinaData->volbaDatum(); }
    QRadioButton* volbaRozmezi() const { return m_skupinaData->volbaRozmezi(); }
    QComboBox* rok() const { return m_skupinaData->rok(); }
    DatumEdit* den() const { return m_skupinaData->datum(); }
    DatumEdit* od() const { return m_skupinaData->od(); }
    DatumEdit* do_() const { return m_skupinaData->do_(); }
    QComboBox* osoba() const { return m_osoba; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    ObdobiSkupina* m_skupinaData;
    QCheckBox* m_podleOsoby;
    QGroupBox* m_skupinaOsoby;
    QComboBox* m_osoba;
    QPushButton* m_vybrat;
    QPushButton* m_zpet;
    Dataset* m_r = nullptr;
    QString m_uzivatel;
};
