#pragma once

#include "KvDialog.h"

#include <QDate>
#include <QPair>

#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;

// What the monthly and yearly refuelling statistics share ("Statistika"
// under "Automobil"): the year list, the two result lines, "Zobrazit"
// enabled while the inputs hold text (Enter computes then) and "Zpět".
// Changing an input empties the results.
class TankovaniDialog : public KvDialog
{
    Q_OBJECT
public:
    QComboBox* rok() const { return m_rok; }
    QPushButton* zobrazit() const { return m_zobrazit; }
    QString soucet() const;
    QString cena() const;

protected:
    TankovaniDialog(const QString& jmeno, QWidget* parent);
    // Puts the inputs above the year list; call from the constructor.
    void pridejVstup(const QString& popisek, QComboBox* vstup);
    virtual bool vyplneno() const;
    // The year typed; nothing, with a warning shown, for text that is no year.
    std::optional<int> zadanyRok() const;
    // The period of the inputs; nothing (and a message shown) when it cannot be formed.
    virtual std::optional<QPair<QDate, QDate>> obdobi() const = 0;
    virtual void nastavDnes() = 0; // today's month and year, the focus
    void showEvent(QShowEvent* event) override;
    void propojVstup(QComboBox* vstup);

private:
    void aktualizuj();
    void spocitej();

    QFormLayout* m_vstupy;
    QComboBox* m_rok;
    QLabel* m_soucet;
    QLabel* m_cena;
    QPushButton* m_zobrazit;
};
