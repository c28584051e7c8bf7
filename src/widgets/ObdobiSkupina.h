#pragma once

#include "Obdobi.h"

#include <QGroupBox>

class DatumEdit;
class QComboBox;
class QRadioButton;

// The date criterion's group of the filter dialogs and the print options:
// "Vybrat rok" with the year list (digits only), "Vybrat datum" with a date
// field, "Vybrat rozmezí" with "od" and "do". The owner's tick box enables
// it and says whether the criterion applies.
class ObdobiSkupina : public QGroupBox
{
    Q_OBJECT
public:
    // The year list offers prvniRok..posledniRok; birth years reach further back.
    explicit ObdobiSkupina(QWidget* parent = nullptr, int prvniRok = Kriterium::kPrvniRok,
                           int posledniRok = Kriterium::kPosledniRok);

    // The choice the controls show; vybrano stays false for the owner to set.
    Kriterium::Obdobi obdobi() const;
    Kriterium::Obdobi::Volba volba() const;
    // Writes the choice into a filter's criteria, the texts as typed; the
    // tick box is the owner's.
    void zapis(Kriterium::ObdobiTexty& texty) const;
    // "Vybrat rok" chosen, the year list and the three dates empty.
    void vynuluj();
    // The three dates empty; the year and the chosen option stay.
    void vymazDatumy();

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
    QRadioButton* m_volbaRok;
    QRadioButton* m_volbaDatum;
    QRadioButton* m_volbaRozmezi;
    QComboBox* m_rok;
    DatumEdit* m_datum;
    DatumEdit* m_od;
    DatumEdit* m_do;
};
