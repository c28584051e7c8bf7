#include "Vypis.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <libofx/libofx.h>

// OFX 1.x (SGML) and 2.x (XML) through libofx. libofx hands amounts over
// as binary fractions and dates as instants, so the exact amount text and
// the day of each transaction are taken from the file itself, transaction
// by transaction in the order libofx reports them.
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

struct Sber
{
    QList<OfxTransactionData> transakce;
    QString ucet;
};

int naTransakci(const struct OfxTransactionData data, void* sber)
{
    static_cast<Sber*>(sber)->transakce << data;
    return 0;
}

int naUcet(const struct OfxAccountData data, void* sber)
{
    if (data.account_number_valid) {
        QString ucet = QString::fromUtf8(data.account_number);
        if (data.bank_id_valid)
            ucet += QLatin1Char('/') + QString::fromUtf8(data.bank_id);
        static_cast<Sber*>(sber)->ucet = ucet;
    }
    return 0;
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
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
    Sber sber;
    LibofxContextPtr ctx = libofx_get_new_context();
    ofx_set_transaction_cb(ctx, naTransakci, &sber);
    ofx_set_account_cb(ctx, naUcet, &sber);
    const int rc = libofx_proc_file(ctx, QFile::encodeName(soubor.fileName()).constData(), OFX);
    libofx_free_context(ctx);
    if (rc != 0 && sber.transakce.isEmpty()) {
        v.chyba = QStringLiteral("Soubor OFX nelze přečíst.");
        return v;
    }
    if (sber.transakce.size() != s.size()) {
        v.chyba = QStringLiteral("Soubor OFX je poškozený: má %1 pohybů, přečíst jich jde %2.")
                      .arg(s.size())
                      .arg(sber.transakce.size());
        return v;
    }
    v.ucet = sber.ucet;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const OfxTransactionData& t = sber.transakce[i];
        Polozka p;
        p.radek = s[i].radek;
        QString chyba;
        // OFX writes a decimal point, some European banks a decimal comma.
        const QString& text = s[i].castka;
        const bool carka = text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'));
        const std::optional<Castka> c = ctiCastku(text, carka ? QLatin1Char(',') : QLatin1Char('.'), &chyba);
        if (!c || !t.amount_valid) {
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
        if (t.fi_id_valid)
            p.idBanky = QString::fromUtf8(t.fi_id);
        else
            p.idBanky = s[i].fitid;
        if (t.name_valid)
            p.zprava = QString::fromUtf8(t.name).simplified();
        if (t.memo_valid) {
            const QString memo = QString::fromUtf8(t.memo).simplified();
            if (p.zprava.isEmpty())
                p.zprava = memo;
            else if (memo != p.zprava)
                p.poznamka = memo;
        }
        if (t.check_number_valid)
            p.vs = QString::fromUtf8(t.check_number).trimmed();
        v.polozky << p;
    }
    return v;
}

} // namespace Vypis
