#include "Spoje.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Dataset.h"
#include "Filter.h"

#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

namespace Spoje {

namespace {

std::function<Zasah(int)>& zasahZkousky()
{
    static std::function<Zasah(int)> z;
    return z;
}

const QString kDenik = QStringLiteral("kvelbor.jrn");
constexpr QByteArrayView kHlavicka = "KVJ 1\n";

bool cilJePenezenka(Zrcadla::Spoj s)
{
    return s == Zrcadla::Spoj::UcetPenezenka || s == Zrcadla::Spoj::AutoPenezenka;
}

bool cilJeKniha(Zrcadla::Spoj s)
{
    return s == Zrcadla::Spoj::PenezenkaAuto || s == Zrcadla::Spoj::UcetAuto;
}

// How to undo one table write: an append is undone by dropping the table
// back to `pocet` records and putting back the bytes that followed them
// (`data`, the end-of-file mark); a rewrite or deletion of row `pocet` by
// writing its old bytes (`data`, flag included) back.
struct Krok
{
    char druh = 'P'; // 'P' appended, 'Z' rewritten
    QString soubor;
    int pocet = 0;
    QByteArray data;
};

QByteArray radek(const Krok& k)
{
    return QByteArray(1, k.druh) + '\t' + k.soubor.toUtf8().toPercentEncoding() + '\t' + QByteArray::number(k.pocet) +
           '\t' + k.data.toHex() + '\n';
}

std::optional<Krok> ctiRadek(const QByteArray& r)
{
    const QList<QByteArray> c = r.split('\t');
    bool ok = false;
    Krok k;
    if (c.size() != 4 || c[0].size() != 1 || (c[0][0] != 'P' && c[0][0] != 'Z'))
        return std::nullopt;
    k.druh = c[0][0];
    k.soubor = QString::fromUtf8(QByteArray::fromPercentEncoding(c[1]));
    k.pocet = c[2].toInt(&ok);
    k.data = QByteArray::fromHex(c[3]);
    // A journal names files of the data folder only.
    if (!ok || k.pocet < 0 || k.soubor.isEmpty() || k.soubor.contains(QLatin1Char('/')) ||
        k.soubor.contains(QLatin1Char('\\')) || k.soubor.contains(QStringLiteral("..")))
        return std::nullopt;
    return k;
}

// The journal of one operation: each step is on disk before its write.
class Denik
{
public:
    explicit Denik(const QString& slozkaDat) : m_soubor(denik(slozkaDat)) {}

    bool zapis(const Krok& k, DataError* error)
    {
        if (!m_soubor.isOpen()) {
            if (!m_soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                m_soubor.write(kHlavicka.data(), kHlavicka.size()) != kHlavicka.size())
                return selhal(error);
        }
        const QByteArray r = radek(k);
        if (m_soubor.write(r) != r.size() || !m_soubor.flush() || ::fsync(m_soubor.handle()) != 0)
            return selhal(error);
        m_kroky << k;
        return true;
    }
    const QList<Krok>& kroky() const { return m_kroky; }
    bool odstran(DataError* error)
    {
        m_soubor.close();
        if (QFile::exists(m_soubor.fileName()) && !m_soubor.remove())
            return selhal(error);
        return true;
    }

private:
    bool selhal(DataError* error)
    {
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("„%1“: deník zápisu nelze zapsat (%2).")
                        .arg(QFileInfo(m_soubor.fileName()).fileName(), m_soubor.errorString()));
    }

