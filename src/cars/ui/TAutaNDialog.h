#pragma once

#include "ZaznamDialog.h"

class QLineEdit;
class QPushButton;

// Adding a car ("Přidání automobilu") from the home page: the register
// record and a logbook made from the template, through the register of
// tables. A plate that would name a file outside the data folder is refused
// before anything is stored.
class TAutaNDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TAutaNDialog(QWidget* parent = nullptr);
    // Starts a new record in the home page's car list and shows the form.
    void otevri(Dataset* dataset, Puvod puvod) override;

    QLineEdit* spz() const { return m_spz; }
    QLineEdit* nazev() const { return m_nazev; }
    QPushButton* akce() const { return m_akce; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void aktualizuj();
    void pridej();

    QLineEdit* m_spz;
    QLineEdit* m_nazev;
    QPushButton* m_akce;
    Dataset* m_auta = nullptr;
};
