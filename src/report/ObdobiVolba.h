#pragma once

#include "Obdobi.h"

#include <QWidget>

class DatumEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The period part of the account, wallet and car print options: the tick
// box "Vybrat specifické datum" with its hint, and below it a group, usable
// only while the box is ticked, choosing one year, one date or a range.
class ObdobiVolba : public QWidget
{
    Q_OBJECT
public:
    explicit ObdobiVolba(QWidget* parent = nullptr);

    Sestava::Obdobi obdobi() const; // what the controls say right now
    // As every showing starts: the box unticked, the three dates empty; the
    // year list keeps its text and the chosen option stays.
    void vynuluj();

    QCheckBox* vybrat() const { return m_vybrat; }
    QRadioButton* volbaRok() const { return m_volbaRok; }
    QRadioButton* volbaDatum() const { return m_volbaDatum; }
    QRadioButton* volbaRozmezi() const { return m_volbaRozmezi; }
    QComboBox* rok() const { return m_rok; }
    DatumEdit* datum() const { return m_datum; }
    DatumEdit* od() const { return m_od; }
    DatumEdit* do_() const { return m_do; }

Q_SIGNALS:
    void zmeneno(); // any control changed

private:
    QCheckBox* m_vybrat;
    QGroupBox* m_skupina;
    QRadioButton* m_volbaRok;
    QRadioButton* m_volbaDatum;
    QRadioButton* m_volbaRozmezi;
    QComboBox* m_rok;
    DatumEdit* m_datum;
    DatumEdit* m_od;
    DatumEdit* m_do;
};