    QFile m_soubor;
    QList<Krok> m_kroky;
};

// Undoes the steps, last first, on the shared tables (a page showing one of
// them sees the undo). After a restart the bytes behind the kept records
// are put back as well: a killed append may have left a record there.
bool vrat(const QString& slozkaDat, const QList<Krok>& kroky, bool poStartu, DataError* error)
{
    for (qsizetype i = kroky.size() - 1; i >= 0; --i) {
        const Krok& k = kroky[i];
        Dataset d(QStringLiteral("vraceni"), k.soubor);
        d.setFolder(slozkaDat);
        if (!d.open(error))
            return false;
        DbfTable& t = *d.table();
        const QString cesta = t.path();
        const qint64 konec = t.headerLength() + qint64(k.pocet) * t.recordLength();
        if (k.druh == 'P') {
            while (t.physicalCount() > k.pocet)
                if (!t.dropLast(error))
                    return false;
        } else if (k.pocet < t.physicalCount() && !t.rewrite(k.pocet, k.data, error)) {
            return false;
        }
        d.close();
        if (k.druh == 'P' && poStartu) {
            QFile f(cesta);
            if (!f.open(QIODevice::ReadWrite) || !f.resize(konec) || !f.seek(konec) || f.write(k.data) != k.data.size())
                return fail(error, DataError::WriteFailed,
                            QStringLiteral("„%1“: konec tabulky nelze obnovit (%2).").arg(k.soubor, f.errorString()));
        }
    }
    return true;
}

Filter podminka(const Zrcadla::Hodnoty& klic)
{
    QList<Filter> casti;
    for (const Zrcadla::Pole& p : klic)
        casti << Filter::equal(p.jmeno, p.hodnota);
    return Filter::all(casti);
}

bool vyplnHodnoty(Dataset& d, const Zrcadla::Hodnoty& hodnoty, DataError* error)
{
    for (const Zrcadla::Pole& p : hodnoty)
        if (!d.setValue(p.jmeno, p.hodnota, error))
            return false;
    return true;
}

QString jmenoSouboru(const Dataset& d)
{
    return QFileInfo(d.table()->path()).fileName();
}

// The writes of one call, each journalled first.
class Zapis
{
public:
    explicit Zapis(const QString& slozkaDat) : m_slozka(slozkaDat), m_denik(slozkaDat) {}

    // Before appending to d (its new record filled in).
    bool predPridanim(Dataset& d, DataError* error)
    {
        const DbfTable& t = *d.table();
        const int pocet = t.physicalCount();
        QFile f(t.path());
        QByteArray konec;
        if (f.open(QIODevice::ReadOnly) && f.seek(t.headerLength() + qint64(pocet) * t.recordLength()))
            konec = f.readAll();
        return predZapisem({'P', jmenoSouboru(d), pocet, konec}, error);
    }
    // Before rewriting or deleting d's current record.
    bool predZmenou(Dataset& d, DataError* error)
    {
        const DbfTable& t = *d.table();
        const int row = d.currentRow();
        const QByteArray stare(t.record(row), t.recordLength());
        return predZapisem({'Z', jmenoSouboru(d), row, stare}, error);
    }
    // Before appending one more record of a batch whose first append is
    // journalled: undoing that one drops the rest as well.
    bool predDalsim(DataError* error)
    {
        switch (zasah()) {
        case Zasah::Pokracovat:
            return true;
        case Zasah::Prerusit:
            m_preruseno = true;
            return fail(error, DataError::WriteFailed, QStringLiteral("Přerušeno."));
        case Zasah::Selhat:
            break;
        }
        return fail(error, DataError::WriteFailed, QStringLiteral("Zápis se nezdařil."));
    }
    // The kill a test asks for after the last write.
    void poPoslednim()
    {
        if (zasah() == Zasah::Prerusit)
            m_preruseno = true;
    }
    bool preruseno() const { return m_preruseno; }
    bool dokonci(DataError* error) { return m_denik.odstran(error); }
    // Puts the tables back as before the call; the journal goes only when that worked.
    bool vrat(DataError* error)
    {
        return Spoje::vrat(m_slozka, m_denik.kroky(), false, error) && m_denik.odstran(error);
    }

private:
    Zasah zasah()
    {
        const auto& z = zasahZkousky();
        return z ? z(m_krok++) : Zasah::Pokracovat;
    }
    bool predZapisem(const Krok& k, DataError* error)
    {
        const Zasah z = zasah();
        if (z == Zasah::Prerusit) {
            m_preruseno = true;
            return fail(error, DataError::WriteFailed, QStringLiteral("Přerušeno."));
        }
        if (!m_denik.zapis(k, error))
            return false;
        if (z == Zasah::Selhat)
            return fail(error, DataError::WriteFailed, QStringLiteral("„%1“: zápis se nezdařil.").arg(k.soubor));
        return true;
    }

