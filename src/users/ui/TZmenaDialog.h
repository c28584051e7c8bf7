/*
 * Declares a dialog with its input widgets for three tasks: creating a user, removing one and
 * changing a password. StrankaId numbers the three pages, and stranka() and tlacitkoStranky() let
 * a caller work with them by that number. The accessors return the live widgets, so outside code
 * can read, fill or press them just as the user would.
 */
#pragma once

#include "KvDialog.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// User administration: add and remove users (the administrator only) and
// change passwords.
class TZmenaDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZmenaDialog(QWidget* parent = nullptr);

    enum StrankaId { NovyUzivatel = 0, OdebratUzivatele = 1, ZmenaHesla = 2 };
    int stranka() const;
    QPushButton* tlacitkoStranky(StrankaId id) const;

    QLineEdit* noveJmeno() const { return m_noveJmeno; }
    QLineEdit* noveHeslo() const { return m_noveHeslo; }
    QLineEdit* novePotvrzeni() const { return m_novePotvrzeni; }
    QPushButton* zalozit() const { return m_zalozit; }
    QComboBox* odebratJmeno() const { return m_odebratJmeno; }
    QPushButton* odebrat() const { return m_odebrat; }
    QComboBox* zmenaJmeno() const { return m_zmenaJmeno; }
    QLineEdit* stareHeslo() const { return m_stareHeslo; }
    QLineEdit* zmenaHeslo() const { return m_zmenaHeslo; }
    QLineEdit* zmenaPotvrzeni() const { return m_zmenaPotvrzeni; }
    QPushButton* zmenit() const { return m_zmenit; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ukazStranku(int id);
    void zaloz();
    void odeberUzivatele();
    void zmen();
    void aktualizuj();

    // None of these pointers has an initial value here, so the constructor must set each one
    // before any accessor can be used.
    QButtonGroup* m_stranky;
    QStackedWidget* m_obsah;
    QLineEdit* m_noveJmeno;
    QLineEdit* m_noveHeslo;
    QLineEdit* m_novePotvrzeni;
    QPushButton* m_zalozit;
    QComboBox* m_odebratJmeno;
    QPushButton* m_odebrat;
    QComboBox* m_zmenaJmeno;
    QLineEdit* m_stareHeslo;
    QLineEdit* m_zmenaHeslo;
    QLineEdit* m_zmenaPotvrzeni;
    QPushButton* m_zmenit;
};
