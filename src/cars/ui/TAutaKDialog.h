#pragma once

#include "AutaLogika.h"
#include "ZaznamDialog.h"

class ObdobiSkupina;
class QCheckBox;
class QComboBox;
class QPushButton;
class TextSkupina;

// "Výběr záznamu" of the logbook: the start date of the trip (year, date
// or range), the description and the driver, each compared as a whole
// value. The lists offer the values of every entry of the car.
class TAutaKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TAutaKDialog(QWidget* parent = nullptr);
    // Fills the two lists from a1, resets every choice and shows.
    void otevri(Dataset* a, Dataset* a1) override;

    Auta::Kriteria kriteria() const;
    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleTextu() const { return m_podleTextu; }
    QCheckBox* podleRidice() const { return m_podleRidice; }
    ObdobiSkupina* skupinaData() const { return m_skupinaData; }
    QComboBox* text() const { return m_text; }
    QComboBox* ridic() const { return m_ridic; }
    QPushButton* vybrat() const { return m_vybrat; }

private:
    void aktualizuj();
    void vyber();

    QCheckBox* m_podleData;
    ObdobiSkupina* m_skupinaData;
    QCheckBox* m_podleTextu;
    TextSkupina* m_skupinaTextu;
    QComboBox* m_text;
    QCheckBox* m_podleRidice;
    TextSkupina* m_skupinaRidice;
    QComboBox* m_ridic;
    QPushButton* m_vybrat;
};