    QString m_slozka;
    Denik m_denik;
    int m_krok = 0;
    bool m_preruseno = false;
};

// A target checked as the write will need it.
struct Cil
{
    std::unique_ptr<Dataset> sada;
};

enum class Kontrola
{
    Ok,
    Chybi,
    Chyba,
};

Kontrola otevriCil(const QString& slozkaDat, const Odkaz& o, Cil* out, DataError* error)
{
    std::optional<Zrcadla::Cil> cil;
    if (cilJePenezenka(o.spoj)) {
        cil = Zrcadla::penezenka();
    } else {
        const Zrcadla::Stav s = cilJeKniha(o.spoj) ? Zrcadla::overAuto(slozkaDat, o.klic, &cil, error)
                                                   : Zrcadla::overUcet(slozkaDat, o.klic, &cil, error);
        if (s == Zrcadla::Stav::Chybi)
            return Kontrola::Chybi;
        if (s == Zrcadla::Stav::Chyba)
            return Kontrola::Chyba;
    }
    auto d = std::make_unique<Dataset>(QStringLiteral("zrcadlo"), cil->soubor);
    d->setFolder(slozkaDat);
    d->setLayout(cil->pole);
    if (!d->open(error))
        return Kontrola::Chyba;
    const DataError poskozeni = d->damage();
    if (poskozeni.isError()) {
        if (error)
            *error = poskozeni;
        return Kontrola::Chyba;
    }
    if (!QFileInfo(d->table()->path()).isWritable()) {
        fail(error, DataError::WriteFailed,
             QStringLiteral("„%1“: tabulku nelze zapisovat (jen pro čtení).").arg(cil->soubor));
        return Kontrola::Chyba;
    }
    out->sada = std::move(d);
    return Kontrola::Ok;
}

bool zapisZaznam(const Zadani& z, Zapis& zapis, DataError* error)
{
    Dataset& d = *z.zaznam;
    if (z.operace == Operace::Smazani)
        return zapis.predZmenou(d, error) && d.remove(error);
    const bool novy = d.state() == Dataset::State::Insert;
    if (d.state() == Dataset::State::Browse && !d.edit(error))
        return false;
    if (z.vypln && !z.vypln(d, error))
        return false;
    return (novy ? zapis.predPridanim(d, error) : zapis.predZmenou(d, error)) && d.post(error);
}

bool zapisZrcadlo(Operace operace, const Odkaz& o, Dataset& d, Zapis& zapis, DataError* error)
{
    const auto pridej = [&]() {
        if (o.nove.isEmpty())
            return true;
        d.clearFilter();
        const bool ok =
            d.append(error) && vyplnHodnoty(d, o.nove, error) && zapis.predPridanim(d, error) && d.post(error);
        if (!ok)
            d.cancel();
        return ok;
    };
    if (operace == Operace::Pridani)
        return pridej();
    if (!d.setFilter(podminka(o.hledani), error))
        return false;
    if (d.isEmpty())
        return operace == Operace::Editace ? pridej() : true; // a mirror not found is no error
    d.first();
    if (operace == Operace::Smazani)
        return zapis.predZmenou(d, error) && d.remove(error);
    const bool ok = d.edit(error) && vyplnHodnoty(d, o.zmeny, error) && zapis.predZmenou(d, error) && d.post(error);
    if (!ok)
        d.cancel();
    return ok;
}

// Back to the state the call found the source cursor in, so that the
// dialog's next confirmation starts from the same point.
void obnovStav(Dataset& d, Dataset::State puvodni, int radek)
{
    // A deletion undone puts the record back, but the cursor had moved on.
    if (radek >= 0 && d.currentRow() != radek)
        d.moveToRow(radek);
    if (d.state() == puvodni)
        return;
    d.cancel();
    if (puvodni == Dataset::State::Insert)
        d.append();
    else if (puvodni == Dataset::State::Edit)
        d.edit();
}

// How a write ended.
enum class Konec
{
    Zapsano,   // every table written; a journal left behind is reported in Vysledek
    Preruseno, // as a killed process: the journal stays for the next start
    Vraceno    // a table write failed; what this write did is undone
};

// Completes the write when every table was written, else undoes it, and
// puts the outcome into v.
Konec dokonciZapis(Zapis& zapis, bool ok, const DataError& chyba, Vysledek& v)
{
    if (ok)
        zapis.poPoslednim();
    if (zapis.preruseno()) {
        v.stav = Stav::Chyba;
        v.chyba = DataError{DataError::WriteFailed, QStringLiteral("Přerušeno.")};
        return Konec::Preruseno;
    }
    if (ok) {
        // The tables are complete; a journal that cannot be removed is undone
        // at the next start, so it is reported.
        if (!zapis.dokonci(&v.chyba))
            v.stav = Stav::Chyba;
        return Konec::Zapsano;
    }
    v.stav = Stav::Chyba;
    v.chyba = chyba;
    DataError vraceni;
    if (!zapis.vrat(&vraceni))
        v.chyba.message +=
            QStringLiteral("\nZměny nelze vrátit: %1 Budou vráceny při příštím spuštění.").arg(vraceni.message);
    return Konec::Vraceno;
}

} // namespace

