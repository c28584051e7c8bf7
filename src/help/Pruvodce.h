#pragma once

#include <QString>
#include <QStringList>

// The contents of the assistant's help guide: its texts, the help topics,
// the tips and the keyword search. No widgets: the guide balloon shows what
// these return.
namespace Pruvodce {

inline const QString kTitulek = QStringLiteral("Nápověda");
inline const QString kPozadavek = QStringLiteral("Zde napište klíčové slovo pro podrobnější nápovědu.");
inline const QString kPopis = QStringLiteral("Stačí si pouze vybrat, jakou pomoc potřebujete.");
inline const QString kNenalezeno = QStringLiteral("Bohužel jsem nemohl najít Vámi zadané klíčové slovo. Zkuste zadat "
                                                  "slovo znovu, nebo si vyberte jinou nápovědu.");

constexpr int kPocetTemat = 22;
constexpr int kTemaKlicovaSlova = 1;

// The topic list as the guide first shows it.
QStringList temata();
// The full list as a search puts it back: every topic with a trailing blank.
QStringList temataPoHledani();
// The two entries left after a keyword was found.
QStringList temataNalezena();

// The text a topic shows: its title, an empty line and the body, lines
// separated by a carriage return. Empty for an index outside the list.
QString textTematu(int index);

// The tips of the Tips button, in the order they are shown.
QStringList tipy();

// The request as the search compares it: every letter in lower case,
// Czech ones included.
QString maleCeske(const QString& text);

struct Vysledek
{
    enum class Druh
    {
        Tema,      // a keyword found: the topic's text
        Zpet,      // "zpět": the guide as it was at the start
        Nenalezeno // nothing found
    };
    Druh druh = Druh::Nenalezeno;
    int tema = -1;      // the topic's index for Tema
    QString popis;      // the guide's new description
    QStringList seznam; // the guide's new topic list
    int skupina = 5;    // the animation group the character plays
};

// The keyword search: the request is lower-cased and tested for each
// keyword in a fixed order; the first keyword it contains wins.
Vysledek hledej(const QString& pozadavek);

// The keywords in the order they are tested, each with its topic index
// (-1 for "zpět").
struct KlicoveSlovo
{
    const char* slovo; // UTF-8
    int tema;
};
const QList<KlicoveSlovo>& klicovaSlova();

} // namespace Pruvodce
