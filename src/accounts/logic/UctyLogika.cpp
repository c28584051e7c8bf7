/*
 * Opens one account's movement table through two data sets, U as the ordered cursor and U1 as the
 * reader for sums and statistics. otevriUcet must come first, as it points both at the table; the
 * figures then go through pracovni, which reopens U1 if it was closed, and are computed by Kniha
 * as kniha() describes. Changes to a movement go through proved, which hands the record and its
 * mirrors to Spoje as one operation. sestavVyber turns the dialog's criteria into a filter that
 * soucetVyberu can sum.
 */
#include "UctyLogika.h"

#include <QFileInfo>

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Kniha.h"
#include "Soubory.h"
#include "TDataModule1.h"
#include "Cile.h"

namespace Ucty {

namespace {

const QString kPrijem = QStringLiteral("Příjem");
const QString kVydaj = QStringLiteral("Výdaj");
const QString kNezadana = QStringLiteral("Není zadána částka");

// The account's movements as a ledger: its balance and filtered sum rounded through U_CELKEM.
Kniha::Popis kniha()
{
    Kniha::Popis k;
    k.sada = QStringLiteral("U1");
    k.zustatek = "U_CELKEM";
    return k;
}

// Gives U1 as it is when open, otherwise reopens it under the table name it still has. zavriUcet
// empties that name, so until an account is opened again the callers end with NotFound.
Dataset* pracovni(TDataModule1& data, DataError* error)
{
    Dataset& u1 = data.sada(QStringLiteral("U1"));
    if (u1.isOpen())
        return &u1;
    if (u1.tableName().isEmpty()) {
        fail(error, DataError::NotFound, QStringLiteral("Není vybrán žádný účet."));
        return nullptr;
    }
    u1.setFolder(data.dataFolder());
    return u1.open(error) ? &u1 : nullptr;
}

} // namespace

Otevreni otevriUcet(TDataModule1& data, const QString& cislo, const QString& razeni, DataError* error)
{
    // The cause is caught locally so that it can be wrapped in a text naming the account.
    DataError chyba;
    const std::optional<QString> tabulka = Cile::tabulkaUctu(cislo, &chyba);
    if (!tabulka) {
        fail(error, chyba.code,
             QStringLiteral("Účet %1 nelze otevřít: %2").arg(cislo, chyba.message));
        return Otevreni::Chyba;
    }
    // Checked before the data sets are touched: up to this return a failure leaves the previously
    // opened account as it was.
    if (!QFileInfo::exists(najdiSoubor(data.dataFolder(), *tabulka))) {
        fail(error, DataError::NotFound,
             QStringLiteral("Pohyby účtu %1 nelze zobrazit: jejich tabulka (soubor %2 ve složce dat) chybí. "
                            "Obnovte data ze zálohy, nebo účet odstraňte a založte znovu.")
                 .arg(cislo, *tabulka));
        return Otevreni::ChybiTabulka;
    }
    Dataset& u = data.sada(QStringLiteral("U"));
    Dataset& u1 = data.sada(QStringLiteral("U1"));
    // From here the previous account is closed whatever follows. Both sets are closed before they
    // are pointed at another table.
    u.close();
    u1.close();
    data.nasmeruj({QStringLiteral("U"), QStringLiteral("U1")}, *tabulka, Cile::poleUctu());
    // Only U gets the order.
    u.setOrder(razeni);
    u.clearFilter();
    u1.clearFilter();
    bool ok = true;
    for (Dataset* d : {&u, &u1}) {
        d->setFolder(data.dataFolder());
        // After a first failure the loop still sets the folder but opens nothing more, so chyba
        // keeps the first cause.
        if (ok && !d->open(&chyba))
            ok = false;
    }
    if (!ok) {
        // U may have opened before U1 failed; closing both avoids leaving the account half open.
        u.close();
        u1.close();
        fail(error, chyba.code,
             QStringLiteral("Pohyby účtu %1 nelze přečíst, jejich tabulka je poškozená (%2). "
                            "Obnovte data ze zálohy.")
                 .arg(cislo, chyba.message));
        return Otevreni::Chyba;
    }
    u.last();
    u1.last();
    return Otevreni::Otevreno;
}

void zavriUcet(TDataModule1& data)
{
    for (const QString& jmeno : {QStringLiteral("U"), QStringLiteral("U1")}) {
        Dataset& d = data.sada(jmeno);
        d.close();
        d.clearFilter();
        // The empty name is what pracovni tests to tell that no account is chosen.
        d.setTableName(QString());
    }
}

std::optional<QString> zustatek(TDataModule1& data, DataError* error)
{
    // The balance is the sum under an empty filter, so both figures take the same path and
    // rounding.
    return soucetVyberu(data, Filter(), error);
}

std::optional<QString> soucetVyberu(TDataModule1& data, const Filter& filtr, DataError* error)
{
    // The pointer is not needed: Kniha finds the set by the name in kniha(), and this call only
    // makes sure that it is open.
    if (!pracovni(data, error))
        return std::nullopt;
    return Kniha::zustatek(data, kniha(), filtr, {}, error);
}

bool lzeUlozit(const Pohyb& p)
{
    // A lone "-" is the start of a negative amount still being typed. This tests only that
    // something is filled in; whether it can be read is left to overPohyb.
    const QString c = p.castka.trimmed();
    return !p.datum.trimmed().isEmpty() && !c.isEmpty() && c != QLatin1String("-");
}

QString znamenko(const QString& castka)
{
    const std::optional<Castka> c = Castka::cti(castka);
    // Unreadable text and zero get the same answer, so a sign is shown only for a real amount:
    // "-50" gives "Výdaj", "50" gives "Příjem".
    if (!c || c->jeNula())
        return kNezadana;
    return c->jeZaporna() ? kVydaj : kPrijem;
}

QString overPohyb(const Pohyb& p)
{
    QString chyba;
    // An invalid date for which ctiDatum gives no message is reported as not filled in.
    if (!ctiDatum(p.datum.trimmed(), &chyba).isValid())
        return chyba.isEmpty() ? QStringLiteral("Pole „Datum“ není vyplněno.") : chyba;
    if (!Castka::cti(p.castka, &chyba))
        return chyba;
    return {};
}

bool vyplnPohyb(Dataset& u, const Pohyb& p, DataError* error)
{
    const std::optional<Castka> c = Castka::cti(p.castka);
    // Checked before the first set, so an unreadable amount or empty date leaves the record
    // untouched. The sets below stop at the first failure, with the earlier fields already changed
    // in the record but not posted.
    if (!c || p.datum.trimmed().isEmpty())
        return fail(error, DataError::BadValue, overPohyb(p));
    return u.setDate("DATUM", ctiDatum(p.datum.trimmed()), error) && u.setCastka("CASTKA", *c, error) &&
           u.setText("POPIS", p.popis, error);
}

Pohyb nactiPohyb(const Dataset& u)
{
    return {u.text("DATUM"), u.text("CASTKA"), u.text("POPIS")};
}

QString varovani(Spoje::Operace operace)
{
    switch (operace) {
    case Spoje::Operace::Pridani:
        return kAutoChybi + u'\n' + kUlozenBezPropojeni;
    case Spoje::Operace::Editace:
        return kAutoChybi + u'\n' + kZmenyNeulozeny;
    case Spoje::Operace::Smazani:
        break;
    }
    return kAutoChybi + u'\n' + kNeodstranen;
}

namespace {

Zrcadla::Zdroj zdroj(const Pohyb& p, const Propojeni& s, const QString& cislo)
{
    // Called for the old and the new values with the same links and account number, so the two
    // sources differ only in date, amount and text.
    Zrcadla::Zdroj z;
    z.datum = ctiDatum(p.datum.trimmed());
    z.castka = Castka::cti(p.castka).value_or(Castka()); // a movement stored without an amount is looked for as 0
    z.popis = p.popis;
    z.naklad = s.naklad;
    z.cisloUctu = cislo;
    return z;
}

} // namespace

Spoje::Vysledek proved(const QString& slozkaDat, Spoje::Operace operace, Dataset& u, const Propojeni& p,
                       const QString& cislo, const Pohyb& stary, const Pohyb& novy)
{
    const Zrcadla::Zdroj s = zdroj(stary, p, cislo);
    const Zrcadla::Zdroj n = zdroj(novy, p, cislo);
    Spoje::Zadani z;
    z.operace = operace;
    z.zaznam = &u;
    // Deleting fills in no fields, so vypln stays unset. The lambda holds its own copy of novy and
    // does not depend on the caller's object.
    if (operace != Spoje::Operace::Smazani)
        z.vypln = [novy](Dataset& d, DataError* e) { return vyplnPohyb(d, novy, e); };
    // An unticked link adds nothing to odkazy, so this operation is not told of it.
    if (p.penezenka)
        z.odkazy << Spoje::odkaz(Zrcadla::Spoj::UcetPenezenka, {}, operace, s, n);
    if (p.automobil)
        z.odkazy << Spoje::odkaz(Zrcadla::Spoj::UcetAuto, p.spz, operace, s, n);
    return Spoje::proved(slozkaDat, z);
}

bool lzeVybrat(const Kriteria& k)
{
    if (!k.podleData && !k.podleCastky && !k.podleTextu)
        return false;
    if (!Kriterium::vyplneno(k))
        return false;
    // The text is not trimmed, so a single space counts as filled in; the amount is judged
    // together with its tick.
    return Kriterium::jeUplne(Kriterium::Porovnani{k.podleCastky, k.op, k.castka}) &&
           (!k.podleTextu || !k.text.isEmpty());
}

std::optional<Vyber> sestavVyber(const Kriteria& k, QString* chyba)
{
    // Incomplete criteria give nothing and leave *chyba untouched; a message comes only for a
    // value that cannot be used.
    if (!lzeVybrat(k))
        return std::nullopt;
    auto odmitni = [chyba](const QString& text) -> std::optional<Vyber> {
        if (chyba)
            *chyba = text;
        return std::nullopt;
    };
    QList<Filter> casti;
    Vyber v;
    // The three places are date, amount and text, in that order. With only the amount ticked, the
    // first and last keep "bez výběru".
    v.popis = QStringList(3, QStringLiteral("bez výběru"));
    if (k.podleData) {
        QString proc;
        const std::optional<Filter> f = Kriterium::filtr(k, "DATUM", &proc);
        if (!f)
            return odmitni(proc);
        casti << *f;
        v.popis[0] = Kriterium::popisVyberu(k);
    }
    if (k.podleCastky) {
        const Kriterium::Porovnani p{true, k.op, k.castka};
        const std::optional<Filter> f = Kriterium::filtr(p, "CASTKA");
        if (!f)
            return odmitni(QStringLiteral("Částka „%1“ není číslo.").arg(k.castka.trimmed()));
        casti << *f;
        v.popis[1] = Kriterium::popis(p, QStringLiteral("Kč"));
    }
    if (k.podleTextu) {
        casti << Filter::equal("POPIS", k.text);
        v.popis[2] = k.text;
    }
    // casti has at least one condition here, because lzeVybrat refuses criteria with nothing
    // ticked.
    v.filtr = Filter::all(casti);
    return v;
}

std::optional<Seznamy> seznamy(const Dataset& u1, DataError* error)
{
    // A dataset of its own, so the work cursor keeps its order and position.
    Dataset d(QStringLiteral("seznamy"), u1.tableName());
    d.setFolder(u1.folder());
    d.setLayout(Cile::poleUctu());
    if (!d.open(error))
        return std::nullopt;
    Seznamy s;
    DataError e;
    s.castky = d.ruzneHodnoty("CASTKA", &e);
    // The second list is read only if the first succeeded, so e keeps the first error; it is
    // handed on after the set is closed.
    if (!e.isError())
        s.popisy = d.ruzneHodnoty("POPIS", &e);
    d.close();
    if (e.isError()) {
        if (error)
            *error = e;
        return std::nullopt;
    }
    return s;
}

namespace {

std::optional<Statistika> statistika(TDataModule1& data, int mesic, int rok, DataError* error)
{
    if (!pracovni(data, error))
        return std::nullopt;
    // Month 0 stands for the whole year, which is how rocni calls this; mesicni has to pass a real
    // month.
    const std::optional<Kniha::Statistika> s =
        mesic ? Kniha::mesicni(data, kniha(), mesic, rok, error) : Kniha::rocni(data, kniha(), rok, error);
    if (!s)
        return std::nullopt;
    // The ledger's zustatek for the period goes into bilance. The account's own zustatek starts
    // empty and is filled only for a month.
    Statistika out{s->prijmy, s->vydaje, s->zustatek, {}};
    if (mesic) {
        // The balance at the month's end, rounded as the month's values are.
        Kniha::Popis k = kniha();
        // Changed on a local copy, so other sums keep rounding through U_CELKEM.
        k.zustatek = "P_CELKEM";
        const std::optional<QString> z =
            Kniha::zustatek(data, k, {}, QDate(rok, mesic, Kniha::posledniDen(mesic, rok)), error);
        if (!z)
            return std::nullopt;
        // This sum comes without the currency, which is added to match the other values.
        out.zustatek = *z + QStringLiteral(" Kč");
    }
    return out;
}

} // namespace

std::optional<Statistika> mesicni(TDataModule1& data, int mesic, int rok, DataError* error)
{
    return statistika(data, mesic, rok, error);
}

std::optional<Statistika> rocni(TDataModule1& data, int rok, DataError* error)
{
    return statistika(data, 0, rok, error);
}

std::optional<Graf::Prehled> prehled(TDataModule1& data, const QString& ucet, int rok, DataError* error)
{
    if (!pracovni(data, error))
        return std::nullopt;
    const std::optional<Kniha::Prehled> p = Kniha::prehled(data, kniha(), rok, error);
    if (!p)
        return std::nullopt;
    // An empty account name gives the general title "Účty"; "123" gives "Účet 123".
    const QString modul = ucet.isEmpty() ? QStringLiteral("Účty") : QStringLiteral("Účet %1").arg(ucet);
    return Graf::zKnihy(*p, modul, true);
}

} // namespace Ucty