Odkaz odkaz(Zrcadla::Spoj spoj, const QString& klic, Operace operace, const Zrcadla::Zdroj& stary,
            const Zrcadla::Zdroj& novy)
{
    Odkaz o;
    o.spoj = spoj;
    o.klic = klic;
    switch (operace) {
    case Operace::Pridani:
        o.nove = Zrcadla::nove(spoj, novy);
        break;
    case Operace::Editace:
        o.hledani = Zrcadla::hledani(spoj, stary);
        o.zmeny = Zrcadla::zmeny(spoj, novy);
        if (!cilJeKniha(spoj))
            o.nove = Zrcadla::nove(spoj, novy);
        break;
    case Operace::Smazani:
        o.hledani = Zrcadla::hledani(spoj, stary);
        break;
    }
    return o;
}

Vysledek proved(const QString& slozkaDat, const Zadani& zadani)
{
    Vysledek v;
    Q_ASSERT(zadani.zaznam && zadani.zaznam->isOpen());
    // An operation left unfinished keeps its journal until a start undoes
    // it; a new journal must not take its place.
    if (QFile::exists(denik(slozkaDat))) {
        v.stav = Stav::Chyba;
        fail(&v.chyba, DataError::WriteFailed,
             QStringLiteral("„%1“: předchozí zápis nebyl dokončen. Ukončete program a spusťte ho znovu, "
                            "nedokončený zápis se tím vrátí.")
                 .arg(kDenik));
        return v;
    }
    // Every target is checked before anything is written.
    std::vector<Cil> cile(zadani.odkazy.size());
    for (qsizetype i = 0; i < zadani.odkazy.size(); ++i) {
        switch (otevriCil(slozkaDat, zadani.odkazy[i], &cile[i], &v.chyba)) {
        case Kontrola::Ok:
            break;
        case Kontrola::Chybi:
            if (v.chybejici < 0)
                v.chybejici = int(i);
            break;
        case Kontrola::Chyba:
            v.stav = Stav::Chyba;
            return v;
        }
    }
    if (v.chybejici >= 0) {
        v.stav = Stav::ChybiCil;
        if (zadani.operace != Operace::Pridani)
            return v;
    }

    const Dataset::State puvodni = zadani.zaznam->state();
    const int radek = puvodni == Dataset::State::Insert ? -1 : zadani.zaznam->currentRow();
    Zapis zapis(slozkaDat);
    DataError chyba;
    bool ok = zapisZaznam(zadani, zapis, &chyba);
    for (qsizetype i = 0; ok && v.chybejici < 0 && i < zadani.odkazy.size(); ++i)
        ok = zapisZrcadlo(zadani.operace, zadani.odkazy[i], *cile[i].sada, zapis, &chyba);
    switch (dokonciZapis(zapis, ok, chyba, v)) {
    case Konec::Preruseno:
        break;
    case Konec::Zapsano:
        v.zaznamUlozen = zadani.operace != Operace::Smazani;
        break;
    case Konec::Vraceno:
        v.zaznamUlozen = puvodni == Dataset::State::Browse && zadani.operace == Operace::Pridani;
        obnovStav(*zadani.zaznam, puvodni, radek);
        break;
    }
    return v;
}

