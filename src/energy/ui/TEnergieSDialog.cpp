/*
 * Asks for a month, a year and a kind of energy and shows the result Energie::mesicni computes for
 * them. pripravVstupy presets today's month and year and drops old results. vyplneno tests only
 * that the three texts are not empty, so spocitej has to parse month and year itself before it
 * queries the data.
 */
#include "TEnergieSDialog.h"

#include "Kniha.h"

#include "Hodiny.h"
#include "Okna.h"
#include "StatistikaVstupy.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TEnergieSDialog::TEnergieSDialog(QWidget* parent)
    : StatistikaDialog(QStringLiteral("TEnergieSDialog"), QStringLiteral("Cena za odebrané množství"), parent)
{
    m_mesic = VyberovySeznam::novy(this);
    m_mesic->addItems(Kniha::nazvyMesicu());
    m_rok = seznamRoku(this);
    pridejVstup(QStringLiteral("Měsíc"), m_mesic);
    pridejVstup(QStringLiteral("Rok"), m_rok);
    sleduj(m_mesic);
    sleduj(m_rok);
}

bool TEnergieSDialog::vyplneno() const
{
    return !m_mesic->currentText().isEmpty() && !m_rok->currentText().isEmpty() && !druh()->currentText().isEmpty();
}

void TEnergieSDialog::pripravVstupy()
{
    const QDate dnes = Hodiny::dnes();
    // QDate counts months from 1 and the list from 0, so March, month 3, selects index 2.
    m_mesic->setCurrentIndex(dnes.month() - 1);
    nastavRok(m_rok, dnes.year());
    vymazVysledky();
    m_mesic->setFocus();
}

void TEnergieSDialog::spocitej()
{
    const int mesic = Kniha::mesicZNazvu(m_mesic->currentText());
    if (mesic == 0)
        return; // a month that is none of the twelve computes nothing
    bool cislo = false;
    const int rok = m_rok->currentText().trimmed().toInt(&cislo);
    // The text "abc" fails the number test, 0 fails the date test because QDate has no year 0, and
    // 9998 is the last year accepted.
    if (!cislo || !QDate(rok, mesic, 1).isValid() || rok >= 9999) {
        Zpravy::obecnaChyba(QStringLiteral("„%1“ není platný rok.").arg(m_rok->currentText()));
        return;
    }
    DataError chyba;
    const auto v = Energie::mesicni(*Okna::data(), druh()->currentText(), mesic, rok, &chyba);
    if (!v) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukazVysledek(*v);
}
