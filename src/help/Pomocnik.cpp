/*
 * Runs the character and the balloons around it, and carries the program's messages once
 * registered with Zpravy. Windows are created on first use and anchored by kotvy(), which has to
 * run again whenever the character appears, moves or goes. The guide, the tips and a topic's text
 * take turns: m_pruvodceZpet remembers that the guide stepped aside, and the skryta signal of the
 * other two brings it back. The timer m_necinnost serves both the end of typing and the reminders
 * during a message, and m_zprava tells which of them applies.
 */
#include "Pomocnik.h"

#include <QAbstractButton>
#include <QDir>
#include <QRandomGenerator>
#include <QWidget>

#include "MluvniBublina.h"
#include "Nastaveni.h"
#include "PostavaOkno.h"
#include "Prehravac.h"
#include "Pruvodce.h"
#include "PruvodceBublina.h"
#include "TipyBublina.h"

namespace {

// Animation groups by the balloon's position: 1-2, 3-4, 5-6, 7-8.
constexpr int kGestaZpravy[4] = {14, 12, 11, 13};
constexpr int kGestaTipu[4] = {20, 18, 17, 19};
// Played when the tips appear; the groups above it follow when the tip changes.
constexpr int kSkupinaTipu = 53;

// True once in jednaZ calls on average; bounded() gives 0 to jednaZ - 1, so jednaZ must be
// positive.
bool nahoda(int jednaZ)
{
    return QRandomGenerator::global()->bounded(jednaZ) == 0;
}

} // namespace

Pomocnik::Pomocnik(const QString& slozka, QWidget* hlavni, QObject* parent)
    : QObject(parent), m_slozka(slozka), m_hlavni(hlavni), m_prehravac(new Prehravac(this))
{
    // Once a writing animation has ended, the next key press may start another; see psani().
    connect(m_prehravac, &Prehravac::dohrano, this, [this](const QString& nazev) {
        if (nazev == QLatin1String("Write") || nazev == QLatin1String("WriteContinued"))
            m_zapisHraje = false;
    });
    m_necinnost.setSingleShot(true);
    connect(&m_necinnost, &QTimer::timeout, this, &Pomocnik::necinnost);

    kotvy();
    Zpravy::nastavNositele(this);
}

PostavaOkno* Pomocnik::okno()
{
    if (m_okno)
        return m_okno.get();
    m_okno = std::make_unique<PostavaOkno>(m_prehravac);
    connect(m_okno.get(), &PostavaOkno::klik, this, [this]() { skryjJe(m_pruvodce); });
    connect(m_okno.get(), &PostavaOkno::dvojklik, this, [this]() {
        if (!viditelne(m_pruvodce))
            otevriPruvodce();
    });
    connect(m_okno.get(), &PostavaOkno::napoveda, this, &Pomocnik::otevriPruvodce);
    connect(m_okno.get(), &PostavaOkno::zavrit, this, &Pomocnik::zavritZOkna);
    connect(m_okno.get(), &PostavaOkno::presunuto, this, &Pomocnik::kotvy);
    return m_okno.get();
}

PruvodceBublina* Pomocnik::pruvodce()
{
    if (m_pruvodce)
        return m_pruvodce.get();
    m_pruvodce = std::make_unique<PruvodceBublina>();
    connect(m_pruvodce.get(), &PruvodceBublina::hledat, this, &Pomocnik::hledej);
    connect(m_pruvodce.get(), &PruvodceBublina::tema, this, &Pomocnik::tema);
    connect(m_pruvodce.get(), &PruvodceBublina::psani, this, &Pomocnik::psani);
    connect(m_pruvodce.get(), &PruvodceBublina::tipy, this, &Pomocnik::ukazTipy);
    // However the guide is closed, unfinished typing ends with it.
    connect(m_pruvodce.get(), &BublinaOkno::skryta, this, [this]() {
        if (m_pise)
            konecPsani();
    });
    // A new balloon knows no anchor yet, so it gets the current one before it is first shown.
    kotvy();
    return m_pruvodce.get();
}

TipyBublina* Pomocnik::tipy()
{
    if (m_tipy)
        return m_tipy.get();
    m_tipy = std::make_unique<TipyBublina>();
    connect(m_tipy.get(), &BublinaOkno::ukazana, this, [this]() { hrajSkupinu(kSkupinaTipu); });
    connect(m_tipy.get(), &TipyBublina::tipZmenen, this,
            [this]() { hrajSkupinu(gesto(m_tipy->pozice(), kGestaTipu)); });
    connect(m_tipy.get(), &BublinaOkno::skryta, this, &Pomocnik::zpetKPruvodci);
    kotvy();
    return m_tipy.get();
}

