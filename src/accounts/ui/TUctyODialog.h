#pragma once

#include "UctyLogika.h"
#include "ZaznamDialog.h"

class UctyPropojeni;
class QLineEdit;
class QPushButton;

// Deleting a movement ("Odstranění záznamu") with its mirrors when the links
// are ticked. Every ticked target is looked up first: a missing car is
// reported, the dialog stays open and nothing is deleted.
class TUctyODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyODialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Puvod puvod) override;
    void nastavUcet(const QString& cislo) { m_cislo = cislo; }

    QLineEdit* datum() const { return m_pole[0]; }
    QLineEdit* castka() const { return m_pole[1]; }
    QLineEdit* popis() const { return m_pole[2]; }
    UctyPropojeni* propojeni() const { return m_propojeni; }
    QPushButton* odstranit() const { return m_odstranit; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    QLineEdit* m_pole[3];
    UctyPropojeni* m_propojeni;
    QPushButton* m_odstranit;
    Dataset* m_u = nullptr;
    Ucty::Pohyb m_pohyb;
    QString m_cislo;
};
