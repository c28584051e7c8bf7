/*
 * Builds the whole about window once in the constructor and only resets it when it is shown. The
 * thanks sit in a panel of their own inside the white frame, and the checkable button's state is
 * what shows or hides that panel. Each showing first brings button and panel back to the closed
 * state, then centres the window on the primary screen. The size is fixed, so the panel has to fit
 * into the frame's spare room.
 */
#include "TOProgramuDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Vzhled.h"

namespace {

// The text is parsed as rich text, so a "<" or "&" in anything inserted into it would have to be
// escaped first. The parent owns the returned label.
QLabel* odstavec(const QString& text, QWidget* rodic)
{
    auto* l = new QLabel(text, rodic);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    return l;
}

} // namespace

TOProgramuDialog::TOProgramuDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TOProgramuDialog"));
    setWindowTitle(QStringLiteral("O programu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* vyrobce = new QLabel(Vzhled::kVyrobce, this);
    auto* program = new QLabel(Vzhled::kProgram, this);
    QFont f = vyrobce->font();
    f.setBold(true);
    vyrobce->setFont(f);
    // The font is already bold here, so the program name is bold too and 2.2 times as large: 10
    // points give 22.
    f.setPointSizeF(f.pointSizeF() * 2.2);
    program->setFont(f);
    for (QLabel* l : {vyrobce, program}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Vzhled::kNavy);
        l->setPalette(p);
    }
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(program, 0, Qt::AlignBottom);
    hlava->addWidget(vyrobce, 0, Qt::AlignBottom);
    hlava->addStretch(1);

    auto* ramec = new QFrame(this);
    ramec->setObjectName(QStringLiteral("ramec"));
    ramec->setFrameShape(QFrame::Box);
    // A plain child widget does not paint its own Window colour; without this the white set below
    // would not show.
    ramec->setAutoFillBackground(true);
    QPalette bila = ramec->palette();
    bila.setColor(QPalette::Window, Qt::white);
    ramec->setPalette(bila);
    auto* vRamci = new QVBoxLayout(ramec);
    vRamci->addWidget(odstavec(QStringLiteral("<b>Kvelbor 2004</b>, verze %1<br>Domácí evidence pro jednoho "
                                              "uživatele: rodina, účty, peněženka, automobily, záruky a energie.")
                                   .arg(QStringLiteral("1.0")),
                               ramec));
    vRamci->addWidget(odstavec(QStringLiteral("© 2004 Orvanta. Všechna práva vyhrazena."), ramec));
    vRamci->addWidget(
        odstavec(QStringLiteral("Program je postaven na knihovnách Qt %1, zlib, libdeflate, libofx a Nettle.")
                     .arg(QString::fromLatin1(qVersion())),
                 ramec));

    m_podekovani = new QWidget(ramec);
    m_podekovani->setObjectName(QStringLiteral("podekovani"));
    auto* dik = new QVBoxLayout(m_podekovani);
    dik->setContentsMargins(0, 6, 0, 0);
    auto* nadpis = new QLabel(QStringLiteral("Poděkování"), m_podekovani);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    dik->addWidget(nadpis);
    dik->addWidget(odstavec(QStringLiteral("Janě Dvořákové za trpělivé zkoušení všech modulů a desítky nalezených "
                                           "chyb,<br>Petru Malému za obrázky pomocníků Kvída a Sýčka,<br>rodině "
                                           "Horákových za první skutečná data a připomínky k účtům a "
                                           "peněžence,<br>Karlu Veselému za rady k zálohování na diskety,<br>a všem, "
                                           "kdo nám poslali nápady na vylepšení."),
                            m_podekovani));
    vRamci->addWidget(m_podekovani);
    // Takes up the room left in the frame, so the paragraphs stay at the top while the thanks are
    // hidden.
    vRamci->addStretch(1);

    m_tlacitko = new QPushButton(QStringLiteral("Poděkování"), this);
    m_tlacitko->setObjectName(QStringLiteral("podekovaniTlacitko"));
    m_tlacitko->setCheckable(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and this one would then
    // take Enter whenever it had the focus.
    m_tlacitko->setAutoDefault(false);
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    m_zpet->setDefault(true);
    // Bound to toggled, not clicked, so that unchecking the button from code closes the panel as
    // well.
    connect(m_tlacitko, &QPushButton::toggled, m_podekovani, &QWidget::setVisible);
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_tlacitko);
    tlacitka->addStretch(1);
    tlacitka->addWidget(m_zpet);
    auto* svisle = new QVBoxLayout(this);
    svisle->addLayout(hlava);
    svisle->addWidget(ramec, 1);
    svisle->addLayout(tlacitka);
    // Matches the button, which starts unchecked; a child not hidden explicitly would appear
    // together with the window.
    m_podekovani->hide();
    setFixedSize(420, 330);
}

void TOProgramuDialog::showEvent(QShowEvent* event)
{
    m_tlacitko->setChecked(false);
    // Unchecking emits toggled only when the state changes, so the panel is also hidden directly.
    m_podekovani->hide();
    KvDialog::showEvent(event);
    // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (209, 164), which puts
    // the window at (750, 375). Without a primary screen the position is left alone.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    m_zpet->setFocus();
}
