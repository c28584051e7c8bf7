#pragma once

#include "UctyLogika.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;

// The link controls of the movement dialogs: "Propojit s peněženkou",
// "Propojit s automobilem SPZ" with the car list (it can be typed into) and
// the kind of a car cost.
class UctyPropojeni : public QWidget
{
    Q_OBJECT
public:
    explicit UctyPropojeni(QWidget* parent = nullptr);

    // Fills the car list from the register with the text of the setting
    // Penezenka/Auto, unticks both and chooses the fuel. False (the error
    // shown) when the register cannot be read.
    bool priprav();
    Ucty::Propojeni propojeni() const;
    // Writes the change of the movement with the ticked links (Ucty::proved)
    // and shows the warning of a missing car or the error; after a car link
    // its plate goes to Ucty/Auto. True when all is written; *zmeneno tells
    // whether the tables changed, so the page redraws.
    bool proved(Spoje::Operace operace, Dataset& u, const QString& cisloUctu, const Ucty::Pohyb& stary,
                const Ucty::Pohyb& novy, bool* zmeneno) const;

    QCheckBox* penezenka() const { return m_penezenka; }
    QCheckBox* automobil() const { return m_automobil; }
    QComboBox* spz() const { return m_spz; }
    QRadioButton* pohonneHmoty() const { return m_pohonne; }
    QRadioButton* ostatniNaklady() const { return m_ostatni; }

private:
    QCheckBox* m_penezenka;
    QCheckBox* m_automobil;
    QComboBox* m_spz;
    QRadioButton* m_pohonne;
    QRadioButton* m_ostatni;
};
