/*
 * Shows the result of one kind of energy between two typed dates. vyplneno refuses empty fields
 * and a reversed range but lets unreadable text through, so that spocitej can tell the user which
 * field is wrong and why. Only two valid dates reach Energie::obdobi.
 */
#include "TEnergieSVDialog.h"

#include <QComboBox>

#include "DatumEdit.h"
#include "Formaty.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TEnergieSVDialog::TEnergieSVDialog(QWidget* parent)
    : StatistikaDialog(QStringLiteral("TEnergieSVDialog"), QStringLiteral("Cena za odebrané množství"), parent)
{
    m_pocatek = new DatumEdit(this);
    m_konec = new DatumEdit(this);
    pridejVstup(QStringLiteral("Počátek výběru"), m_pocatek);
    pridejVstup(QStringLiteral("Konec výběru"), m_konec);
    sleduj(m_pocatek);
    sleduj(m_konec);
}

bool TEnergieSVDialog::vyplneno() const
{
    if (m_pocatek->jePrazdne() || m_konec->jePrazdne() || druh()->currentText().isEmpty())
        return false;
    // A start after the end is refused as the filters refuse it; a text that
    // is no date is reported on "Zobrazit".
    const QDate pocatek = m_pocatek->datum();
    const QDate konec = m_konec->datum();
    // Equal dates pass and give a period of one day. If either text is no date, the order is not
    // compared at all.
    return !(pocatek.isValid() && konec.isValid() && pocatek > konec);
}

void TEnergieSVDialog::pripravVstupy()
{
    m_pocatek->clear();
    m_konec->clear();
    vymazVysledky();
    m_pocatek->setFocus();
}

void TEnergieSVDialog::spocitej()
{
    QDate meze[2];
    // Each field is paired with its label so that one loop can name the field at fault. The loop
    // leaves at the first bad date; once it has finished, meze[0] is the start and meze[1] the
    // end, both valid.
    const std::pair<DatumEdit*, QString> pole[2] = {{m_pocatek, QStringLiteral("Počátek výběru")},
                                                    {m_konec, QStringLiteral("Konec výběru")}};
    for (int i = 0; i < 2; ++i) {
        QString chyba;
        meze[i] = ctiDatum(pole[i].first->text().trimmed(), &chyba);
        if (!meze[i].isValid()) {
            Zpravy::obecnaChyba(QStringLiteral("Pole „%1“ neobsahuje platné datum: %2").arg(pole[i].second, chyba));
            return;
        }
    }
    DataError chyba;
    const auto v = Energie::obdobi(*Okna::data(), druh()->currentText(), meze[0], meze[1], &chyba);
    if (!v) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukazVysledek(*v);
}
