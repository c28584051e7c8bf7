/*
 * Holds the form for one logbook entry: it builds the fields, fills them from an Auta::Zaznam and
 * collects them again as text. zobraz reads the lists on offer first and touches the form only
 * when all of them succeeded. The button and the Enter key both lead to potvrd, but with a
 * different Auta::Cesta, and both depend on the enabled state that aktualizuj maintains. vysledek
 * then closes the form or shows what went wrong and leaves it open.
 */
#include "JizdaDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "AutaPanel.h"
#include "Dataset.h"
#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"
#include "AutaData.h"

namespace {

// Free text with suggestions. NoInsert keeps typed text from being added to the list, and dropping
// the completer stops Qt from completing words while the user types.
QComboBox* seznamTextu(QWidget* rodic)
{
    auto* c = new QComboBox(rodic);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->lineEdit()->setMaxLength(50);
    c->setMinimumWidth(260);
    return c;
}

// The characters in povolene are allowed besides digits: ":" with length 5 just fits "08:30". If
// povolene is empty, no key filter is installed and the length is the sole limit.
QLineEdit* cislo(QWidget* rodic, const QString& povolene, int delka)
{
    auto* l = new QLineEdit(rodic);
    l->setMaxLength(delka);
    if (!povolene.isEmpty())
        KlavesovyFiltr::povol(l, QString::fromLatin1(KlavesovyFiltr::kCislice) + povolene);
    return l;
}

} // namespace

JizdaDialog::JizdaDialog(const Sluzby& sluzby, const QString& titulek, const QString& akce, QWidget* parent)
    : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setWindowTitle(titulek);
    m_datum = new DatumEdit(this);
    m_datumDo = new DatumEdit(this);
    m_popis = seznamTextu(this);
    m_tachometr = cislo(this, QStringLiteral(","), 12);
    m_osoba = new QLineEdit(this);
    // The driver is entered through the "..." button, not typed.
    m_osoba->setReadOnly(true);
    m_osoba->setMaxLength(50);
    m_vyberOsoby = new QPushButton(QStringLiteral("..."), this);
    m_cas = cislo(this, QStringLiteral(":"), 5);
    m_casDo = cislo(this, QStringLiteral(":"), 5);
    m_tankovani = cislo(this, QString(), 12);
    m_cena = cislo(this, QStringLiteral(","), 15);
    m_ostatni = seznamTextu(this);
    m_ostatniC = cislo(this, QStringLiteral(","), 15);
    m_penezenka = new QCheckBox(QStringLiteral("Propojit s peněženkou"), this);
    m_ucet = new QCheckBox(QStringLiteral("Propojit s účtem číslo"), this);
    m_cisloUctu = new QComboBox(this);
    m_cisloUctu->setMinimumWidth(160);
    KlavesovyFiltr::zakazPsani(m_cisloUctu);
    m_ano = new QRadioButton(QStringLiteral("ano"), this);
    m_ne = new QRadioButton(QStringLiteral("ne"), this);
    auto* pocatek = new QButtonGroup(this);
    pocatek->addButton(m_ano);
    pocatek->addButton(m_ne);

    // Lays widgets out in a row; the stretch at the end takes the spare width and keeps them
    // together on the left.
    const auto radek = [](std::initializer_list<QWidget*> prvky) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : prvky)
            h->addWidget(w);
        h->addStretch();
        return h;
    };
    const auto popisek = [this](const QString& t) { return new QLabel(t, this); };
    auto* telo = new QGridLayout;
    telo->addWidget(popisek(QStringLiteral("Datum")), 0, 0);
    telo->addLayout(radek({popisek(QStringLiteral("od")), m_datum, popisek(QStringLiteral("do")), m_datumDo}), 0, 1);
    telo->addWidget(popisek(QStringLiteral("Popis")), 1, 0);
    telo->addWidget(m_popis, 1, 1);
    telo->addWidget(popisek(QStringLiteral("Stav tach.")), 2, 0);
    telo->addLayout(
        radek({m_tachometr, popisek(QStringLiteral("km")), popisek(QStringLiteral("Řidič")), m_osoba, m_vyberOsoby}), 2,
        1);
    telo->addWidget(popisek(QStringLiteral("Čas cesty")), 3, 0);
    telo->addLayout(radek({popisek(QStringLiteral("od")), m_cas, popisek(QStringLiteral("hod.")),
                           popisek(QStringLiteral("do")), m_casDo, popisek(QStringLiteral("hod."))}),
                    3, 1);
    telo->addWidget(popisek(QStringLiteral("Tankování")), 4, 0);
    telo->addLayout(radek({popisek(QStringLiteral("litry")), m_tankovani, popisek(QStringLiteral("litrů")),
                           popisek(QStringLiteral("cena")), m_cena, popisek(QStringLiteral("Kč"))}),
                    4, 1);
    telo->addWidget(popisek(QStringLiteral("Ostatní")), 5, 0);
    telo->addLayout(radek({m_ostatni, popisek(QStringLiteral("cena")), m_ostatniC, popisek(QStringLiteral("Kč"))}), 5,
                    1);
    telo->addLayout(radek({m_penezenka}), 6, 1);
    telo->addLayout(radek({m_ucet, m_cisloUctu}), 7, 1);
    telo->addLayout(radek({popisek(QStringLiteral("Nastavit jako počáteční stav")), m_ano, m_ne}), 8, 1);
    // The returned button is the one aktualizuj enables, so it must exist before the first call of
    // it. The loop below also has to come after this line to reach the buttons added by rozvrhni.
    m_akce = rozvrhni(QStringLiteral("Automobil"), telo, akce);
    // Enter is told apart from the button (keyPressEvent), so no button takes it.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // In an editable list the keys go to the inner line edit, so the filter is needed there as
    // well as on the list; a list that is not editable has no line edit.
    for (QComboBox* c : {m_popis, m_ostatni, m_cisloUctu}) {
        c->installEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    // Date and description are the two fields whose changes re-evaluate the button. If
    // Auta::lzeUlozit came to depend on another field, that field would need a connection here
    // too.
    connect(m_datum, &QLineEdit::textChanged, this, &JizdaDialog::aktualizuj);
    connect(m_popis, &QComboBox::editTextChanged, this, &JizdaDialog::aktualizuj);
    // The name arrives through a callback, so nothing is returned here; without a person service
    // the button does nothing.
    connect(m_vyberOsoby, &QPushButton::clicked, this, [this]() {
        if (m_sluzby.osoby)
            m_sluzby.osoby->vyber(this, [this](const QString& jmeno) { m_osoba->setText(jmeno); });
    });
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            potvrd(Auta::Cesta::Tlacitko);
    });
    aktualizuj();
}

