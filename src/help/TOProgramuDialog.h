#pragma once

#include "KvDialog.h"

class QPushButton;
class QWidget;

// The about window: the program and its maker in a frame, and on
// "Poděkování" the people the authors thank. Stays above the other windows,
// in the middle of the screen.
class TOProgramuDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TOProgramuDialog(QWidget* parent = nullptr);

    QWidget* podekovani() const { return m_podekovani; }
    QPushButton* tlacitkoPodekovani() const { return m_tlacitko; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_podekovani;
    QPushButton* m_tlacitko;
    QPushButton* m_zpet;
};
