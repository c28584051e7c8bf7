#pragma once

#include "StrankaPopis.h"

#include <QFrame>

class QLabel;

// The narrow panel at the left of the main window that carries a module's
// manual topics. It opens on a module and its title bar button hides it.
class ManualPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ManualPanel(QWidget* parent = nullptr);

    void otevri(StrankaId modul);
    StrankaId modul() const { return m_modul; }

private:
    StrankaId m_modul = StrankaId::Rodina;
};
