/*
 * Turns a ticked and typed amount into a table filter and into a line of text; both routes trim
 * the typed text themselves, so a caller passes it raw.
 */
#include "Porovnani.h"

namespace Kriterium {

bool jeUplne(const Porovnani& porovnani)
{
    return !porovnani.vybrano || !porovnani.castka.trimmed().isEmpty();
}

std::optional<Castka> hodnota(const Porovnani& porovnani)
{
    return Castka::cti(porovnani.castka.trimmed());
}

// An unticked criterion gives a default Filter and a bad amount gives nullopt, so a caller must
// test the optional before using the filter.
std::optional<Filter> filtr(const Porovnani& porovnani, QByteArrayView pole)
{
    if (!porovnani.vybrano)
        return Filter();
    const std::optional<Castka> h = hodnota(porovnani);
    if (!h)
        return std::nullopt;
    switch (porovnani.op) {
    case Porovnani::Operator::Vetsi:
        return Filter::compare(pole, Filter::Op::Greater, *h);
    case Porovnani::Operator::Rovno:
        return Filter::compare(pole, Filter::Op::Equal, *h);
    case Porovnani::Operator::Mensi:
        return Filter::compare(pole, Filter::Op::Less, *h);
    }
    return std::nullopt;
}

QString popis(const Porovnani& porovnani, const QString& jednotka)
{
    // The amount is not parsed here, so text that is no number still gets its description.
    QString text = porovnani.castka.trimmed();
    if (!jednotka.isEmpty())
        text += QLatin1Char(' ') + jednotka;
    switch (porovnani.op) {
    case Porovnani::Operator::Vetsi:
        return QStringLiteral("> ") + text;
    case Porovnani::Operator::Rovno:
        break;
    case Porovnani::Operator::Mensi:
        return QStringLiteral("< ") + text;
    }
    return text;
}

} // namespace Kriterium
