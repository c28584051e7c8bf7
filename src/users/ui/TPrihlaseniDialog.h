#pragma once

#include "KvDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login: a borderless box over the disabled main window. Leaving it
// while nobody is logged in ends the program.
class TPrihlaseniDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPrihlaseniDialog(QWidget* parent = nullptr);

    QComboBox* jmeno() const { return m_jmeno; }
    QLineEdit* heslo() const { return m_heslo; }
    QPushButton* prihlasit() const { return m_prihlasit; }
    QPushButton* odhlasit() const { return m_odhlasit; }
    QPushButton* zpet() const { return m_zpet; }

public Q_SLOTS:
    void reject() override; // "Zpět" and Esc

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void prihlas();
    void odhlasSe();
    void aktualizuj();
    QString prihlaseny() const;

    QComboBox* m_jmeno;
    QLineEdit* m_heslo;
    QLabel* m_prvniHeslo;
    QPushButton* m_prihlasit;
    QPushButton* m_odhlasit;
    QPushButton* m_zpet;
};
