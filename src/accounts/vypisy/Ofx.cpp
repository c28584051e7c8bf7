#include "Vypis.h"
#include "OfxCteni.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryFile>

// OFX 1.x (SGML) and 2.x (XML) through libofx, in the plug-in kvofx.
// libofx hands amounts over as binary fractions and dates as instants, so
// the exact amount text and the day of each transaction are taken from the
// file itself, transaction by transaction in the order libofx reports them.
namespace Vypis {

namespace {

struct Surovy
{
    int radek = 0;
    QString castka, datum, fitid;
};

// The <STMTTRN> blocks of the text with their line, amount, date and id.
QList<Surovy> surove(const QString& text)
{
    static const QRegularExpression znacka(QStringLiteral("<(/?)(STMTTRN|TRNAMT|DTPOSTED|FITID)>([^<\\r\\n]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<Surovy> out;
    bool uvnitr = false;
    auto it = znacka.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString jmeno = m.captured(2).toUpper();
        if (jmeno == QLatin1String("STMTTRN")) {
            uvnitr = m.captured(1).isEmpty();
            if (uvnitr) {
                Surovy s;
                s.radek = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
                out << s;
            }
            continue;
        }
        if (!uvnitr || out.isEmpty() || !m.captured(1).isEmpty())
            continue;
        const QString hodnota = m.captured(3).trimmed();
        if (jmeno == QLatin1String("TRNAMT"))
            out.last().castka = hodnota;
        else if (jmeno == QLatin1String("DTPOSTED"))
            out.last().datum = hodnota;
        else
            out.last().fitid = hodnota;
    }
    return out;
}

// The plug-in's entry, loaded on the first OFX file and kept for the run;
// null (and *chyba) when it cannot be loaded.
OfxCteni::Vstup cteni(QString* chyba)
{
    static OfxCteni::Vstup vstup = nullptr;
    if (vstup)
        return vstup;
    const QDir slozka(QCoreApplication::applicationDirPath());
    QString duvod;
    for (const QString& cesta :
         {slozka.filePath(QStringLiteral("kvofx")), slozka.filePath(QStringLiteral("../lib/kvelbor/kvofx"))}) {
        QLibrary knihovna(cesta);
        vstup = reinterpret_cast<OfxCteni::Vstup>(knihovna.resolve(OfxCteni::kVstup));
        if (vstup)
            return vstup;
        if (duvod.isEmpty())
            duvod = knihovna.errorString();
    }
    *chyba = QStringLiteral("Soubor OFX nelze přečíst: knihovnu „kvofx“ nelze načíst (%1).").arg(duvod);
    return nullptr;
}

} // namespace

Vysledek ctiOfx(const QByteArray& data)
{
    Vysledek v;
    v.format = Format::Ofx;
    const QString text = dekoduj(data, odhadniKodovani(data));
    // A file cut short still gives libofx the transactions before the cut.
    if (!text.contains(QLatin1String("</OFX>"), Qt::CaseInsensitive)) {
        const int radku = int(text.count(QLatin1Char('\n'))) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
        v.chyba = naRadku(radku, QStringLiteral("soubor OFX je neúplný (chybí jeho konec „</OFX>“)."));
        return v;
    }
    const QList<Surovy> s = surove(text);

    QTemporaryFile soubor;
    if (!soubor.open() || soubor.write(data) != data.size() || !soubor.flush()) {
        v.chyba = QStringLiteral("Soubor OFX nelze připravit ke čtení (%1).").arg(soubor.errorString());
        return v;
    }
    QString chybaCteni;
    const OfxCteni::Vstup cti = cteni(&chybaCteni);
    if (!cti) {
        v.chyba = chybaCteni;
        return v;
    }
    const OfxCteni::Vysledek sber = cti(QFile::encodeName(soubor.fileName()).constData());
    if (sber.kod != 0 && sber.pohyby.isEmpty()) {
        v.chyba = QStringLiteral("Soubor OFX nelze přečíst.");
        return v;
    }
    if (sber.pohyby.size() != s.size()) {
        v.chyba = QStringLiteral("Soubor OFX je poškozený: má %1 pohybů, přečíst jich jde %2.")
                      .arg(s.size())
                      .arg(sber.pohyby.size());
        return v;
    }
    v.ucet = sber.ucet;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const OfxCteni::Pohyb& t = sber.pohyby[i];
        Polozka p;
        p.radek = s[i].radek;
        QString chyba;
        // OFX writes a decimal point, some European banks a decimal comma.
        const QString& text = s[i].castka;
        const bool carka = text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'));
        const std::optional<Castka> c = ctiCastku(text, carka ? QLatin1Char(',') : QLatin1Char('.'), &chyba);
        if (!c || !t.castkaPlatna) {
            v.chyba = naRadku(p.radek, (chyba.isEmpty() ? QStringLiteral("chybí částka") : chyba) + QLatin1Char('.'));
            return v;
        }
        p.castka = *c;
        const QString den = s[i].datum.left(8);
        const QDate d(den.left(4).toInt(), den.mid(4, 2).toInt(), den.mid(6, 2).toInt());
        if (den.size() != 8 || !d.isValid()) {
            v.chyba = naRadku(p.radek, s[i].datum.isEmpty()
                                           ? QStringLiteral("chybí datum (DTPOSTED).")
                                           : QStringLiteral("datum „%1“ neexistuje.").arg(s[i].datum));
            return v;
        }
        p.datum = d;
        if (t.idPlatne)
            p.idBanky = t.id;
        else
            p.idBanky = s[i].fitid;
        if (t.jmenoPlatne)
            p.zprava = t.jmeno.simplified();
        if (t.memoPlatne) {
            const QString memo = t.memo.simplified();
            if (p.zprava.isEmpty())
                p.zprava = memo;
            else if (memo != p.zprava)
                p.poznamka = memo;
        }
        if (t.cisloPlatne)
            p.vs = t.cislo.trimmed();
        v.polozky << p;
    }
    return v;
}

} // namespace Vypis
