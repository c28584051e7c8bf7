#pragma once

#include "Filter.h"

#include <QDate>
#include <QString>

#include <optional>

// The criteria the filter dialogs and the report options share, without any
// window. Each module keeps its own tick boxes, texts and messages.
namespace Kriterium {

// The date criterion: one year, one day, or a range with both ends included.
struct Obdobi
{
    enum class Volba
    {
        Rok,
        Datum,
        Rozmezi
    };
    bool vybrano = false; // the criterion's tick box
    Volba volba = Volba::Rok;
    QString rok; // as typed into the year list
    QDate datum, od, do_;
};

// The years the year list offers.
constexpr int kPrvniRok = 2000;
constexpr int kPosledniRok = 2050;

// The date criterion as a filter dialog collects it, every text as typed.
// The modules' filter criteria begin with it.
struct ObdobiTexty
{
    enum class Datum
    {
        Rok,
        Den,
        Rozmezi
    };
    bool podleData = false; // the criterion's tick box
    Datum volba = Datum::Rok;
    QString rok; // as typed
    QString den; // as typed, d.M.yyyy
    QString od, do_;
};

// The criterion the texts make; a date text that is no date gives an
// invalid date.
Obdobi zTextu(const ObdobiTexty& texty);

// Without the tick always true; with it, every text of the chosen option
// typed, and "od" not later than "do" when both are dates. Whether the
// texts are a year and dates is told by filtr(), so the user learns why not.
bool vyplneno(const ObdobiTexty& texty);
// The condition on the date field `pole` (none without the tick); nothing,
// with the reason in *chyba, for a year or a date that is none.
std::optional<Filter> filtr(const ObdobiTexty& texty, QByteArrayView pole, QString* chyba = nullptr);

// The year of the typed text; 0 for text that is no year (empty, "0").
int rokObdobi(const Obdobi& obdobi);
// Whether that year is one the year list offers.
bool rokZeSeznamu(const Obdobi& obdobi);

// Always true without the tick; with it, when the chosen option is
// complete: a year, a date, or two dates with "od" not later than "do".
bool jeUplne(const Obdobi& obdobi);

// The condition on the date field `pole`; none without the tick or for an
// incomplete choice.
Filter filtr(const Obdobi& obdobi, QByteArrayView pole);

// How the reports name the period: "bez výběru", "rok 2004",
// "den 1.2.2004", "rozmezí 1.2.2004 - 3.4.2004".
QString popis(const Obdobi& obdobi);

// The description line of a filter, the texts as typed: the year, the
// date, or "od 1.2.2004 do 3.4.2004".
QString popisVyberu(const ObdobiTexty& texty);
// The same written from the dates of a complete criterion: "2004",
// "1.2.2004", "od 1.2.2004 do 3.4.2004".
QString popisVyberu(const Obdobi& obdobi);

} // namespace Kriterium
