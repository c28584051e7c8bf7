/*
 * Shows the login box, lets the Prihlaseni rules judge the typed name and password, and hands the
 * accepted user to the main window. The main window holds the logged-in name; the dialog asks for
 * it whenever it needs it and keeps no copy. Each showing reloads the names and the password hint,
 * and the box is hidden rather than destroyed, so typed text would survive unless cleared. Logging
 * out keeps the box open for the next user, while leaving it with nobody logged in closes the main
 * window.
 */
#include "TPrihlaseniDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "OdezvaUi.h"
#include "Okna.h"
#include "Prihlaseni.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "Zpravy.h"

TPrihlaseniDialog::TPrihlaseniDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPrihlaseniDialog"));
    setWindowTitle(QStringLiteral("Přihlášení uživatele"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(278, 243);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* vyrobce = new QLabel(Vzhled::kVyrobce, this);
    auto* program = new QLabel(Vzhled::kProgram, this);
    QFont f = font();
    f.setBold(true);
    vyrobce->setFont(f);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    program->setFont(f);
    for (QLabel* l : {vyrobce, program}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Vzhled::kNavy);
        l->setPalette(p);
    }

    m_jmeno = new QComboBox(this);
    // Has to precede the completer() call below, since a combo box that is not editable has no
    // completer. NoInsert keeps Enter from adding the typed text to the list of users.
    m_jmeno->setEditable(true);
    m_jmeno->setInsertPolicy(QComboBox::NoInsert);
    m_jmeno->setObjectName(QStringLiteral("jmeno"));
    // User names are told apart by letter case: neither the completion nor
    // Enter may turn "petr" into "Petr".
    m_jmeno->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_heslo = Vzhled::poleHesla(this);
    m_heslo->setObjectName(QStringLiteral("heslo"));

    auto* napoveda = new QLabel(this);
    napoveda->setWordWrap(true);
    napoveda->setTextFormat(Qt::PlainText);
    napoveda->setText(Prihlaseni::kNapoveda.trimmed());
    m_prvniHeslo = new QLabel(this);
    QFont tucna = font();
    tucna.setBold(true);
    tucna.setItalic(true);
    m_prvniHeslo->setFont(tucna);
    m_prvniHeslo->setTextFormat(Qt::PlainText);
    auto* poznamka =
        new QLabel(QStringLiteral("Noví uživatelé budou automaticky přidáni po jejich zadání do modulu Rodina."), this);
    poznamka->setWordWrap(true);
    QFont mala = font();
    mala.setPointSizeF(mala.pointSizeF() * 0.85);
    poznamka->setFont(mala);
    napoveda->setFont(mala);

    m_prihlasit = new QPushButton(QStringLiteral("Přihlásit"), this);
    m_odhlasit = new QPushButton(QStringLiteral("Odhlásit se"), this);
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    // Enter in a field presses this button. The other two lose autoDefault, because a focused
    // autoDefault button would take over Enter.
    m_prihlasit->setDefault(true);
    for (QPushButton* b : {m_odhlasit, m_zpet})
        b->setAutoDefault(false);

    auto* hlava = new QHBoxLayout;
    hlava->addStretch();
    auto* nazvy = new QVBoxLayout;
    nazvy->setSpacing(0);
    nazvy->addWidget(vyrobce, 0, Qt::AlignRight);
    nazvy->addWidget(program, 0, Qt::AlignRight);
    hlava->addLayout(nazvy);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Přihlásit se jako :"), this), 0, 0);
    form->addWidget(m_jmeno, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Heslo :"), this), 1, 0);
    form->addWidget(m_heslo, 1, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_prihlasit);
    tlacitka->addWidget(m_odhlasit);
    tlacitka->addWidget(m_zpet);

    auto* hint = new QHBoxLayout;
    hint->addWidget(napoveda, 1);
    hint->addWidget(m_prvniHeslo, 0, Qt::AlignBottom);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 6, 10, 8);
    lay->addLayout(hlava);
    lay->addSpacing(4);
    lay->addLayout(form);
    lay->addLayout(hint);
    lay->addWidget(poznamka);
    lay->addStretch();
    lay->addLayout(tlacitka);

    connect(m_jmeno, &QComboBox::editTextChanged, this, &TPrihlaseniDialog::aktualizuj);
    connect(m_prihlasit, &QPushButton::clicked, this, &TPrihlaseniDialog::prihlas);
    connect(m_odhlasit, &QPushButton::clicked, this, &TPrihlaseniDialog::odhlasSe);
    connect(m_zpet, &QPushButton::clicked, this, &TPrihlaseniDialog::reject);
    // No signal has fired yet, so the buttons get their first state here.
    aktualizuj();
}

