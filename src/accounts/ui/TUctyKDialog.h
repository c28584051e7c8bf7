#pragma once

#include "UctyLogika.h"
#include "ZaznamDialog.h"

class ObdobiSkupina;
class PorovnaniSkupina;
class TextSkupina;
class QCheckBox;
class QComboBox;
class QPushButton;

// The movement filter ("Výběr záznamu"): date (year, date or range), amount
// against a value and description, all ticked ones at once. The lists offer
// the values of every movement whatever filter the page shows; "Zpět" and
// Esc leave the page's filter as it was.
class TUctyKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TUctyKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Dataset* u1) override;

    Ucty::Kriteria kriteria() const;
    QCheckBox* podleData() const { return m_podleData; }
    QCheckBox* podleCastky() const { return m_podleCastky; }
    QCheckBox* podleTextu() const { return m_podleTextu; }
    ObdobiSkupina* skupinaData() const { return m_skupinaData; }
    PorovnaniSkupina* skupinaCastky() const { return m_skupinaCastky; }
    QComboBox* text() const;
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
    QPushButton* m_vybrat;
};
