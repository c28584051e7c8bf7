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
    // Looks the ticked targets up; false after the warning or error was shown.
    bool overCile(Ucty::Cile* cile) const;
    // Writes the mirrors of a change of the movement and then remembers the
    // car in Ucty/Auto; false after the error was shown.
    bool zapis(Ucty::Zmena zmena, const Ucty::Cile& cile, const QString& cisloUctu, const Ucty::Pohyb& stary,
               const Ucty::Pohyb& novy) const;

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