QString TPrihlaseniDialog::prihlaseny() const
{
    // Empty both when nobody is logged in and when there is no main window; callers treat the two
    // alike.
    HlavniOkno* hlavni = Okna::hlavni();
    return hlavni ? hlavni->uzivatel() : QString();
}

void TPrihlaseniDialog::aktualizuj()
{
    m_prihlasit->setEnabled(!m_jmeno->currentText().isEmpty());
    m_odhlasit->setEnabled(!prihlaseny().isEmpty());
}

void TPrihlaseniDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // The password is wiped at every showing, while the typed name is saved below and put back
    // after the list is rebuilt.
    m_heslo->clear();
    m_prvniHeslo->setText(Uzivatele::prvniHeslo());
    const QString napsane = m_jmeno->currentText();
    m_jmeno->clear();
    DataError chyba;
    Prihlaseni prihlaseni(Okna::data()->Table1);
    // When the names cannot be read the box still opens with an empty list, and a name can be
    // typed by hand.
    if (const auto jmena = prihlaseni.jmena(&chyba))
        m_jmeno->addItems(*jmena);
    else
        Zpravy::obecnaChyba(chyba.message);
    // Filling an empty combo box selects its first item; restoring the text, even an empty one,
    // keeps the first user from being offered as if chosen.
    m_jmeno->setEditText(napsane);
    aktualizuj();
    m_jmeno->setFocus();
}

void TPrihlaseniDialog::paintEvent(QPaintEvent* event)
{
    KvDialog::paintEvent(event);
    // A borderless box still needs an edge against the window behind it.
    QPainter p(this);
    p.setPen(Vzhled::kNavy);
    // drawRect() with a one-pixel pen paints one pixel beyond the given width and height. For the
    // 278 by 243 box the rectangle becomes 277 by 242, so the right and bottom lines fall on
    // column 277 and row 242, the last visible ones.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPrihlaseniDialog::prihlas()
{
    if (!m_prihlasit->isEnabled())
        return;
    Prihlaseni prihlaseni(Okna::data()->Table1);
    const Odezva o = prihlaseni.prihlas(m_jmeno->currentText(), m_heslo->text());
    provedOdezvu(o, {{Pole::Jmeno, m_jmeno}, {Pole::Heslo, m_heslo}});
    // The box stays open for another try. The reply may have cleared the name field, so the
    // buttons are set again.
    if (!o.hotovo) {
        aktualizuj();
        return;
    }
    // Cleared before hiding, so the hidden dialog does not go on holding the password.
    m_heslo->clear();
    if (HlavniOkno* hlavni = Okna::hlavni()) {
        // Passes on the name from the reply, not the text in the combo box.
        hlavni->nastavUzivatele(o.uzivatel);
        hide();
        hlavni->okno()->raise();
        hlavni->okno()->activateWindow();
    } else {
        hide();
    }
}

void TPrihlaseniDialog::odhlasSe()
{
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->nastavUzivatele(QString());
    m_jmeno->setEditText(QString());
    m_heslo->clear();
    m_jmeno->setFocus();
    // Needed although a changed name already triggers it: if the name field was empty before, no
    // signal comes, and "Odhlásit se" would stay enabled after the logout.
    aktualizuj();
}

// Replaces the QDialog behaviour with a plain hide(). With a user logged in, that is all that
// happens and the login stays as it was.
void TPrihlaseniDialog::reject()
{
    HlavniOkno* hlavni = Okna::hlavni();
    const bool nikdo = prihlaseny().isEmpty();
    hide();
    // Nobody logged in: the program ends.
    if (nikdo && hlavni)
        hlavni->okno()->close();
}
