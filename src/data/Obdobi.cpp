/*
 * Turns a date criterion, typed in a dialog or already parsed, into a filter on a date field and
 * into texts that describe it. zTextu makes an Obdobi out of the typed texts, and jeUplne decides
 * whether it is complete enough to filter by. vyplneno is the looser test of whether the needed
 * texts are filled in; the text overload of filtr explains what is wrong with them.
 */
#include "Obdobi.h"

#include "Formaty.h"
#include "Kniha.h"

namespace Kriterium {

// Reads all the date texts whichever option is chosen and does not fail itself; validity is judged
// later by jeUplne for the chosen option only.
Obdobi zTextu(const ObdobiTexty& texty)
{
    Obdobi o;
    o.vybrano = texty.podleData;
    switch (texty.volba) {
    case ObdobiTexty::Datum::Rok:
        o.volba = Obdobi::Volba::Rok;
        break;
    case ObdobiTexty::Datum::Den:
        o.volba = Obdobi::Volba::Datum;
        break;
    case ObdobiTexty::Datum::Rozmezi:
        o.volba = Obdobi::Volba::Rozmezi;
        break;
    }
    o.rok = texty.rok;
    o.datum = ctiDatum(texty.den.trimmed());
    o.od = ctiDatum(texty.od.trimmed());
    o.do_ = ctiDatum(texty.do_.trimmed());
    return o;
}

bool vyplneno(const ObdobiTexty& texty)
{
    if (!texty.podleData)
        return true;
    switch (texty.volba) {
    case ObdobiTexty::Datum::Rok:
        return !texty.rok.trimmed().isEmpty();
    case ObdobiTexty::Datum::Den:
        return !texty.den.trimmed().isEmpty();
    case ObdobiTexty::Datum::Rozmezi: {
        if (texty.od.trimmed().isEmpty() || texty.do_.trimmed().isEmpty())
            return false;
        // Only two readable dates in the wrong order are refused: "3.4.2004" to "1.2.2004" gives
        // false, while an unreadable text passes so that filtr can give the reason.
        const Obdobi o = zTextu(texty);
        return !(o.od.isValid() && o.do_.isValid() && o.od > o.do_);
    }
    }
    return false;
}

std::optional<Filter> filtr(const ObdobiTexty& texty, QByteArrayView pole, QString* chyba)
{
    if (!texty.podleData)
        return Filter();
    const Obdobi o = zTextu(texty);
    QString proc;
    switch (texty.volba) {
    case ObdobiTexty::Datum::Rok:
        // Both tests are needed: rokObdobi alone would take "204" as a year, and rokZTextu alone
        // would take "0000".
        if (!Kniha::rokZTextu(texty.rok) || !jeUplne(o))
            proc = QStringLiteral("Rok „%1“ není rok o čtyřech číslicích.").arg(texty.rok.trimmed());
        break;
    case ObdobiTexty::Datum::Den:
        ctiDatum(texty.den.trimmed(), &proc);
        break;
    case ObdobiTexty::Datum::Rozmezi:
        // The second date is read only when the first is valid, so proc keeps the reason for the
        // first bad one.
        if (ctiDatum(texty.od.trimmed(), &proc).isValid())
            ctiDatum(texty.do_.trimmed(), &proc);
        break;
    }
    // jeUplne also stops a range whose od is later than do_; proc is then empty, as both dates
    // could be read.
    if (!proc.isEmpty() || !jeUplne(o)) {
        if (chyba)
            *chyba = proc;
        return std::nullopt;
    }
    return filtr(o, pole);
}

int rokObdobi(const Obdobi& obdobi)
{
    bool cislo = false;
    const int rok = obdobi.rok.trimmed().toInt(&cislo);
    // QDate has no year 0; a year beyond four digits cannot be typed.
    return cislo && rok >= 1 && rok <= 9999 ? rok : 0;
}

// A narrower test than jeUplne: 1999 is a complete year, but not one from the list.
bool rokZeSeznamu(const Obdobi& obdobi)
{
    const int rok = rokObdobi(obdobi);
    return rok >= kPrvniRok && rok <= kPosledniRok;
}

bool jeUplne(const Obdobi& obdobi)
{
    if (!obdobi.vybrano)
        return true;
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok:
        return rokObdobi(obdobi) != 0;
    case Obdobi::Volba::Datum:
        return obdobi.datum.isValid();
    case Obdobi::Volba::Rozmezi:
        // Equal ends are allowed and make a range of one day.
        return obdobi.od.isValid() && obdobi.do_.isValid() && obdobi.od <= obdobi.do_;
    }
    return false;
}

// An incomplete choice gives the same empty filter as no choice, so a caller that must tell them
// apart asks jeUplne first.
Filter filtr(const Obdobi& obdobi, QByteArrayView pole)
{
    if (!obdobi.vybrano || !jeUplne(obdobi))
        return {};
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok: {
        const int rok = rokObdobi(obdobi);
        return Filter::between(pole, QDate(rok, 1, 1), QDate(rok, 12, 31));
    }
    case Obdobi::Volba::Datum:
        return Filter::equal(pole, obdobi.datum);
    case Obdobi::Volba::Rozmezi:
        return Filter::between(pole, obdobi.od, obdobi.do_);
    }
    return {};
}

QString popis(const Obdobi& obdobi)
{
    if (!obdobi.vybrano || !jeUplne(obdobi))
        return QStringLiteral("bez výběru");
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok:
        return QStringLiteral("rok ") + QString::number(rokObdobi(obdobi));
    case Obdobi::Volba::Datum:
        return QStringLiteral("den ") + kratkeDatum(obdobi.datum);
    case Obdobi::Volba::Rozmezi:
        return QStringLiteral("rozmezí ") + kratkeDatum(obdobi.od) + QStringLiteral(" - ") + kratkeDatum(obdobi.do_);
    }
    return {};
}

namespace {

// Shared by both overloads below, which supply either the typed texts or texts written from the
// dates; only those of the chosen option are used.
QString popisVyberu(Obdobi::Volba volba, const QString& rok, const QString& den, const QString& od,
                    const QString& do_)
{
    switch (volba) {
    case Obdobi::Volba::Rok:
        return rok.trimmed();
    case Obdobi::Volba::Datum:
        return den.trimmed();
    case Obdobi::Volba::Rozmezi:
        return QStringLiteral("od ") + od.trimmed() + QStringLiteral(" do ") + do_.trimmed();
    }
    return {};
}

} // namespace

QString popisVyberu(const ObdobiTexty& texty)
{
    // zTextu serves here only to translate the option; the texts themselves go in as typed.
    return popisVyberu(zTextu(texty).volba, texty.rok, texty.den, texty.od, texty.do_);
}

QString popisVyberu(const Obdobi& obdobi)
{
    Q_ASSERT(obdobi.vybrano && jeUplne(obdobi)); // a filter is built only from a complete criterion
    return popisVyberu(obdobi.volba, QString::number(rokObdobi(obdobi)), kratkeDatum(obdobi.datum),
                       kratkeDatum(obdobi.od), kratkeDatum(obdobi.do_));
}

} // namespace Kriterium
