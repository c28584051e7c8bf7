/*
 * Turns an Odezva into what the user sees, in order: the error box, the message, the cleared
 * fields and finally the focus.
 */
#include "OdezvaUi.h"

#include <QComboBox>
#include <QLineEdit>

#include "Zpravy.h"

bool provedOdezvu(const Odezva& odezva, const QHash<Pole, QWidget*>& pole)
{
    bool ano = false;
    if (!odezva.chyba.isEmpty())
        Zpravy::obecnaChyba(odezva.chyba);
    if (odezva.zprava) {
        Zpravy::Zprava z;
        z.text = odezva.zprava->text;
        switch (odezva.zprava->druh) {
        case ::Zprava::Druh::Informace:
            z.druh = Zpravy::Druh::Informace;
            z.typ = Zpravy::Typ::Informace;
            break;
        case ::Zprava::Druh::Chyba:
            z.druh = Zpravy::Druh::Vystraha;
            z.typ = Zpravy::Typ::Chyba;
            break;
        case ::Zprava::Druh::Dotaz:
            z.druh = Zpravy::Druh::Dotaz;
            z.typ = Zpravy::Typ::Potvrzeni;
            z.tlacitka = Zpravy::Ano | Zpravy::Ne;
            break;
        }
        ano = Zpravy::zobraz(z) == Zpravy::Ano;
    }
    // A field missing from the map yields a null pointer, which both casts pass through, so it is
    // skipped. For a combo box only the edited text is emptied; its list of names stays.
    for (Pole p : odezva.vymazat) {
        QWidget* w = pole.value(p);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(QString());
    }
    if (QWidget* w = pole.value(odezva.fokus))
        w->setFocus();
    return ano;
}
