/*
 * Lets the user pick a character file, with a live preview. Each showing refills the list from the
 * assistant's folder and selects the stored choice; from then on every change of the selection
 * loads that file into the preview player, from which the name and author labels are filled.
 * Confirming reads the file again through the assistant and closes the dialog only when the
 * assistant has accepted it. The selected list row is the one source for both preview and
 * confirmation.
 */
#include "TVybratDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Nastaveni.h"
#include "Pomocnik.h"
#include "PostavaPlocha.h"
#include "Prehravac.h"
#include "Vzhled.h"
#include "Zpravy.h"

namespace {

// The loop adds the labels in its own order, so the maker stands above the program name, both at
// the right edge. The name is 1.8 times the maker's size: 10 points give 18.
QWidget* hlavicka(QWidget* rodic)
{
    auto* pas = new QWidget(rodic);
    auto* svisle = new QVBoxLayout(pas);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    auto* vyrobce = new QLabel(Vzhled::kVyrobce, pas);
    auto* program = new QLabel(Vzhled::kProgram, pas);
    QFont f = vyrobce->font();
    f.setBold(true);
    vyrobce->setFont(f);
    f.setPointSizeF(f.pointSizeF() * 1.8);
    program->setFont(f);
    for (QLabel* l : {vyrobce, program}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Vzhled::kNavy);
        l->setPalette(p);
        svisle->addWidget(l, 0, Qt::AlignRight);
    }
    return pas;
}

} // namespace

// The assistant is not owned and is used without a null check, so it must be valid and outlive the
// dialog. The preview player is a child of the dialog.
TVybratDialog::TVybratDialog(Pomocnik* pomocnik, QWidget* parent)
    : KvDialog(parent), m_pomocnik(pomocnik), m_nahled(new Prehravac(this))
{
    setObjectName(QStringLiteral("TVybratDialog"));
    setWindowTitle(QStringLiteral("Výběr pomocníka"));

    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("seznam"));
    m_seznam->setFixedWidth(170);
    m_plocha = new PostavaPlocha(m_nahled, this);
    m_plocha->setObjectName(QStringLiteral("nahled"));
    m_plocha->setFixedSize(150, 160);
    auto* ramec = new QFrame(this);
    ramec->setFrameShape(QFrame::StyledPanel);
    ramec->setAutoFillBackground(true);
    QPalette bila = ramec->palette();
    bila.setColor(QPalette::Window, Qt::white);
    ramec->setPalette(bila);
    auto* vRamci = new QVBoxLayout(ramec);
    vRamci->addWidget(m_plocha, 0, Qt::AlignCenter);

    m_jmeno = new QLabel(this);
    m_jmeno->setObjectName(QStringLiteral("jmeno"));
    m_autor = new QLabel(this);
    m_autor->setObjectName(QStringLiteral("autor"));
    QFont tucne = m_jmeno->font();
    tucne.setBold(true);
    for (QLabel* l : {m_jmeno, m_autor}) {
        // Name and author come from the character file, so any markup in them is shown as typed,
        // not interpreted.
        l->setTextFormat(Qt::PlainText);
        l->setFont(tucne);
    }
    auto* udaje = new QGridLayout;
    udaje->addWidget(new QLabel(QStringLiteral("Jméno pomocníka :"), this), 0, 0);
    udaje->addWidget(m_jmeno, 0, 1);
    udaje->addWidget(new QLabel(QStringLiteral("Autor pomocníka    :"), this), 1, 0);
    udaje->addWidget(m_autor, 1, 1);
    udaje->setColumnStretch(1, 1);

    // Enter is handled by the dialog itself: with nothing selected it does nothing.
    m_vybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    m_vybrat->setObjectName(QStringLiteral("vybrat"));
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    // A focused button that is not auto-default passes Enter on to the dialog, where
    // keyPressEvent() decides; otherwise Enter on "Zpět" would close the window.
    for (QPushButton* b : {m_vybrat, m_zpet})
        b->setAutoDefault(false);
    connect(m_vybrat, &QPushButton::clicked, this, &TVybratDialog::vybrat);
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
    // The selection, not the current item: a click moves the current item before it selects.
    connect(m_seznam, &QListWidget::itemSelectionChanged, this, &TVybratDialog::ukazNahled);
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, &TVybratDialog::vybrat);

    auto* svisle = new QVBoxLayout(this);
    svisle->addWidget(hlavicka(this));
    auto* stred = new QHBoxLayout;
    stred->addWidget(m_seznam);
    stred->addWidget(ramec, 1);
    svisle->addLayout(stred);
    svisle->addLayout(udaje);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(m_vybrat);
    tlacitka->addWidget(m_zpet);
    svisle->addLayout(tlacitka);
    // Taken after the layouts are filled, so the hint covers them; a hint of 360 x 300 becomes 400
    // x 300. Being fixed, the window does not resize with a longer name.
    setFixedSize(sizeHint().expandedTo(QSize(400, 0)));
}

