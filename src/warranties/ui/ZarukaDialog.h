#pragma once

#include "ZarukyLogika.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// What the add and edit dialogs of the warranties share: the warranty's
// fields under the "Záruky" title with the five repair rows, the action
// button enabled while purchase date, description and end of warranty hold
// text (Enter presses it then), "Zpět" and Esc close without saving. The
// action checks the values first: a field that is no date or no number is
// named in a message and nothing is posted.
class ZarukaDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    DatumEdit* datum() const { return m_datum; }
    DatumEdit* zaruka() const { return m_zaruka; }
    QComboBox* nazev() const { return m_nazev; }
    QLineEdit* cena() const { return m_cena; }
    QComboBox* ulozeni() const { return m_ulozeni; }
    QLineEdit* opravaPopis(int n) const { return m_opravaPopis[n - 1]; } // n = 1..5
    QLineEdit* opravaCena(int n) const { return m_opravaCena[n - 1]; }
    QPushButton* akce() const { return m_akce; }

    Zaruky::Zaznam zaznam() const;

protected:
    ZarukaDialog(const QString& titulek, const QString& akce, QWidget* parent);
    // Fills the description and place lists from Z1 and returns false (the
    // error shown) when the table fails; the record itself is not touched.
    bool naplnSeznamy();
    // Fills the form, binds the dataset and shows the dialog with the focus
    // on "Pořízení".
    void zobraz(Dataset* z, const Zaruky::Zaznam& zaznam);
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void proved();

    DatumEdit* m_datum;
    DatumEdit* m_zaruka;
    QComboBox* m_nazev;
    QLineEdit* m_cena;
    QComboBox* m_ulozeni;
    QLineEdit* m_opravaPopis[Zaruky::kOprav];
    QLineEdit* m_opravaCena[Zaruky::kOprav];
    QPushButton* m_akce;
    QStringList m_nazvy, m_mista; // the lists as last read
    Dataset* m_z = nullptr;
};