Auta::Zaznam JizdaDialog::zaznam() const
{
    // The fields are passed on exactly as typed, without parsing or trimming.
    Auta::Zaznam z;
    z.datum = m_datum->text();
    z.datumDo = m_datumDo->text();
    z.cas = m_cas->text();
    z.casDo = m_casDo->text();
    z.popis = m_popis->currentText();
    z.tachometr = m_tachometr->text();
    z.osoba = m_osoba->text();
    z.tankovani = m_tankovani->text();
    z.cena = m_cena->text();
    z.ostatni = m_ostatni->currentText();
    z.ostatniC = m_ostatniC->text();
    return z;
}

Auta::Potvrzeni JizdaDialog::potvrzeni() const
{
    Auta::Potvrzeni p;
    // The folder and the plate are read at the moment of confirming, so they are those of the
    // current car; if the data module or the page does not exist, the member keeps its initial
    // value.
    if (const TDataModule1* data = Okna::data())
        p.slozkaDat = data->dataFolder();
    if (const AutaPanel* s = AutaPanel::stranka())
        p.spz = s->spz();
    p.penezenka = m_penezenka->isChecked();
    p.ucet = m_ucet->isChecked();
    // The account number is filled in whether or not its box is ticked; p.ucet carries that
    // answer.
    p.cislo = m_cisloUctu->currentText();
    p.pocatecni = m_ano->isChecked();
    return p;
}