MluvniBublina* Pomocnik::textovaBublina()
{
    if (m_text)
        return m_text.get();
    m_text = std::make_unique<MluvniBublina>();
    m_text->setObjectName(QStringLiteral("TextovaBublina"));
    connect(m_text.get(), &BublinaOkno::skryta, this, &Pomocnik::zpetKPruvodci);
    kotvy();
    return m_text.get();
}

void Pomocnik::zpetKPruvodci()
{
    // The guide stepped aside for the tips or a topic's text; it comes back after them.
    if (m_pruvodceZpet && !viditelne(m_tipy) && !viditelne(m_text)) {
        // Cleared before opening, so that one step aside brings the guide back once.
        m_pruvodceZpet = false;
        otevriPruvodce();
    }
}

Pomocnik::~Pomocnik()
{
    // Another carrier may have been registered since; that one must stay.
    if (Zpravy::nositel() == this)
        Zpravy::nastavNositele(nullptr);
}

bool Pomocnik::jeHoleJmeno(const QString& nazev)
{
    // Separators, a drive colon and the two dot names could all lead out of the folder.
    return !nazev.isEmpty() && !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\')) &&
           !nazev.contains(QLatin1Char(':')) && nazev != QLatin1String(".") && nazev != QLatin1String("..");
}

QString Pomocnik::najdi(const QString& nazev) const
{
    // Only a bare name inside the folder: the settings file must not point anywhere else.
    if (!jeHoleJmeno(nazev))
        return {};
    const QDir dir(m_slozka);
    const QStringList soubory = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // An exact match wins. Otherwise the first name in sorted order that differs only in case is
    // taken, so a name stored in other case is still found where the file system tells cases
    // apart.
    if (soubory.contains(nazev))
        return dir.filePath(nazev);
    for (const QString& s : soubory) {
        if (s.compare(nazev, Qt::CaseInsensitive) == 0)
            return dir.filePath(s);
    }
    return {};
}

std::shared_ptr<const Postava> Pomocnik::precti(const QString& nazev)
{
    const QString cesta = najdi(nazev);
    Postava::Chyba chyba;
    std::optional<Postava> p;
    if (cesta.isEmpty())
        chyba = {Postava::Chyba::Nenalezen, QStringLiteral("„%1“: soubor pomocníka nebyl nalezen.").arg(nazev)};
    else
        p = Postava::nacti(cesta, &chyba);
    // Both failures, a file not found and one that cannot be read, end in the same warning with
    // their own reason.
    if (!p) {
        Zpravy::vystraha(QStringLiteral("Pomocníka nelze načíst.\n") + chyba.zprava);
        return nullptr;
    }
    return std::make_shared<const Postava>(std::move(*p));
}

bool Pomocnik::nacti(const QString& nazev)
{
    // On failure the character loaded before stays in place.
    std::shared_ptr<const Postava> p = precti(nazev);
    if (!p)
        return false;
    nastavPostavu(std::move(p));
    return true;
}

void Pomocnik::nastavPostavu(std::shared_ptr<const Postava> postava)
{
    // Visibility is taken before the change. A null character hides the window, and kotvy() below
    // then moves open balloons to the main window.
    const bool zobrazen = jeZobrazen();
    m_prehravac->nastavPostavu(std::move(postava));
    if (m_okno) {
        m_okno->umisti();
        if (!m_prehravac->postava())
            m_okno->hide();
        else if (zobrazen)
            m_okno->update();
    }
    kotvy();
    obnovTlacitko();
}

std::shared_ptr<const Postava> Pomocnik::postava() const
{
    return m_prehravac->postava();
}

void Pomocnik::uvolni()
{
    skryj();
    nastavPostavu(nullptr);
}

void Pomocnik::ukaz()
{
    if (!m_prehravac->postava())
        return;
    // The window has to be visible before kotvy(), which otherwise would anchor the balloons to
    // the main window.
    okno()->show();
    m_okno->raise();
    kotvy();
    obnovTlacitko();
    zastav();
    hraj(QStringLiteral("Ukazat"));
}

void Pomocnik::skryj()
{
    zastav();
    skryjJe(m_okno);
    // After hiding, so that balloons still open leave the place where the character stood.
    kotvy();
    obnovTlacitko();
}

void Pomocnik::obnovTlacitko()
{
    if (!m_tlacitko)
        return;
    m_tlacitko->setEnabled(m_prehravac->postava() != nullptr);
    m_tlacitko->setText(jeZobrazen() ? kSkryt : kZobrazit);
}

bool Pomocnik::jeZobrazen() const
{
    return viditelne(m_okno);
}

