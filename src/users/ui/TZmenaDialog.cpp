/*
 * Presents user administration as three pages, for adding a user, removing one and changing a
 * password, and leaves all decisions to Zmena. Each button handler builds a fresh rule object,
 * passes it the field texts, shows the reply through provedOdezvu() and closes the dialog only
 * when the reply says the work is done. Every showing reloads the name lists, enables the
 * permitted pages and empties the fields. Page numbers are shared by the tab buttons, the stacked
 * widget and Zmena::Stranka, so all three must keep the same order.
 */
#include "TZmenaDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "OdezvaUi.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "Zmena.h"
#include "Zpravy.h"

namespace {

QLineEdit* maskovane(QWidget* parent)
{
    return Vzhled::poleHesla(parent);
}

QComboBox* seznam(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    // Without free typing the current text is either a name from the list or empty, which is what
    // aktualizuj() tests.
    c->setEditable(false);
    return c;
}

// Made anew for each action, so the logged-in user and the passphrase setting are read at that
// moment. Without a main window the name is empty, which gives no administrator rights.
Zmena pravidla()
{
    HlavniOkno* hlavni = Okna::hlavni();
    return Zmena(Okna::data()->Table1, hlavni ? hlavni->uzivatel() : QString());
}

} // namespace

TZmenaDialog::TZmenaDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZmenaDialog"));
    setWindowTitle(QStringLiteral("Změna uživatele"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* poznamka = new QLabel(Zmena::kPoznamka, this);
    poznamka->setWordWrap(true);

    m_stranky = new QButtonGroup(this);
    m_stranky->setExclusive(true);
    auto* listy = new QHBoxLayout;
    const QStringList nazvy = {QStringLiteral("Nový uživatel"), QStringLiteral("Odebrat uživatele"),
                               QStringLiteral("Změna hesla")};
    for (int i = 0; i < nazvy.size(); ++i) {
        auto* b = new QPushButton(nazvy[i], this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        // The loop index becomes the button id and later the page index: 0 adds a user, 1 removes
        // one, 2 changes a password.
        m_stranky->addButton(b, i);
        listy->addWidget(b);
    }

    m_obsah = new QStackedWidget(this);

    auto* nova = new QWidget(m_obsah);
    m_noveJmeno = new QLineEdit(nova);
    // Matches the width of the UZIVATEL column, C100, where each Windows-1250 character takes one
    // byte.
    m_noveJmeno->setMaxLength(100);
    m_noveHeslo = maskovane(nova);
    m_novePotvrzeni = maskovane(nova);
    m_zalozit = new QPushButton(QStringLiteral("Založit"), nova);
    auto* f1 = new QFormLayout(nova);
    f1->addRow(QStringLiteral("Jméno uživatele :"), m_noveJmeno);
    f1->addRow(QStringLiteral("Nové heslo :"), m_noveHeslo);
    f1->addRow(QStringLiteral("Potvrzení hesla :"), m_novePotvrzeni);
    f1->addRow(QString(), m_zalozit);

    auto* odebrat = new QWidget(m_obsah);
    m_odebratJmeno = seznam(odebrat);
    m_odebrat = new QPushButton(QStringLiteral("Odebrat"), odebrat);
    auto* f2 = new QFormLayout(odebrat);
    f2->addRow(QStringLiteral("Vyberte uživatele :"), m_odebratJmeno);
    f2->addRow(QString(), m_odebrat);

    auto* zmena = new QWidget(m_obsah);
    m_zmenaJmeno = seznam(zmena);
    m_stareHeslo = maskovane(zmena);
    m_zmenaHeslo = maskovane(zmena);
    m_zmenaPotvrzeni = maskovane(zmena);
    m_zmenit = new QPushButton(QStringLiteral("Změnit"), zmena);
    auto* f3 = new QFormLayout(zmena);
    f3->addRow(QStringLiteral("Vyberte uživatele :"), m_zmenaJmeno);
    f3->addRow(QStringLiteral("Staré heslo :"), m_stareHeslo);
    f3->addRow(QStringLiteral("Nové heslo :"), m_zmenaHeslo);
    f3->addRow(QStringLiteral("Potvrzení hesla :"), m_zmenaPotvrzeni);
    f3->addRow(QString(), m_zmenit);

    // Added in the order of the tab buttons above; swapping two of these lines would open the
    // wrong page under a button.
    m_obsah->addWidget(nova);
    m_obsah->addWidget(odebrat);
    m_obsah->addWidget(zmena);

    auto* zpet = new QPushButton(QStringLiteral("Zpět"), this);
    // With the tab buttons treated the same way, no button here picks up Enter by having the
    // focus, so adding or removing a user takes a deliberate click or the space bar.
    for (QPushButton* b : {m_zalozit, m_odebrat, m_zmenit, zpet})
        b->setAutoDefault(false);

    auto* dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(zpet);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Vzhled::titulek(QStringLiteral("Uživatelé"), this));
    lay->addWidget(poznamka);
    lay->addLayout(listy);
    lay->addWidget(m_obsah);
    lay->addLayout(dole);

    // idClicked comes only from a real click, so the setChecked() call inside ukazStranku() does
    // not lead back here.
    connect(m_stranky, &QButtonGroup::idClicked, this, &TZmenaDialog::ukazStranku);
    connect(m_noveJmeno, &QLineEdit::textChanged, this, &TZmenaDialog::aktualizuj);
    connect(m_odebratJmeno, &QComboBox::currentTextChanged, this, &TZmenaDialog::aktualizuj);
    connect(m_zmenaJmeno, &QComboBox::currentTextChanged, this, &TZmenaDialog::aktualizuj);
    connect(m_zalozit, &QPushButton::clicked, this, &TZmenaDialog::zaloz);
    connect(m_odebrat, &QPushButton::clicked, this, &TZmenaDialog::odeberUzivatele);
    connect(m_zmenit, &QPushButton::clicked, this, &TZmenaDialog::zmen);
    connect(zpet, &QPushButton::clicked, this, &TZmenaDialog::reject);
    ukazStranku(NovyUzivatel);
}

int TZmenaDialog::stranka() const
{
    return m_obsah->currentIndex();
}

QPushButton* TZmenaDialog::tlacitkoStranky(StrankaId id) const
{
    return qobject_cast<QPushButton*>(m_stranky->button(id));
}

void TZmenaDialog::ukazStranku(int id)
{
    // Redundant after a click but needed when the page is chosen by code; the exclusive group then
    // releases the previous button.
    m_stranky->button(id)->setChecked(true);
    m_obsah->setCurrentIndex(id);
}

// Looks only at whether a name is present. Passwords are left to the rules, since an empty one is
// allowed for ordinary users.
void TZmenaDialog::aktualizuj()
{
    m_zalozit->setEnabled(!m_noveJmeno->text().isEmpty());
    m_odebrat->setEnabled(!m_odebratJmeno->currentText().isEmpty());
    m_zmenit->setEnabled(!m_zmenaJmeno->currentText().isEmpty());
}

// Lists are filled before the selection is set, and the page permissions are applied before the
// opening page is shown. The dialog object is reused, so anything not reset here would carry over
// from the previous showing.
void TZmenaDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    Zmena z = pravidla();
    DataError chyba;
    m_odebratJmeno->clear();
    m_zmenaJmeno->clear();
    const auto kOdebrani = z.jmenaKOdebrani(&chyba);
    // The second query is skipped after a failed first one, so chyba still holds the message of
    // the failure that is reported. If either fails, both lists stay empty.
    const auto keZmene = kOdebrani ? z.jmenaKeZmene(&chyba) : std::nullopt;
    if (!kOdebrani || !keZmene) {
        Zpravy::obecnaChyba(chyba.message);
    } else {
        m_odebratJmeno->addItems(*kOdebrani);
        m_zmenaJmeno->addItems(*keZmene);
    }
    // The cast depends on the page ids having the same values as Zmena::Stranka.
    for (int id : {NovyUzivatel, OdebratUzivatele, ZmenaHesla})
        m_stranky->button(id)->setEnabled(z.smi(static_cast<Zmena::Stranka>(id)));
    ukazStranku(static_cast<int>(z.uvodniStranka()));
    const QString vybrane = z.predvybraneJmeno();
    // Filling the list has already selected its first name, so the selection must be set
    // explicitly. The administrator gets -1, no choice; another user gets his own name, or -1 as
    // well if findText() does not find it.
    m_zmenaJmeno->setCurrentIndex(vybrane.isEmpty() ? -1 : m_zmenaJmeno->findText(vybrane));
    // Nobody is preselected for removal, so "Odebrat" stays disabled until a name is picked.
    m_odebratJmeno->setCurrentIndex(-1);
    for (QLineEdit* e : {m_noveJmeno, m_noveHeslo, m_novePotvrzeni, m_stareHeslo, m_zmenaHeslo, m_zmenaPotvrzeni})
        e->clear();
    // Clearing a field that is already empty sends no signal, so the buttons are refreshed
    // directly.
    aktualizuj();
}

void TZmenaDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter does nothing here; Esc closes as in every dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Stops the key before the QDialog handling, which would look for a default button to
        // press.
        event->accept();
        return;
    }
    KvDialog::keyPressEvent(event);
}

void TZmenaDialog::zaloz()
{
    Zmena z = pravidla();
    const Odezva o = z.zaloz(m_noveJmeno->text(), m_noveHeslo->text(), m_novePotvrzeni->text());
    // Ties the field names used by the rules to this page's widgets; zmen() ties the same
    // NoveHeslo and Potvrzeni to other ones.
    provedOdezvu(o, {{Pole::Jmeno, m_noveJmeno}, {Pole::NoveHeslo, m_noveHeslo}, {Pole::Potvrzeni, m_novePotvrzeni}});
    if (o.hotovo)
        accept();
}

void TZmenaDialog::odeberUzivatele()
{
    Zmena z = pravidla();
    // Read once, so that the name removed is the one the question was asked about.
    const QString jmeno = m_odebratJmeno->currentText();
    const Odezva otazka = z.overOdebrani(jmeno);
    const bool ano = provedOdezvu(otazka, {{Pole::Jmeno, m_odebratJmeno}});
    // A refusal is also shown as a message, so the kind is tested as well as the answer; removal
    // goes on only after a real question answered with yes.
    const bool jeOtazka = otazka.zprava && otazka.zprava->druh == ::Zprava::Druh::Dotaz;
    if (!jeOtazka || !ano)
        return;
    const Odezva o = z.odeber(jmeno);
    // odeber() can still refuse or fail after the confirmation; its reply is shown and the dialog
    // stays open.
    provedOdezvu(o, {{Pole::Jmeno, m_odebratJmeno}});
    if (o.hotovo)
        accept();
}

void TZmenaDialog::zmen()
{
    Zmena z = pravidla();
    const Odezva o =
        z.zmenHeslo(m_zmenaJmeno->currentText(), m_stareHeslo->text(), m_zmenaHeslo->text(), m_zmenaPotvrzeni->text());
    // After a refusal the dialog stays open, and only the fields named in the reply are cleared,
    // so a wrong old password leaves the new one typed in.
    provedOdezvu(o, {{Pole::Jmeno, m_zmenaJmeno},
                     {Pole::StareHeslo, m_stareHeslo},
                     {Pole::NoveHeslo, m_zmenaHeslo},
                     {Pole::Potvrzeni, m_zmenaPotvrzeni}});
    if (o.hotovo)
        accept();
}
