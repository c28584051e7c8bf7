#pragma once

#include "Obdobi.h"

#include <QWidget>

class DatumEdit;
class ObdobiSkupina;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The period choice of the account, wallet and car print options: the tick
// box "Vybrat specifické datum" with its hint, and below it the date
// criterion's group, usable only while the box is ticked.
class ObdobiVolba : public QWidget
{
    Q_OBJECT
public:
    explicit ObdobiVolba(QWidget* parent = nullptr);

    Kriterium::Obdobi obdobi() const; // what the controls say right now
    // As every showing starts: the box unticked, the three dates empty; the
    // year list keeps its text and the chosen option stays.
    void vynuluj();

    QCheckBox* vybrat() const { return m_vybrat; }
    ObdobiSkupina* skupina() const { return m_skupina; }
    QRadioButton* volbaRok() const;
    QRadioButton* volbaDatum() const;
    QRadioButton* volbaRozmezi() const;
    QComboBox* rok() const;
    DatumEdit* datum() const;
    DatumEdit* od() const;
    DatumEdit* do_() const;

Q_SIGNALS:
    void zmeneno(); // any control changed

private:
    QCheckBox* m_vybrat;
    ObdobiSkupina* m_skupina;
};