void Pomocnik::ukonci()
{
    // Cleared first; otherwise hiding the text or the tips would open the guide again.
    m_pruvodceZpet = false;
    skryjJe(m_text);
    skryjJe(m_tipy);
    skryjJe(m_pruvodce);
    skryj();
    m_necinnost.stop();
}

void Pomocnik::nastavTlacitko(QAbstractButton* tlacitko)
{
    const QString nazev = Nastaveni::text(Nastaveni::Klic::Pomocnik1);
    // A file that is there but cannot be read counts as missing: there is nothing to show.
    const bool nacten = !najdi(nazev).isEmpty() && nacti(nazev);
    if (!nacten)
        uvolni();
    // Stored only after loading, so the refreshes during loading do not reach the new button; the
    // last call sets its state.
    m_tlacitko = tlacitko;
    if (nacten && Nastaveni::cislo(Nastaveni::Klic::Pomocnik) == 1)
        ukaz();
    obnovTlacitko();
}

void Pomocnik::prepni(QAbstractButton* tlacitko)
{
    // The button's own caption says what the click asks for.
    const bool ukazat = tlacitko->text() != kSkryt;
    if (ukazat)
        ukaz();
    else
        skryj();
    // Caption and setting follow what really happened: ukaz() does nothing without a character,
    // and then 0 is stored.
    tlacitko->setText(jeZobrazen() ? kSkryt : kZobrazit);
    DataError chyba;
    if (!Nastaveni::nastav(Nastaveni::Klic::Pomocnik, jeZobrazen() ? 1 : 0, &chyba))
        Zpravy::obecnaChyba(chyba.message);
}

