/*
 * Builds the home page once, in the constructor, from the descriptions the modules registered: the
 * command bar on the left, a two-by-two grid of record lists, the notice buttons and a bottom row
 * with the birthday and the user. The arrays indexed by Seznam hold the parts of one list under
 * the same index, and all of them are null at a place no module fills. Contents arrive later
 * through obnovSeznamy, obnovOznameni and the setters. Clicks leave as signals, while focus
 * entering a list runs through eventFilter to vstupDoSeznamu, which decides whose buttons are
 * enabled.
 */
#include "HlavniPanel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "DatasetModel.h"
#include "DomovskeTabulky.h"
#include "MrizkaZaznamu.h"
#include "Vzhled.h"

namespace {

QLabel* tucny(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The lists are bound to their datasets right here, so tabulky must already hold each dataset that
// a home list names.
HlavniPanel::HlavniPanel(DomovskeTabulky& tabulky, QWidget* parent) : QWidget(parent), m_tabulky(tabulky)
{
    setObjectName(QStringLiteral("HlavniPanel"));
    // A child widget doesn't paint its own window colour unless this is set; the white palette
    // below depends on it.
    setAutoFillBackground(true);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);

    auto* vodorovne = new QHBoxLayout(this);
    vodorovne->setContentsMargins(0, 0, 0, 0);
    vodorovne->setSpacing(0);
    vodorovne->addWidget(postavListu());

    auto* prava = new QVBoxLayout;
    prava->setContentsMargins(0, 0, 0, 6);
    prava->setSpacing(6);
    vodorovne->addLayout(prava, 1);
    prava->addWidget(Vzhled::titulek(QStringLiteral("Úvodní strana"), this));

    auto* mrizka = new QGridLayout;
    mrizka->setContentsMargins(10, 0, 10, 0);
    mrizka->setHorizontalSpacing(14);
    mrizka->setVerticalSpacing(8);
    for (const SeznamDomova* seznam : Moduly::seznamyDomova()) {
        // The place is used as an array index, hence the range check. When two modules ask for one
        // place the first registered keeps it. Place 2 lands in row 1, column 0, which is
        // VlevoDole.
        if (seznam->pozice >= 0 && seznam->pozice < 4 && !m_seznamy[seznam->pozice])
            mrizka->addWidget(postavSeznam(*seznam), seznam->pozice / 2, seznam->pozice % 2);
    }
    for (int i = 0; i < 2; ++i) {
        mrizka->setColumnStretch(i, 1);
        mrizka->setRowStretch(i, 1);
    }
    prava->addLayout(mrizka, 1);
    prava->addLayout(postavOznameni());

    auto* spodek = new QHBoxLayout;
    spodek->setContentsMargins(10, 0, 10, 0);
    // The array is handed over to be filled: setNarozeniny and narozeniny use all four labels
    // without a null check.
    QWidget* narozeniny = Vzhled::ramecNarozenin(this, m_narozeniny, true);
    spodek->addWidget(narozeniny, 1);
    auto* uzivatel = new QVBoxLayout;
    uzivatel->addStretch(1);
    uzivatel->addWidget(new QLabel(QStringLiteral("Přihlášený uživatel :"), this));
    m_uzivatel = tucny(QString(), this);
    m_uzivatel->setObjectName(QStringLiteral("uzivatel"));
    uzivatel->addWidget(m_uzivatel);
    spodek->addLayout(uzivatel);
    prava->addLayout(spodek);
}

// Every button's caption serves as its text, its object name and the argument of prikaz. Changing
// a caption therefore also changes the command sent out and the name tlacitko finds it by.
QWidget* HlavniPanel::postavListu()
{
    m_lista = new QToolBox(this);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setFixedWidth(168);
    m_lista->setAutoFillBackground(true);
    QPalette p = m_lista->palette();
    p.setColor(QPalette::Window, Vzhled::kPanel);
    m_lista->setPalette(p);

    struct Polozka
    {
        // Both pointers are borrowed, so the characters must live until skupina returns. A null
        // text stands for a separating line.
        const char* text;
        const char* ikona;
    };
    auto skupina = [this](const QString& nazev, const QList<Polozka>& polozky) {
        auto* strana = new QWidget(m_lista);
        auto* svisle = new QVBoxLayout(strana);
        svisle->setContentsMargins(4, 4, 4, 4);
        svisle->setSpacing(2);
        for (const Polozka& p : polozky) {
            if (!p.text) {
                auto* cara = new QFrame(strana);
                cara->setFrameShape(QFrame::HLine);
                cara->setFrameShadow(QFrame::Sunken);
                cara->setEnabled(false);
                svisle->addWidget(cara);
                continue;
            }
            const QString text = QString::fromUtf8(p.text);
            auto* t = new QToolButton(strana);
            t->setObjectName(text);
            t->setText(text);
            t->setIcon(Vzhled::ikona(p.ikona));
            t->setIconSize(QSize(32, 32));
            t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            t->setAutoRaise(true);
            t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // The caption is captured by value because the local variable is gone by the time of
            // the click.
            connect(t, &QToolButton::clicked, this, [this, text]() { Q_EMIT prikaz(text); });
            m_tlacitka.append(t);
            svisle->addWidget(t);
        }
        // The stretch takes up the spare height, so the buttons stay together at the top of the
        // page.
        svisle->addStretch(1);
        m_lista->addItem(strana, nazev);
    };
    // The module bar lists the registered modules in their order.
    QList<QByteArray> moduly;
    // These byte arrays own the UTF-8 text that the items point into; pointers taken straight from
    // the temporary toUtf8() results would dangle. Each module adds two entries, the command and
    // then the icon.
    for (const Modul* m : Moduly::vsechny())
        moduly << m->prikaz.toUtf8() << m->ikona.toUtf8();
    QList<Polozka> polozky;
    // Steps by pairs: two modules give four entries, read at i = 0 and i = 2. moduly must stay
    // unchanged from here until the group is built.
    for (qsizetype i = 0; i + 1 < moduly.size(); i += 2)
        polozky.append(Polozka{moduly[i].constData(), moduly[i + 1].constData()});
    // The modules have to be added first, because the loop at the end recognises their page by
    // index 0.
    skupina(QStringLiteral("Seznam modulů"), polozky);
    skupina(QStringLiteral("Nástroje"), {{"Vybrat pomocníka", "face-smile-big"},
                                         {"Záloha databází", "document-save"},
                                         {"Vysouvat nabídky", "go-down"},
                                         {nullptr, nullptr},
                                         {nullptr, nullptr},
                                         {"Obnovení databází", "document-revert"},
                                         {"Nevysouvat nabídky", "go-top"},
                                         {"Upravit uživatele", "system-users"},
                                         {"Odhlásit uživatele", "system-log-out"},
                                         {nullptr, nullptr}});
    skupina(QStringLiteral("Nápověda"), {{"Zobrazit pomocníka", "face-smile"},
                                         {"Nápověda", "help-browser"},
                                         {nullptr, nullptr},
                                         {"O programu", "help-about"}});
    // The tool group holds more buttons than fit with large icons.
    for (QToolButton* t : m_tlacitka) {
        // A button's parent is the page it was created on, so this leaves the module buttons large
        // and makes those of both other groups small.
        if (t->parentWidget() != m_lista->widget(0)) {
            t->setIconSize(QSize(22, 22));
            t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }
    return m_lista;
}

// The caller has checked that popis.pozice is within 0 to 3 and still free; here it goes straight
// into the arrays as an index.
QWidget* HlavniPanel::postavSeznam(const SeznamDomova& popis)
{
    const Seznam s = Seznam(popis.pozice);
    Dataset* dataset = m_tabulky.dataset(popis.dataset);
    Q_ASSERT(dataset); // the main window declared the home datasets from the same descriptions
    const QString titulek = popis.titulek;
    const QString popisPoctu = popis.popisPoctu;

    auto* blok = new QWidget(this);
    auto* svisle = new QVBoxLayout(blok);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(2);
    svisle->addWidget(tucny(titulek, blok));
    // The list takes the block's whole width, so a date and the widest
    // amount its field can hold show side by side; the buttons go below.
    m_seznamy[s] = new MrizkaZaznamu(dataset, popis.sloupce, MrizkaZaznamu::Styl::Domov, blok);
    m_seznamy[s]->setObjectName(popis.dataset);
    // Room for three rows and 4 pixels more: with rows of 24 pixels the list never gets lower than
    // 76.
    m_seznamy[s]->setMinimumHeight(3 * m_seznamy[s]->verticalHeader()->defaultSectionSize() + 4);
    // Focus events of the list come to eventFilter, the only way its buttons get enabled.
    m_seznamy[s]->installEventFilter(this);
    svisle->addWidget(m_seznamy[s], 1);
    auto* tlacitka = new QGridLayout;
    tlacitka->setSpacing(3);
    m_podrobnosti[s] =
        new QPushButton(Vzhled::ikona("document-properties"), QStringLiteral("Zobrazit podrobnosti"), blok);
    m_pridat[s] = new QPushButton(Vzhled::ikona("list-add"), popis.pridat, blok);
    m_odstranit[s] = new QPushButton(Vzhled::ikona("list-remove"), popis.odstranit, blok);
    for (QPushButton* b : {m_podrobnosti[s], m_pridat[s], m_odstranit[s]}) {
        b->setObjectName(b->text());
        b->setIconSize(QSize(16, 16));
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px;"));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    tlacitka->addWidget(m_podrobnosti[s], 0, 0, 1, 2);
    tlacitka->addWidget(m_pridat[s], 1, 0);
    tlacitka->addWidget(m_odstranit[s], 1, 1);
    tlacitka->setColumnStretch(0, 1);
    tlacitka->setColumnStretch(1, 1);
    // Both commands need a record in a list the user has entered, so they start disabled. Adding
    // needs none and stays available.
    m_podrobnosti[s]->setEnabled(false);
    m_odstranit[s]->setEnabled(false);
    svisle->addLayout(tlacitka);
    auto* pocet = new QHBoxLayout;
    pocet->addWidget(new QLabel(popisPoctu + QStringLiteral(" :"), blok));
    m_pocty[s] = tucny(QStringLiteral("0"), blok);
    m_pocty[s]->setObjectName(QStringLiteral("pocet") + popis.dataset);
    pocet->addWidget(m_pocty[s], 1);
    svisle->addLayout(pocet);

    // The place is captured by value and sent along, so the receiver knows which of the lists is
    // meant.
    connect(m_podrobnosti[s], &QPushButton::clicked, this, [this, s]() { Q_EMIT podrobnostiSeznamu(s); });
    connect(m_pridat[s], &QPushButton::clicked, this, [this, s]() { Q_EMIT pridatDoSeznamu(s); });
    connect(m_odstranit[s], &QPushButton::clicked, this, [this, s]() { Q_EMIT odstranitZeSeznamu(s); });
    // A double click obeys the same condition as the button, so it does nothing in an empty list.
    connect(m_seznamy[s], &MrizkaZaznamu::dvojklik, this, [this, s]() {
        if (m_podrobnosti[s]->isEnabled())
            Q_EMIT podrobnostiSeznamu(s);
    });
    return blok;
}

// The caption must match exactly, case included. If two buttons shared one, the one built first
// would be found, and module buttons are built before the others.
QToolButton* HlavniPanel::tlacitko(const QString& popisek) const
{
    for (QToolButton* t : m_tlacitka) {
        if (t->text() == popisek)
            return t;
    }
    return nullptr;
}

void HlavniPanel::obnovSeznamy()
{
    for (int s = 0; s < 4; ++s) {
        if (!m_seznamy[s])
            continue;
        m_seznamy[s]->obnov(true);
        const Dataset* d = m_seznamy[s]->zaznamy()->dataset();
        // A closed dataset counts as empty and isn't asked for its records.
        const int pocet = d->isOpen() ? d->recordCount() : 0;
        m_pocty[s]->setText(QString::number(pocet));
        // A list a dialog has emptied keeps no command that needs a record.
        if (pocet == 0) {
            // Only switching off happens here. A list that gained records gets its buttons when it
            // next receives focus, through vstupDoSeznamu.
            m_podrobnosti[s]->setEnabled(false);
            m_odstranit[s]->setEnabled(false);
        }
    }
}

// Gives the number as last shown, not a fresh count. An empty text means no list at that place, as
// opposed to "0" for an empty one.
QString HlavniPanel::pocet(Seznam s) const
{
    return m_pocty[s] ? m_pocty[s]->text() : QString();
}

void HlavniPanel::setUzivatel(const QString& jmeno)
{
    m_uzivatel->setText(jmeno);
}

void HlavniPanel::setNarozeniny(const QString& jmeno, const QString& datum, const QString& vek, const QString& dny)
{
    // The order must match that of the labels, which narozeniny returns in the same sequence.
    const QString texty[4] = {jmeno, datum, vek, dny};
    for (int i = 0; i < 4; ++i)
        m_narozeniny[i]->setText(texty[i]);
}

QStringList HlavniPanel::narozeniny() const
{
    QStringList texty;
    for (const QLabel* l : m_narozeniny)
        texty.append(l->text());
    return texty;
}

// Only modules that describe a notice get a button. It starts hidden and is stored under the
// module's page id, where obnovOznameni looks it up to fill in the count.
QLayout* HlavniPanel::postavOznameni()
{
    auto* svisle = new QVBoxLayout;
    svisle->setContentsMargins(10, 0, 10, 0);
    svisle->setSpacing(0);
    for (const Modul* m : Moduly::vsechny()) {
        if (!m->oznameni)
            continue;
        const StrankaId id = m->popis.id;
        auto* b = new QPushButton(Vzhled::ikona("dialog-warning"), m->oznameni->text, this);
        b->setObjectName(QStringLiteral("oznameni") + id);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px; font-weight: bold; color: #a00000;"));
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, id]() { Q_EMIT oznameniZvoleno(id); });
        m_oznameni.insert(id, b);
        svisle->addWidget(b);
    }
    return svisle;
}

// With counts of 3, a failure and 0, the first notice shows its text with " : 3", the other two
// are hidden and the result is false.
bool HlavniPanel::obnovOznameni(const QString& dataFolder, DataError* error)
{
    bool ok = true;
    for (const Modul* m : Moduly::vsechny()) {
        QPushButton* b = m_oznameni.value(m->popis.id);
        // The test of b has to come first: a button exists only for a module with a notice, so it
        // also guards the access to m->oznameni. A notice without a counting function is left as
        // it is.
        if (!b || !m->oznameni->pocet)
            continue;
        DataError chyba;
        const std::optional<int> pocet = m->oznameni->pocet(dataFolder, &chyba);
        // ok is still true only at the first failure, so later ones can't overwrite the error
        // already reported.
        if (!pocet && ok) {
            ok = false;
            if (error)
                *error = chyba;
        }
        // A failed count is treated as 0, which hides the notice instead of leaving an old number
        // on view.
        b->setText(m->oznameni->text + QStringLiteral(" : ") + QString::number(pocet.value_or(0)));
        b->setVisible(pocet.value_or(0) > 0);
    }
    return ok;
}

// The texts remain; the next obnovOznameni counts again and shows what is due.
void HlavniPanel::skryjOznameni()
{
    for (QPushButton* b : std::as_const(m_oznameni))
        b->hide();
}

// At most one list has its commands enabled. Entering place 1 with five records enables its two
// buttons and disables those of the other places. Moving on to a button doesn't come through here,
// so the button stays enabled for the click.
void HlavniPanel::vstupDoSeznamu(Seznam s)
{
    for (int i = 0; i < 4; ++i) {
        if (!m_seznamy[i])
            continue;
        const Dataset* d = m_seznamy[i]->zaznamy()->dataset();
        const bool povolit = i == s && d->isOpen() && d->recordCount() > 0;
        m_podrobnosti[i]->setEnabled(povolit);
        m_odstranit[i]->setEnabled(povolit);
    }
}

bool HlavniPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int s = 0; s < 4; ++s) {
            if (m_seznamy[s] && watched == m_seznamy[s])
                vstupDoSeznamu(Seznam(s));
        }
    }
    // The event is only observed: the base class lets it pass, so the list still handles its focus
    // itself.
    return QWidget::eventFilter(watched, event);
}
