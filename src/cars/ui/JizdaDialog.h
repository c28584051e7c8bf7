#pragma once

#include "AutaLogika.h"
#include "Sluzby.h"
#include "ZaznamDialog.h"

class DatumEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the add and edit dialogs of the logbook share: the entry's fields
// under the "Automobil" title, the driver from the person picker, the links
// to the wallet and an account, "Nastavit jako počáteční stav", and the
// action button enabled while the date and the description hold text.
// Enter confirms like the button while it is enabled; the edit dialog
// tells the two apart.
class JizdaDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    DatumEdit* datum() const { return m_datum; }
    DatumEdit* datumDo() const { return m_datumDo; }
    QComboBox* popis() const { return m_popis; }
    QLineEdit* tachometr() const { return m_tachometr; }
    QLineEdit* osoba() const { return m_osoba; }
    QLineEdit* cas() const { return m_cas; }
    QLineEdit* casDo() const { return m_casDo; }
    QLineEdit* tankovani() const { return m_tankovani; }
    QLineEdit* cena() const { return m_cena; }
    QComboBox* ostatni() const { return m_ostatni; }
    QLineEdit* ostatniC() const { return m_ostatniC; }
    QCheckBox* penezenka() const { return m_penezenka; }
    QCheckBox* ucet() const { return m_ucet; }
    QComboBox* cisloUctu() const { return m_cisloUctu; }
    QRadioButton* ano() const { return m_ano; }
    QRadioButton* ne() const { return m_ne; }
    QPushButton* akce() const { return m_akce; }

    Auta::Zaznam zaznam() const;
    // The links and the car of this confirmation.
    Auta::Potvrzeni potvrzeni() const;

protected:
    JizdaDialog(const Sluzby& sluzby, const QString& titulek, const QString& akce, QWidget* parent);
    // Fills the lists and the form, binds the dataset and shows. False when
    // a table could not be read (the error is shown, nothing opens).
    bool zobraz(Dataset* a, const Auta::Zaznam& z);
    // The confirmation: by the button or by Enter.
    virtual void potvrd(Auta::Cesta cesta) = 0;
    // Shows what a confirmation came to; closes the dialog when all is done.
    void vysledek(Auta::Krok krok, const DataError& chyba, const QString& chybiUcet);
    Dataset* dataset() const { return m_a; }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void enter();

    const Sluzby& m_sluzby;
    DatumEdit* m_datum;
    DatumEdit* m_datumDo;
    QComboBox* m_popis;
    QLineEdit* m_tachometr;
    QLineEdit* m_osoba;
    QPushButton* m_vyberOsoby;
    QLineEdit* m_cas;
    QLineEdit* m_casDo;
    QLineEdit* m_tankovani;
    QLineEdit* m_cena;
    QComboBox* m_ostatni;
    QLineEdit* m_ostatniC;
    QCheckBox* m_penezenka;
    QCheckBox* m_ucet;
    QComboBox* m_cisloUctu;
    QRadioButton* m_ano;
    QRadioButton* m_ne;
    QPushButton* m_akce;
    Dataset* m_a = nullptr;
};