bool Pomocnik::zvol(const QString& soubor, std::shared_ptr<const Postava> postava)
{
    // Both keys: the file and that it is shown, so the next start shows it too.
    DataError chyba;
    // The settings are written first, so a failed write returns before the current character is
    // replaced.
    if (!Nastaveni::nastav(Nastaveni::Klic::Pomocnik1, soubor, &chyba) ||
        !Nastaveni::nastav(Nastaveni::Klic::Pomocnik, 1, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    skryj();
    nastavPostavu(std::move(postava));
    ukaz();
    return true;
}

void Pomocnik::kotvy()
{
    // An empty rectangle means "not shown", and the balloons then turn to the main window.
    const QRect postava = jeZobrazen() ? m_okno->frameGeometry() : QRect();
    const QRect okno = m_hlavni && m_hlavni->isVisible() ? m_hlavni->frameGeometry() : QRect();
    // The balloons not created yet are null and skipped. Visible ones move at once, hidden ones
    // when they are shown.
    for (BublinaOkno* b : {static_cast<BublinaOkno*>(m_pruvodce.get()), static_cast<BublinaOkno*>(m_tipy.get()),
                           static_cast<BublinaOkno*>(m_text.get()), static_cast<BublinaOkno*>(m_zprava)}) {
        if (b)
            b->nastavKotvu(postava, okno);
    }
}

void Pomocnik::otevriPruvodce()
{
    // Open tips keep the guide away; zpetKPruvodci() opens it when they close.
    if (viditelne(m_tipy))
        return;
    // Cleared before the text is hidden, because its skryta signal would otherwise open the guide
    // from within this call.
    m_pruvodceZpet = false;
    skryjJe(m_text);
    pruvodce();
    kotvy();
    m_pruvodce->show();
    m_pruvodce->raise();
    m_pruvodce->activateWindow();
}

void Pomocnik::ukazText(const QString& text, int ms)
{
    textovaBublina();
    kotvy();
    m_text->ukazText(text, ms);
}

void Pomocnik::zastav()
{
    m_prehravac->zastav();
    m_zapisHraje = false;
}

bool Pomocnik::hraj(const QString& nazev)
{
    return m_prehravac->hraj(nazev);
}

bool Pomocnik::hrajSkupinu(int cislo)
{
    // The signal goes out whether or not the player can play the group.
    Q_EMIT skupina(cislo);
    return m_prehravac->hrajSkupinu(cislo);
}

int Pomocnik::gesto(int pozice, const int skupiny[4]) const
{
    if (pozice < 1 || pozice > 8)
        return -1;
    // Two neighbouring positions share a group: 5 and 6 give index 2, which is group 11 for
    // messages. Position 0 has no gesture and gives -1 above.
    return skupiny[(pozice - 1) / 2];
}

Zpravy::Tlacitko Pomocnik::zobraz(const Zpravy::Zprava& zprava)
{
    // One balloon speaks at a time.
    skryjJe(m_text);
    zastav();
    if (zprava.druh != Zpravy::Druh::Zadny)
        hraj(Zpravy::nazevDruhu(zprava.druh));

    MluvniBublina bublina;
    // A message can arrive while another waits. The outer one is put back afterwards, and m_zprava
    // must never keep pointing at this local balloon, since kotvy() uses it.
    MluvniBublina* predchozi = m_zprava;
    m_zprava = &bublina;
    kotvy();
    // Connected before zeptej(), which shows the balloon and returns only with the answer.
    connect(&bublina, &BublinaOkno::ukazana, this, [this](int pozice) {
        const int g = gesto(pozice, kGestaZpravy);
        if (g > 0)
            hrajSkupinu(g);
    });
    // A character that is not shown cannot ask for attention, so the timer stays off.
    const bool mohlBySePripominat = jeZobrazen();
    m_uroven = 0;
    if (mohlBySePripominat)
        m_necinnost.start(kNecinnostZpravy);
    const Zpravy::Tlacitko odpoved = bublina.zeptej(zprava);
    m_zprava = predchozi;
    m_necinnost.stop();
    m_uroven = 0;
    zastav();
    return odpoved;
}

void Pomocnik::provedu()
{
    zastav();
    hraj(QStringLiteral("Provedu"));
}

void Pomocnik::zavritZOkna()
{
    const QString jmeno = postava() ? postava()->jmeno() : QString();
    const Zpravy::Tlacitko odpoved =
        Zpravy::zobraz({Zpravy::Druh::Zadny, jmeno, QStringLiteral("Opravdu chcete uzavřít pomocníka?"),
                        Zpravy::Typ::Vlastni, Zpravy::Tlacitka(Zpravy::Ano) | Zpravy::Ne});
    // Closing from its own window does not change what the settings file says for the next start.
    if (odpoved == Zpravy::Ano)
        skryj();
}

void Pomocnik::hledej(const QString& pozadavek)
{
    // The end of writing is asked for before the search plays its own group.
    if (m_pise)
        konecPsani();
    const Pruvodce::Vysledek v = Pruvodce::hledej(pozadavek);
    pruvodce()->nastavPopis(v.popis);
    m_pruvodce->nastavSeznam(v.seznam);
    hrajSkupinu(v.skupina);
}

void Pomocnik::tema(int index)
{
    // An index without a text leaves the guide as it is.
    const QString text = Pruvodce::textTematu(index);
    if (text.isEmpty())
        return;
    // The guide makes room for the text and comes back when it goes.
    skryjJe(m_pruvodce);
    m_pruvodceZpet = true;
    ukazText(text, kCasTextu);
}

void Pomocnik::psani()
{
    // The first key starts "Write". Later keys ask for "WriteContinued" only when the previous
    // animation has ended, so fast typing does not pile them up.
    if (!m_pise) {
        m_pise = true;
        m_zapisHraje = hraj(QStringLiteral("Write"));
    } else if (!m_zapisHraje) {
        m_zapisHraje = hraj(QStringLiteral("WriteContinued"));
    }
    // Each key restarts the wait, so necinnost() comes only after a pause. During a message the
    // timer belongs to the reminders.
    if (!m_zprava)
        m_necinnost.start(kNecinnostPsani);
}

void Pomocnik::konecPsani()
{
    m_pise = false;
    m_zapisHraje = false;
    hraj(QStringLiteral("WriteReturn"));
}

void Pomocnik::necinnost()
{
    if (m_zprava) {
        // While a message waits: after two quiet periods the character now and then asks for attention.
        if (m_uroven < 2) {
            // The first two timeouts only count. From the third on, an idle character has a chance
            // of one in ten each time.
            ++m_uroven;
        } else if (jeZobrazen() && !m_prehravac->hraje() && nahoda(10)) {
            hraj(QStringLiteral("GetAttention"));
            if (nahoda(5))
                hraj(QStringLiteral("GetAttentionContinued"));
            hraj(QStringLiteral("GetAttentionReturn"));
        }
        // The timer is single-shot, so each timeout has to start the next.
        if (jeZobrazen())
            m_necinnost.start(kNecinnostZpravy);
        return;
    }
    if (m_pise)
        konecPsani();
}

void Pomocnik::ukazTipy()
{
    // The text goes before the guide: hiding it may bring the guide back through zpetKPruvodci(),
    // and the next line then hides that too. The flag is set only after both.
    skryjJe(m_text);
    skryjJe(m_pruvodce);
    m_pruvodceZpet = true;
    tipy()->zacni();
    kotvy();
    m_tipy->show();
    m_tipy->raise();
    m_tipy->activateWindow();
}
