#pragma once

#include <QFlags>
#include <QString>

#include <functional>

// The one way the program puts a message to the user and learns which
// button was pressed. The assistant's speech balloon carries it once the
// assistant is installed at start-up; without one, a modal message box with
// the same title, text, icon and buttons does.
namespace Zpravy {

// The character's gesture before the message.
enum class Druh
{
    Zadny,
    Vystraha,
    Informace,
    Dotaz,
    Chyba
};
// The message's icon.
enum class Typ
{
    Chyba,
    Informace,
    Potvrzeni,
    Vlastni
};

// In the order in which they stand in a message.
enum Tlacitko
{
    Ano = 0x1,
    Ne = 0x2,
    OK = 0x4,
    Zpet = 0x8
};
Q_DECLARE_FLAGS(Tlacitka, Tlacitko)

inline const QString kTitulek = QStringLiteral("Kvelbor 2004");

struct Zprava
{
    Druh druh = Druh::Vystraha;
    QString titulek = kTitulek;
    QString text;
    Typ typ = Typ::Chyba;
    Tlacitka tlacitka = OK;
};

QString nazevDruhu(Druh druh);      // the animation name: "Výstraha", "Informace", ...
QString popisek(Tlacitko tlacitko); // "&Ano", "&Ne", "&OK", "Zpět"

// Shows the message modally and returns the pressed button. A message that
// is closed without a button counts as "&Ne" when it offers one, otherwise
// as "Zpět", otherwise as "&OK".
Tlacitko zobraz(const Zprava& zprava);
Tlacitko zavrenaBezTlacitka(Tlacitka tlacitka);

// The usual combinations.
void vystraha(const QString& text);    // "Výstraha", error, "&OK"
void informace(const QString& text);   // "Informace", information, "&OK"
bool dotaz(const QString& text);       // "Dotaz", confirmation, "&Ano" "&Ne"; true for "&Ano"
void obecnaChyba(const QString& text); // the general error box, for errors of the tables and files; never the balloon

// The gesture the pages and tool dialogs play when they open.
void provedu();

// Tests answer messages instead of a person; an empty function restores the box.
using Odpovidac = std::function<Tlacitko(const Zprava&)>;
void nastavOdpovidac(Odpovidac odpovidac);

// What carries the messages and the gesture when the assistant exists.
class Nositel
{
public:
    virtual ~Nositel() = default;
    virtual Tlacitko zobraz(const Zprava& zprava) = 0;
    virtual void provedu() = 0;
};
// Installed at start-up; nullptr goes back to the plain box. A test's
// answerer still comes first.
void nastavNositele(Nositel* nositel);
Nositel* nositel();

} // namespace Zpravy

Q_DECLARE_OPERATORS_FOR_FLAGS(Zpravy::Tlacitka)
