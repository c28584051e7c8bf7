/*
 * Sends a message to the first taker in a fixed order: the answerer, then the installed carrier,
 * then a modal box, and returns the button as a Tlacitko. The answerer and the carrier are static
 * state of the whole process, so a change applies from the next message on. obecnaChyba skips the
 * carrier but still asks the answerer.
 */
#include "Zpravy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace Zpravy {

namespace {

Odpovidac& odpovidac()
{
    static Odpovidac o;
    return o;
}

// Returns a reference so that nastavNositele can assign through it. The carrier is not owned here:
// it must outlive its installation or be replaced with nullptr first.
Nositel*& nositelZprav()
{
    static Nositel* n = nullptr;
    return n;
}

QMessageBox::Icon ikona(Typ typ)
{
    switch (typ) {
    case Typ::Chyba:
        return QMessageBox::Critical;
    case Typ::Informace:
        return QMessageBox::Information;
    case Typ::Potvrzeni:
        return QMessageBox::Question;
    case Typ::Vlastni:
        break;
    }
    return QMessageBox::NoIcon;
}

// An open modal dialog comes first, so the box belongs to the window that currently takes input.
// With no usable window the result is null and the box stands alone.
QWidget* rodic()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

Tlacitko ukazBox(const Zprava& zprava)
{
    QMessageBox box(rodic());
    box.setWindowTitle(zprava.titulek);
    box.setText(zprava.text);
    box.setIcon(ikona(zprava.typ));
    // One role for all keeps the buttons in our order on every desktop.
    QList<QPair<QAbstractButton*, Tlacitko>> tlacitka;
    // This list, not the flag values, sets the order of the buttons, and the first one offered
    // becomes the default.
    for (Tlacitko t : {Ano, Ne, OK, Zpet}) {
        if (zprava.tlacitka & t)
            tlacitka.append({box.addButton(popisek(t), QMessageBox::ActionRole), t});
    }
    // A message without any button flag still gets "&OK".
    if (tlacitka.isEmpty())
        tlacitka.append({box.addButton(popisek(OK), QMessageBox::ActionRole), OK});
    box.setDefaultButton(static_cast<QPushButton*>(tlacitka.first().first));
    // With one role for all buttons Qt cannot tell which one Esc means, so it is named: for Ano
    // and Ne it is Ne.
    const Tlacitko zavreni = zavrenaBezTlacitka(zprava.tlacitka);
    for (const auto& [tlacitko, co] : tlacitka) {
        if (co == zavreni)
            box.setEscapeButton(tlacitko);
    }
    // A box whose owner is disabled would be disabled as well.
    box.setEnabled(true);
    box.exec();
    // Maps the pressed button back to its flag; when none matches, the closing answer is returned.
    for (const auto& [tlacitko, co] : tlacitka) {
        if (box.clickedButton() == tlacitko)
            return co;
    }
    return zavreni;
}

} // namespace

QString nazevDruhu(Druh druh)
{
    switch (druh) {
    case Druh::Vystraha:
        return QStringLiteral("Výstraha");
    case Druh::Informace:
        return QStringLiteral("Informace");
    case Druh::Dotaz:
        return QStringLiteral("Dotaz");
    case Druh::Chyba:
        return QStringLiteral("Chyba");
    case Druh::Zadny:
        break;
    }
    return {};
}

QString popisek(Tlacitko tlacitko)
{
    switch (tlacitko) {
    case Ano:
        return QStringLiteral("&Ano");
    case Ne:
        return QStringLiteral("&Ne");
    case OK:
        return QStringLiteral("&OK");
    case Zpet:
        return QStringLiteral("Zpět");
    }
    return {};
}

// The order of the tests is the rule: Ano, Ne and Zpet together give Ne, OK with Zpet gives Zpet.
Tlacitko zavrenaBezTlacitka(Tlacitka tlacitka)
{
    if (tlacitka & Ne)
        return Ne;
    if (tlacitka & Zpet)
        return Zpet;
    return OK;
}

Tlacitko zobraz(const Zprava& zprava)
{
    if (odpovidac())
        return odpovidac()(zprava);
    if (nositelZprav())
        return nositelZprav()->zobraz(zprava);
    return ukazBox(zprava);
}

void vystraha(const QString& text)
{
    zobraz({Druh::Vystraha, kTitulek, text, Typ::Chyba, OK});
}

void informace(const QString& text)
{
    zobraz({Druh::Informace, kTitulek, text, Typ::Informace, OK});
}

bool dotaz(const QString& text)
{
    // Closing the question without a button counts as Ne and so gives false.
    return zobraz({Druh::Dotaz, kTitulek, text, Typ::Potvrzeni, Tlacitka(Ano) | Ne}) == Ano;
}

void obecnaChyba(const QString& text)
{
    // Errors of the tables and files keep the plain box: the character is for the program's own messages.
    const Zprava zprava{Druh::Zadny, kTitulek, text, Typ::Chyba, OK};
    if (odpovidac())
        odpovidac()(zprava);
    else
        ukazBox(zprava);
}

void provedu()
{
    // Without the assistant there is nothing to show.
    if (nositelZprav())
        nositelZprav()->provedu();
}

void nastavOdpovidac(Odpovidac o)
{
    odpovidac() = std::move(o);
}

void nastavNositele(Nositel* n)
{
    nositelZprav() = n;
}

Nositel* nositel()
{
    return nositelZprav();
}

} // namespace Zpravy
