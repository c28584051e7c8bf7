#pragma once

#include "KvDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// The two statistics of the chosen account ("Statistika"): a month with the
// balance at its end, or a year. "Zobrazit" is enabled while every list has
// text; any change of a list empties the values.
class UctyStatistikaDialog : public KvDialog
{
    Q_OBJECT
public:
    QComboBox* mesic() const { return m_mesic; } // nullptr in the yearly dialog
    QComboBox* rok() const { return m_rok; }
    QPushButton* zobrazit() const { return m_zobrazit; }
    QStringList vysledky() const; // the values shown, in the order of the lines

protected:
    UctyStatistikaDialog(const QString& objekt, bool mesicni, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void aktualizuj();
    void vymaz();
    void spocitej();

    QComboBox* m_mesic = nullptr;
    QComboBox* m_rok;
    QPushButton* m_zobrazit;
    QList<QLabel*> m_hodnoty;
};