TVybratDialog::~TVybratDialog() = default;

QString TVybratDialog::jmeno() const
{
    return m_jmeno->text();
}

QString TVybratDialog::autor() const
{
    return m_autor->text();
}

void TVybratDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    const QString ulozeny = Nastaveni::text(Nastaveni::Klic::Pomocnik1);
    // Refilling and preselecting would otherwise emit selection changes and load previews along
    // the way. The list stays silent to the end of this method, hence the direct call of
    // ukazNahled() below.
    const QSignalBlocker ticho(m_seznam);
    m_seznam->clear();
    m_seznam->addItems(QDir(m_pomocnik->slozka()).entryList({QStringLiteral("*.aal")}, QDir::Files, QDir::Name));
    // When the stored character is not found, nothing is selected and the preview starts empty.
    m_seznam->setCurrentRow(-1);
    const QString cesta = m_pomocnik->najdi(ulozeny);
    if (!cesta.isEmpty()) {
        // The rows hold bare file names, so the found path is cut down to its last part before
        // comparing.
        const QList<QListWidgetItem*> nalezene = m_seznam->findItems(QFileInfo(cesta).fileName(), Qt::MatchExactly);
        if (!nalezene.isEmpty())
            m_seznam->setCurrentItem(nalezene.first());
    }
    ukazNahled();
    m_vybrat->setFocus();
}

// Both accept() and reject() hide the dialog, so stopping the preview here covers either way out.
void TVybratDialog::hideEvent(QHideEvent* event)
{
    m_nahled->zastav();
    KvDialog::hideEvent(event);
}

void TVybratDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!vybranySoubor().isEmpty())
            vybrat();
        // Enter ends here even when nothing was chosen and never reaches the base dialog. Escape
        // and the other keys do.
        return;
    }
    KvDialog::keyPressEvent(event);
}

QString TVybratDialog::vybranySoubor() const
{
    const QListWidgetItem* polozka = m_seznam->currentItem();
    // An item can stay current after it has been deselected, so being current is not enough.
    if (!polozka || !polozka->isSelected())
        return {};
    return polozka->text();
}

void TVybratDialog::ukazNahled()
{
    // The preview reads the file quietly; a broken one shows nothing, "Vybrat" then says why.
    const QString soubor = vybranySoubor();
    std::optional<Postava> p;
    if (!soubor.isEmpty())
        p = Postava::nacti(QDir(m_pomocnik->slozka()).filePath(soubor), nullptr);
    // With no file selected or an unreadable one the player gets null, which replaces the previous
    // character.
    m_nahled->nastavPostavu(p ? std::make_shared<const Postava>(std::move(*p)) : nullptr);
    // The local p may have been moved from by now, so the name and author are read from the
    // player.
    m_jmeno->setText(m_nahled->postava() ? m_nahled->postava()->jmeno() : QString());
    m_autor->setText(m_nahled->postava() ? m_nahled->postava()->autor() : QString());
    m_plocha->update();
    m_nahled->hraj(QStringLiteral("Ukazat"));
}

void TVybratDialog::vybrat()
{
    const QString soubor = vybranySoubor();
    if (soubor.isEmpty()) {
        Zpravy::vystraha(QStringLiteral("Nebyl vybrán žádný pomocník!"));
        return;
    }
    // Read anew instead of taken from the preview, whose loading drops the error. A failure here
    // or in zvol() leaves the dialog open for another choice.
    std::shared_ptr<const Postava> postava = m_pomocnik->precti(soubor);
    if (!postava)
        return;
    if (!m_pomocnik->zvol(soubor, std::move(postava)))
        return;
    accept();
}
