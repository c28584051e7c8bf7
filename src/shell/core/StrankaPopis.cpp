/*
 * Answers questions about a page's commands from its description: which identifier a caption
 * stands for, which kind decides whether it is enabled, and which entries the grid's popup holds.
 * The caption is the key throughout, compared exactly, so the popup entries carry the same
 * captions that idPrikazu() and druhPrikazu() look up. Page switches come from the module registry
 * instead of the description. Identifiers of sort orders and pages are a prefix plus a code, which
 * the functions in Id put together and take apart again.
 */
#include "StrankaPopis.h"

#include <QCollator>

#include "Modul.h"
#include "Pomocne.h"

namespace Stranka {

// The positions matter as well as the captions: idPrikazu(), druhPrikazu() and popup() address
// these entries by index, so a change of order or number has to be made in all of them.
QStringList nastroje()
{
    return {QStringLiteral("První záznam"),    QStringLiteral("Předchozí záznam"), QStringLiteral("Následující záznam"),
            QStringLiteral("Poslední záznam"), QStringLiteral("Nový záznam"),      QStringLiteral("Odstranit záznam"),
            QStringLiteral("Editovat záznam")};
}

namespace Id {

namespace {
const QString kRazeniPredpona = QStringLiteral("razeni/");
const QString kStrankaPredpona = QStringLiteral("stranka/");
} // namespace

QString razeni(const QString& kod)
{
    return kRazeniPredpona + kod;
}

QString stranka(const StrankaId& id)
{
    return kStrankaPredpona + id;
}

// The prefix tells the kinds of identifier apart: "razeni/1" gives "1", while "stranka/Auta" or
// "novy" gives an empty string.
QString kodRazeni(const QString& id)
{
    return id.startsWith(kRazeniPredpona) ? id.mid(kRazeniPredpona.size()) : QString();
}

StrankaId cilStranky(const QString& id)
{
    return id.startsWith(kStrankaPredpona) ? id.mid(kStrankaPredpona.size()) : StrankaId();
}

} // namespace Id

// The first match wins, so a common tool takes precedence over a module's command with the same
// caption. A sort order captioned "X" that has no code yet becomes "razeni/?X", which keeps it
// distinct from other such orders.
QString idPrikazu(const StrankaPopis& popis, const QString& prikaz)
{
    const QStringList n = nastroje();
    // Parallel to nastroje(): the index found in one list is used in the other.
    const QString nastroj[] = {Id::kPrvni, Id::kPredchozi, Id::kDalsi,   Id::kPosledni,
                               Id::kNovy,  Id::kOdstranit, Id::kEditovat};
    if (const qsizetype i = n.indexOf(prikaz); i >= 0)
        return nastroj[i];
    if (prikaz == kZrusitVyber)
        return Id::kZrusitVyber;
    if (prikaz == kProvestVyber)
        return Id::kProvestVyber;
    // A sort order the module has not defined yet runs nothing; its command
    // still has an identifier of its own.
    if (const RazeniVolba* r = razeniPrikazu(popis, prikaz))
        return Id::razeni(r->kod.isEmpty() ? QLatin1Char('?') + prikaz : r->kod);
    for (const CtvrtyPrikaz& c : popis.ctvrte) {
        if (c.text == prikaz)
            return c.id;
    }
    for (const CtvrtyPrikaz& c : popis.nastrojeStranky) {
        if (c.text == prikaz)
            return c.id;
    }
    if (prikaz == kExportCsv)
        return Id::kExportCsv;
    if (prikaz == kUvod)
        return Id::kUvod;
    if (prikaz == kKonec)
        return Id::kKonec;
    StrankaId cil;
    if (stranka(prikaz, &cil))
        return Id::stranka(cil);
    return {};
}

QList<Prechod> prechodovePrikazy()
{
    QList<Prechod> out{{kUvod, {}}};
    for (const Modul* m : Moduly::poradiPrechodu())
        out.append({m->prikaz, m->popis.id});
    out.append({kKonec, {}});
    return out;
}

QStringList nastrojeStranky(const StrankaPopis& popis)
{
    QStringList out = nastroje();
    for (const CtvrtyPrikaz& c : popis.nastrojeStranky)
        out << c.text;
    out << kExportCsv;
    return out;
}

QStringList prechody()
{
    QStringList out;
    for (const Prechod& p : prechodovePrikazy())
        out << p.text;
    return out;
}

// Writes *id only when it returns true. The home page and the end of the program have an empty cil
// and are passed over, so their captions give false.
bool stranka(const QString& prikaz, StrankaId* id)
{
    for (const Prechod& p : prechodovePrikazy()) {
        if (!p.cil.isEmpty() && p.text == prikaz) {
            *id = p.cil;
            return true;
        }
    }
    return false;
}

const RazeniVolba* najdiRazeni(const StrankaPopis& popis, const QString& kod)
{
    // Orders not defined yet also have an empty kod, so without this test a missing setting would
    // select the first of them.
    if (kod.isEmpty())
        return nullptr;
    for (const RazeniVolba& r : popis.razeni) {
        if (r.kod == kod)
            return &r;
    }
    return nullptr;
}

// The pointer leads into popis.razeni, so it holds only as long as that list lives unchanged.
const RazeniVolba* razeniPrikazu(const StrankaPopis& popis, const QString& prikaz)
{
    for (const RazeniVolba& r : popis.razeni) {
        // An order that is only read from the file has no caption; an empty prikaz must not find
        // it.
        if (!r.prikaz.isEmpty() && r.prikaz == prikaz)
            return &r;
    }
    return nullptr;
}

StavPrikazu::Druh druhPrikazu(const StrankaPopis& popis, const QString& prikaz)
{
    using StavPrikazu::Druh;
    const QStringList n = nastroje();
    if (prikaz == n[0] || prikaz == n[1])
        return Druh::Zpet;
    if (prikaz == n[2] || prikaz == n[3])
        return Druh::Vpred;
    if (prikaz == n[4])
        return Druh::Novy;
    if (prikaz == n[5] || prikaz == n[6])
        return Druh::Zaznam;
    if (prikaz == kZrusitVyber || prikaz == kProvestVyber)
        return Druh::Vyber;
    // The export writes what the grid shows, an empty grid as its header.
    if (prikaz == kExportCsv)
        return Druh::CtvrtaVzdy;
    for (const CtvrtyPrikaz& c : popis.nastrojeStranky) {
        if (c.text == prikaz)
            return c.druh;
    }
    if (razeniPrikazu(popis, prikaz))
        return Druh::Razeni;
    for (const CtvrtyPrikaz& c : popis.ctvrte) {
        if (c.text == prikaz)
            return c.druh;
    }
    // Whatever matched nothing above ends here, an unknown caption included, and povolen() allows
    // this kind even under the cover.
    return Druh::Prechod;
}

namespace {

// Without a second argument the shown text is also the command to run.
PolozkaMenu prikaz(const QString& text, const QString& prikaz = {})
{
    PolozkaMenu p;
    p.text = text;
    p.prikaz = prikaz.isEmpty() ? text : prikaz;
    return p;
}

PolozkaMenu oddelovac()
{
    PolozkaMenu p;
    p.druh = PolozkaMenu::Druh::Oddelovac;
    return p;
}

PolozkaMenu podmenu(const QString& text, const QList<PolozkaMenu>& polozky)
{
    PolozkaMenu p;
    p.druh = PolozkaMenu::Druh::Podmenu;
    p.text = text;
    p.polozky = polozky;
    return p;
}

} // namespace

QList<PolozkaMenu> popup(const StrankaPopis& popis)
{
    const QStringList n = nastroje();
    QList<PolozkaMenu> menu{prikaz(n[0]), prikaz(n[1]), prikaz(n[2]), prikaz(n[3]), oddelovac(),
                            prikaz(n[4]), prikaz(n[5]), prikaz(n[6])};
    for (const CtvrtyPrikaz& c : popis.nastrojeStranky)
        menu << prikaz(c.text);
    menu << prikaz(kExportCsv) << oddelovac();

    QList<PolozkaMenu> razeni;
    for (const RazeniVolba& r : popis.razeni) {
        // An order without a command caption could not be run from the menu, so it gets no entry.
        // Where the popup wording differs, only the shown text changes; the command keeps the
        // caption that razeniPrikazu() finds.
        if (!r.prikaz.isEmpty())
            razeni << prikaz(r.popup.isEmpty() ? r.prikaz : r.popup, r.prikaz);
    }
    razeni << oddelovac() << prikaz(kZrusitVyber) << prikaz(kProvestVyber);
    menu << podmenu(QStringLiteral("Řazení a výběry"), razeni);

    if (!popis.ctvrtaSkupina.isEmpty()) {
        QList<PolozkaMenu> ctvrta;
        for (const QString& t : popis.ctvrtePopup)
            ctvrta << (t == kOddelovac ? oddelovac() : prikaz(t));
        menu << podmenu(popis.ctvrtaSkupina, ctvrta);
    }

    menu << oddelovac();
    // The popup lists the modules in Czech alphabetical order.
    QStringList moduly;
    // Taken from the registry and not from prechodovePrikazy(), which has the switching order and
    // also contains the end of the program.
    for (const Modul* m : Moduly::vsechny())
        moduly << m->prikaz;
    // Plain string comparison goes by character code and would put a caption starting with "Ú"
    // after one starting with "Z".
    std::sort(moduly.begin(), moduly.end(),
              [](const QString& a, const QString& b) { return czechCollator().compare(a, b) < 0; });
    QList<PolozkaMenu> prechod{prikaz(kUvod), oddelovac()};
    for (const QString& m : moduly)
        prechod << prikaz(m);
    menu << podmenu(QStringLiteral("Přechod"), prechod);
    return menu;
}

} // namespace Stranka
