#include "Vypis.h"

// The ABO (GPC) statement as Czech banks write it, Windows-1250 (or UTF-8), one
// record per line, positions 1-based:
//   "074" header: 4-19 account, 20-39 name, 40-45 date of the old balance
//     (DDMMYY), ... 106-108 statement number, 109-114 its date.
//   "075" movement: 4-19 account, 20-35 counterparty account, 36-48 the
//     bank's id, 49-60 amount in haléře, 61 kind (1 debit, 2 credit,
//     4 reversed debit, 5 reversed credit), 62-71 variable symbol, 72-81
//     "00" + counterparty bank code (4) + constant symbol (4), 82-91
//     specific symbol, 92-97 value date, 98-117 message or counterparty
//     name, 118 "0", 119-122 currency, 123-128 date posted.
//   "078"/"079": further message lines of the movement before them.
// Banks shorten lines (trailing blanks left out), so a missing tail reads
// as blanks.
namespace Vypis {

namespace {

QString pole(const QString& radek, int od, int delka)
{
    return radek.mid(od - 1, delka);
}

QString bezNul(const QString& s)
{
    QString t = s.trimmed();
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return t == QLatin1String("0") ? QString() : t;
}

std::optional<QDate> datumDDMMRR(const QString& t)
{
    if (t.size() != 6)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const QDate d(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// "000019" + "2000145399" -> "19-2000145399".
QString ucet(const QString& pole16)
{
    const QString t = pole16.trimmed();
    if (t.size() == 16) {
        const QString predcisli = bezNul(t.left(6));
        const QString cislo = bezNul(t.mid(6));
        if (cislo.isEmpty())
            return QString();
        return predcisli.isEmpty() ? cislo : predcisli + QLatin1Char('-') + cislo;
    }
    return bezNul(t);
}

} // namespace

Vysledek ctiGpc(const QByteArray& data)
{
    Vysledek v;
    v.format = Format::Gpc;
    // Windows-1250 as the format has it; some banks' exports are UTF-8.
    // The fields are counted in characters, so either reads alike.
    const Kodovani kodovani = odhadniKodovani(data);
    const QList<QByteArray> lines = radky(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
    bool hlavicka = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int cislo = int(i) + 1;
        const QString r = dekoduj(lines[i], kodovani);
        if (r.trimmed().isEmpty())
            continue;
        const QString druh = r.left(3);
        if (druh == QLatin1String("074")) {
            if (r.size() < 19) {
                v.chyba = naRadku(cislo, QStringLiteral("záhlaví výpisu je příliš krátké."));
                return v;
            }
            hlavicka = true;
            if (v.ucet.isEmpty())
                v.ucet = ucet(pole(r, 4, 16));
            continue;
        }
        if (druh == QLatin1String("078") || druh == QLatin1String("079")) {
            if (v.polozky.isEmpty()) {
                v.chyba = naRadku(cislo, QStringLiteral("doplňující řádek zprávy nepatří k žádnému pohybu."));
                return v;
            }
            Polozka& p = v.polozky.last();
            const QString text = r.mid(3).simplified();
            if (!text.isEmpty())
                p.zprava = p.zprava.isEmpty() ? text : p.zprava + QLatin1Char(' ') + text;
            continue;
        }
        if (druh != QLatin1String("075")) {
            v.chyba = naRadku(cislo, hlavicka ? QStringLiteral("neznámý druh záznamu „%1“.").arg(druh.trimmed())
                                              : QStringLiteral("soubor není výpis GPC (chybí záhlaví „074“)."));
            return v;
        }
        if (!hlavicka) {
            v.chyba = naRadku(cislo, QStringLiteral("pohyb před záhlavím výpisu „074“."));
            return v;
        }
        // Everything up to the kind and the symbols must be there.
        if (r.size() < 61) {
            v.chyba = naRadku(cislo, QStringLiteral("řádek pohybu je zkrácený (%1 znaků).").arg(r.size()));
            return v;
        }
        const QString radek = r.leftJustified(128, QLatin1Char(' '));
        Polozka p;
        p.radek = cislo;
        const QString castka = pole(radek, 49, 12);
        bool ok = castka.size() == 12;
        for (QChar c : castka)
            ok = ok && c.isDigit();
        if (!ok) {
            v.chyba = naRadku(cislo, QStringLiteral("částka „%1“ není číslo v haléřích.").arg(castka.trimmed()));
            return v;
        }
        const Castka halere = Castka::zDesetitisicin(castka.toLongLong() * (Castka::kJednotka / 100));
        const QChar k = radek[60];
        if (k == QLatin1Char('1') || k == QLatin1Char('5'))
            p.castka = -halere;
        else if (k == QLatin1Char('2') || k == QLatin1Char('4'))
            p.castka = halere;
        else {
            v.chyba = naRadku(cislo, QStringLiteral("neznámý druh pohybu „%1“ (zná 1, 2, 4, 5).").arg(k));
            return v;
        }
        const QString splatnost = pole(radek, 123, 6);
        const QString valuta = pole(radek, 92, 6);
        const QString datumText = splatnost.trimmed().isEmpty() ? valuta : splatnost;
        const std::optional<QDate> datum = datumDDMMRR(datumText);
        if (!datum) {
            v.chyba = naRadku(cislo, datumText.trimmed().isEmpty()
                                         ? QStringLiteral("chybí datum pohybu.")
                                         : QStringLiteral("datum „%1“ neexistuje.").arg(datumText.trimmed()));
            return v;
        }
        p.datum = *datum;
        const QString ks = pole(radek, 72, 10);
        const QString banka = ks.mid(2, 4).trimmed();
        p.protiucet = ucet(pole(radek, 20, 16));
        if (!p.protiucet.isEmpty() && !bezNul(banka).isEmpty())
            p.protiucet += QLatin1Char('/') + banka;
        p.idBanky = bezNul(pole(radek, 36, 13));
        p.vs = bezNul(pole(radek, 62, 10));
        p.ks = bezNul(ks.mid(6, 4));
        p.ss = bezNul(pole(radek, 82, 10));
        p.zprava = pole(radek, 98, 20).simplified();
        v.polozky << p;
    }
    if (!hlavicka)
        v.chyba = QStringLiteral("Soubor není výpis GPC (chybí záhlaví „074“).");
    return v;
}

} // namespace Vypis