bool JizdaDialog::zobraz(Dataset* a, const Auta::Zaznam& z)
{
    TDataModule1* data = Okna::data();
    if (!data)
        return false;
    Dataset& a1 = data->sada(QStringLiteral("A1"));
    a1.setFolder(data->dataFolder());
    DataError chyba;
    const QStringList ucty = Zrcadla::cislaUctu(data->dataFolder(), &chyba);
    // The suggestions come from the whole logbook, hence no filter, and from A1, so that the
    // grid's cursor keeps its row.
    a1.clearFilter();
    // Each step runs only if the earlier ones succeeded, so the first error is the one reported.
    // If the account numbers fail, for instance, A1 is not opened, both lists stay empty and the
    // method returns false with the form unchanged.
    const QStringList popisy = chyba.isError() || !a1.open(&chyba) ? QStringList() : a1.ruzneHodnoty("POPIS", &chyba);
    const QStringList ostatni = chyba.isError() ? QStringList() : a1.ruzneHodnoty("OSTATNI", &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    m_a = a;
    // Registers the cursor with the base class, whose hideEvent drops an unposted record when the
    // form goes away.
    zrusPriZavreni(a);
    m_cisloUctu->clear();
    m_cisloUctu->addItems(ucty);
    m_cisloUctu->setCurrentText(Nastaveni::text(Auta::kPosledniUcet));
    VyberovySeznam::nabidni(m_popis, popisy);
    VyberovySeznam::nabidni(m_ostatni, ostatni);
    // The texts are set after the lists, because filling a combo box can replace its edit text.
    m_popis->setEditText(z.popis);
    m_ostatni->setEditText(z.ostatni);
    m_datum->setText(z.datum);
    m_datumDo->setText(z.datumDo);
    m_cas->setText(z.cas);
    m_casDo->setText(z.casDo);
    m_tachometr->setText(z.tachometr);
    m_osoba->setText(z.osoba);
    m_tankovani->setText(z.tankovani);
    m_cena->setText(z.cena);
    m_ostatniC->setText(z.ostatniC);
    // These choices are not part of z. They are reset at each opening so that an answer given for
    // the previous entry is not carried over.
    m_penezenka->setChecked(false);
    m_ucet->setChecked(false);
    m_ne->setChecked(true);
    // Called explicitly, since setting a text equal to the old one sends no change signal.
    aktualizuj();
    ukaz();
    m_datum->setFocus();
    return true;
}

void JizdaDialog::aktualizuj()
{
    m_akce->setEnabled(Auta::lzeUlozit(zaznam()));
}

void JizdaDialog::vysledek(Auta::Krok krok, const DataError& chyba, const QString& chybiUcet)
{
    switch (krok) {
    case Auta::Krok::Hotovo:
        // Listeners are told before the form closes; AutaPanel recomputes the total of kilometres
        // at this point. The other two outcomes keep the form open with its input, so the user can
        // correct it and confirm again.
        Q_EMIT zmeneno();
        accept();
        return;
    case Auta::Krok::ChybiUcet:
        Zpravy::vystraha(chybiUcet);
        return;
    case Auta::Krok::Chyba:
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
}

namespace {
bool jeEnter(const QEvent* event)
{
    // The type must be checked before the cast, as the event filter passes in events of every
    // kind. Qt reports the main key as Key_Return and the one on the numeric pad as Key_Enter.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(event)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}
} // namespace

void JizdaDialog::enter()
{
    // The same condition as for the button: an incomplete entry cannot be confirmed from the
    // keyboard either.
    if (m_akce->isEnabled())
        potvrd(Auta::Cesta::Enter);
}

void JizdaDialog::keyPressEvent(QKeyEvent* event)
{
    if (jeEnter(event)) {
        enter();
        // The key is used up even when nothing could be confirmed, so it does not reach the base
        // dialog's own handling of Enter.
        event->accept();
        return;
    }
    ZaznamDialog::keyPressEvent(event);
}

bool JizdaDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Editable lists keep Enter to themselves; here it confirms in every field.
    if (jeEnter(event)) {
        enter();
        // Stopping the event here keeps it from the list and from travelling up to keyPressEvent,
        // which would confirm a second time.
        return true;
    }
    return ZaznamDialog::eventFilter(watched, event);
}

void JizdaDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops what was not posted
    // A spontaneous hide comes from the window system, such as minimising; the counts in the main
    // window are refreshed only when the program itself hides the form.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}
