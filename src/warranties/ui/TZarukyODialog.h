/*
 * Declares the delete dialog: otevri loads the record and remembers its dataset, and the private
 * odstran works on that dataset when the button is clicked.
 */
#pragma once

#include "ZarukyLogika.h"
#include "ZaznamDialog.h"

class QLineEdit;
class QPushButton;

// Deleting a warranty: every value of the record read-only with the add
// dialog's labels, and the question before anything is deleted.
class TZarukyODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TZarukyODialog(QWidget* parent = nullptr);
    void otevri(Dataset* z, Puvod puvod) override;

    QPushButton* odstranit() const { return m_odstranit; }
    QLineEdit* datum() const { return m_datum; }
    QLineEdit* zaruka() const { return m_zaruka; }
    QLineEdit* nazev() const { return m_nazev; }
    QLineEdit* cena() const { return m_cena; }
    QLineEdit* ulozeni() const { return m_ulozeni; }
    QLineEdit* opravaPopis(int n) const { return m_opravaPopis[n - 1]; } // n = 1..5
    // Numbered from 1 like opravaPopis and not range-checked: opravaCena(1) reads m_opravaCena[0].
    QLineEdit* opravaCena(int n) const { return m_opravaCena[n - 1]; }

    static inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Closes the dialog only when the removal succeeded or the table was empty.
    void odstran();

    QLineEdit* m_datum;
    QLineEdit* m_zaruka;
    QLineEdit* m_nazev;
    QLineEdit* m_cena;
    QLineEdit* m_ulozeni;
    QLineEdit* m_opravaPopis[Zaruky::kOprav];
    QLineEdit* m_opravaCena[Zaruky::kOprav];
    QPushButton* m_odstranit;
    // Set by otevri and not owned; while it is null, odstran does nothing.
    Dataset* m_z = nullptr;
};