Vysledek pridejVse(const QString& slozkaDat, Dataset& cil, const QList<QByteArray>& zaznamy)
{
    Vysledek v;
    Q_ASSERT(cil.isOpen());
    if (QFile::exists(denik(slozkaDat))) {
        v.stav = Stav::Chyba;
        fail(&v.chyba, DataError::WriteFailed,
             QStringLiteral("„%1“: předchozí zápis nebyl dokončen. Ukončete program a spusťte ho znovu, "
                            "nedokončený zápis se tím vrátí.")
                 .arg(kDenik));
        return v;
    }
    DbfTable& t = *cil.table();
    const DataError poskozeni = cil.damage();
    if (poskozeni.isError() || !QFileInfo(t.path()).isWritable()) {
        v.stav = Stav::Chyba;
        v.chyba = poskozeni.isError() ? poskozeni
                                      : DataError{DataError::WriteFailed,
                                                  QStringLiteral("„%1“: tabulku nelze zapisovat (jen pro čtení).")
                                                      .arg(jmenoSouboru(cil))};
        return v;
    }
    if (zaznamy.isEmpty())
        return v;
    Zapis zapis(slozkaDat);
    DataError chyba;
    // One journal line covers the batch: undoing it drops the table to its old end.
    bool ok = zapis.predPridanim(cil, &chyba);
    t.beginBatch();
    for (qsizetype i = 0; ok && i < zaznamy.size(); ++i) {
        Q_ASSERT(zaznamy[i].size() == t.recordLength()); // built from this table's blank record
        ok = (i == 0 || zapis.predDalsim(&chyba)) && t.append(zaznamy[i], &chyba) >= 0;
    }
    DataError konec;
    if (!t.endBatch(&konec) && ok) {
        ok = false;
        chyba = konec;
    }
    v.zaznamUlozen = dokonciZapis(zapis, ok, chyba, v) == Konec::Zapsano;
    return v;
}

QString denik(const QString& slozkaDat)
{
    return QDir(slozkaDat).filePath(kDenik);
}

bool dokonciPrerusene(const QString& slozkaDat, DataError* error)
{
    QFile f(denik(slozkaDat));
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, DataError::ReadFailed,
                    QStringLiteral("„%1“: deník zápisu nelze přečíst (%2).").arg(kDenik, f.errorString()));
    const QByteArray obsah = f.readAll();
    f.close();
    QList<Krok> kroky;
    if (obsah.startsWith(kHlavicka)) {
        // A line without its end was cut by the kill before its write began.
        const QList<QByteArray> radky = obsah.mid(kHlavicka.size()).split('\n');
        for (qsizetype i = 0; i + 1 < radky.size(); ++i) {
            const std::optional<Krok> k = ctiRadek(radky[i]);
            if (!k)
                return fail(error, DataError::BadRecord,
                            QStringLiteral("„%1“: deník zápisu je poškozen (řádek %2).").arg(kDenik).arg(i + 2));
            kroky << *k;
        }
    }
    if (!vrat(slozkaDat, kroky, true, error))
        return false;
    if (!f.remove())
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("„%1“: deník zápisu nelze smazat (%2).").arg(kDenik, f.errorString()));
    return true;
}

void nastavZasah(std::function<Zasah(int krok)> zasah)
{
    zasahZkousky() = std::move(zasah);
}

} // namespace Spoje
