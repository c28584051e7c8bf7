/*
 * Shows a laid-out report as a column of pages inside a dialog, and hands the same layout to
 * printing and PDF saving. The scroll bar's value is the one record of where the reader is: the
 * current page is worked out from it, and a jump merely sets it. A change of the size mode
 * recomputes the zoom, then the scroll ranges, and then returns to the page read before. The view
 * signals a new current page, from which the dialog refreshes its page number and buttons.
 */
#include "Nahled.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "Malir.h"
#include "Vystup.h"

namespace Sestava {

namespace {
constexpr int kMezera = 12; // pixels around and between the pages
constexpr int kNejmensi = 10, kNejvetsi = 400; // per cent
const QList<int> kProcenta = {50, 75, 100, 125, 150, 200};
} // namespace

StrankyNahledu::StrankyNahledu(const Dokument& dokument, QWidget* parent)
    : QAbstractScrollArea(parent), m_dokument(dokument)
{
    setFocusPolicy(Qt::StrongFocus);
    // Always there, so fitting the width never brings it in and narrows the view.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Painting a page is cheap; a paint of the whole view keeps the code plain.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The signal this may emit has no listener yet, so whoever embeds the view must read
    // aktualni() once itself, as the dialog's constructor does through aktualizujTlacitka().
    prepocitej();
}

double StrankyNahledu::pixelyNaMm() const
{
    // An inch has 25.4 mm: at 96 dpi and a size of 1.5 this gives 96 * 1.5 / 25.4, about 5.67
    // pixels per millimetre.
    return m_zvetseni * logicalDpiX() / 25.4;
}

int StrankyNahledu::sirkaStrany() const
{
    return int(std::lround(kSirkaPapiru * pixelyNaMm()));
}

// The distance from one page's top to the next. Scrolling, painting and aktualni() count in this
// step; the paper alone is kMezera less.
int StrankyNahledu::vyskaStrany() const
{
    return int(std::lround(kVyskaPapiru * pixelyNaMm())) + kMezera;
}

int StrankyNahledu::procenta() const
{
    return int(std::lround(m_zvetseni * 100));
}

// procenta counts only for Meritko::Procenta and is clamped, so 500 shows as 400 %; the other
// modes get their size in prepocitej().
void StrankyNahledu::nastavMeritko(Meritko meritko, int procenta)
{
    // Read before the size changes, as the same scroll value can mean another page once the pages
    // have a new height.
    const int strana = aktualni();
    m_meritko = meritko;
    if (meritko == Meritko::Procenta)
        m_zvetseni = std::clamp(procenta, kNejmensi, kNejvetsi) / 100.0;
    prepocitej();
    jdiNa(strana);
}

void StrankyNahledu::prepocitej()
{
    const double naMm = logicalDpiX() / 25.4; // at the paper's real size
    const QSize okno = viewport()->size();
    if (m_meritko != Meritko::Procenta && okno.width() > 0 && okno.height() > 0) {
        // A view 1024 pixels wide leaves 1000 for the paper after a gap on both sides; dividing by
        // the paper's width at real size gives the share.
        const double naSirku = (okno.width() - 2.0 * kMezera) / (kSirkaPapiru * naMm);
        const double naVysku = (okno.height() - 2.0 * kMezera) / (kVyskaPapiru * naMm);
        // For a whole page the smaller share wins, so that neither side sticks out.
        const double z = m_meritko == Meritko::NaSirku ? naSirku : std::min(naSirku, naVysku);
        m_zvetseni = std::clamp(z, kNejmensi / 100.0, kNejvetsi / 100.0);
    }
    // Each page brings the gap below it, the extra one lies above the first. Three steps of 1000
    // pixels make 3012, so a view 600 high scrolls from 0 to 2412.
    const int vyska = pocetStran() * vyskaStrany() + kMezera;
    const int sirka = sirkaStrany() + 2 * kMezera;
    verticalScrollBar()->setRange(0, std::max(0, vyska - okno.height()));
    verticalScrollBar()->setPageStep(okno.height());
    verticalScrollBar()->setSingleStep(std::max(1, vyskaStrany() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, sirka - okno.width()));
    horizontalScrollBar()->setPageStep(okno.width());
    horizontalScrollBar()->setSingleStep(std::max(1, sirkaStrany() / 20));
    viewport()->update();
    oznamAktualni();
}

int StrankyNahledu::aktualni() const
{
    if (pocetStran() == 0)
        return 0;
    // The page whose upper half holds the top of the view.
    const int y = verticalScrollBar()->value() + vyskaStrany() / 2;
    // With a step of 1000 pixels a scroll value of 499 still gives page 0 and 500 gives page 1.
    return std::clamp(y / vyskaStrany(), 0, pocetStran() - 1);
}

void StrankyNahledu::jdiNa(int strana)
{
    // Callers may pass aktualni() - 1 or + 1 unchecked; the inner max keeps the upper bound from
    // falling below 0 in an empty report.
    strana = std::clamp(strana, 0, std::max(0, pocetStran() - 1));
    verticalScrollBar()->setValue(strana * vyskaStrany());
    oznamAktualni();
}

// Comparing with the page last reported keeps the signal to real changes, since one jump can come
// here through both scrollContentsBy() and jdiNa().
void StrankyNahledu::oznamAktualni()
{
    const int a = aktualni();
    if (a != m_posledniAktualni) {
        m_posledniAktualni = a;
        Q_EMIT aktualniZmenena(a);
    }
}

void StrankyNahledu::scrollContentsBy(int, int)
{
    viewport()->update();
    oznamAktualni();
}

void StrankyNahledu::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int strana = aktualni();
    prepocitej();
    // A fitted page may have changed its height, so the old scroll value could land elsewhere; at
    // a fixed percentage the place within the page is kept.
    if (m_meritko != Meritko::Procenta)
        jdiNa(strana);
}

void StrankyNahledu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        jdiNa(0);
        return;
    case Qt::Key_End:
        jdiNa(pocetStran() - 1);
        return;
    case Qt::Key_PageDown:
        // With whole pages the key turns one page; in the other modes the base class scrolls by
        // the page step, the height of the view.
        if (m_meritko == Meritko::CelaStranka) {
            jdiNa(aktualni() + 1);
            return;
        }
        break;
    case Qt::Key_PageUp:
        if (m_meritko == Meritko::CelaStranka) {
            jdiNa(aktualni() - 1);
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void StrankyNahledu::paintEvent(QPaintEvent* event)
{
    QPainter malir(viewport());
    const QRect oblast = event->rect();
    const int vyska = vyskaStrany(), sirka = sirkaStrany();
    const int vyskaPapiru = vyska - kMezera;
    const int horni = verticalScrollBar()->value() + oblast.top();
    const int dolni = verticalScrollBar()->value() + oblast.bottom();
    // Centred while narrower than the view.
    const int x = std::max(kMezera, (viewport()->width() - sirka) / 2) - horizontalScrollBar()->value();
    // Page i starts at kMezera + i steps, so with a step of 1000 a row 2500 pixels down the column
    // belongs to page 2. An empty report gives posledni = -1 and no pass of the loop.
    const int prvni = std::max(0, (horni - kMezera) / vyska);
    const int posledni = std::min(pocetStran() - 1, (dolni - kMezera) / vyska);
    const double naMm = logicalDpiX() / 25.4; // the pages are drawn at real size, then scaled
    m_naposledy.clear();
    for (int i = prvni; i <= posledni; ++i) {
        const int y = kMezera + i * vyska - verticalScrollBar()->value();
        const QRect papir(x, y, sirka, vyskaPapiru);
        if (!papir.intersects(oblast))
            continue;
        malir.fillRect(papir.translated(3, 3), QColor(0, 0, 0, 60));
        malir.fillRect(papir, Qt::white);
        malir.save();
        malir.setClipRect(papir);
        malir.setRenderHint(QPainter::Antialiasing);
        malir.setRenderHint(QPainter::TextAntialiasing);
        malir.translate(papir.topLeft());
        // The margin shift has to follow the scaling: it is given in real-size pixels and so grows
        // with the page, as does what vykresliStranku() draws.
        malir.scale(m_zvetseni, m_zvetseni);
        malir.translate(kOkraj * naMm, kOkraj * naMm);
        vykresliStranku(m_dokument.stranky[i], malir, naMm);
        malir.restore();
        ++m_vykresleno;
        m_naposledy << i;
    }
}

NahledSestavy::NahledSestavy(const Dokument& dokument, QWidget* parent)
    : QDialog(parent), m_dokument(dokument), m_stranky(new StrankyNahledu(dokument, this)),
      m_meritko(new QComboBox(this)), m_cislo(new QSpinBox(this)), m_pocet(new QLabel(this)),
      m_prvni(new QPushButton(QStringLiteral("První"), this)),
      m_predchozi(new QPushButton(QStringLiteral("Předchozí"), this)),
      m_dalsi(new QPushButton(QStringLiteral("Další"), this)),
      m_posledni(new QPushButton(QStringLiteral("Poslední"), this))
{
    setObjectName(QStringLiteral("NahledSestavy"));
    setWindowTitle(QStringLiteral("Náhled - ") + dokument.titulek);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // zvolenoMeritko() relies on this order: the two fitting modes at 0 and 1, then the
    // percentages, which carry their value as item data. The first item matches the view's
    // starting mode.
    m_meritko->addItem(QStringLiteral("Na šířku"));
    m_meritko->addItem(QStringLiteral("Celá stránka"));
    for (int p : kProcenta)
        m_meritko->addItem(QStringLiteral("%1 %").arg(p), p);
    m_meritko->setToolTip(QStringLiteral("Velikost stránky"));

    const int n = m_stranky->pocetStran();
    m_cislo->setRange(1, std::max(1, n));
    // A typed 12 takes effect when finished, instead of jumping to page 1 on the way.
    m_cislo->setKeyboardTracking(false);
    m_cislo->setToolTip(QStringLiteral("Číslo stránky"));
    m_pocet->setText(QStringLiteral("z %1").arg(n));

    auto* tisk = new QPushButton(QStringLiteral("Tisk…"), this);
    auto* pdf = new QPushButton(QStringLiteral("Uložit PDF…"), this);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    // Otherwise Enter in the page number could press one of these buttons.
    for (QPushButton* b : {m_prvni, m_predchozi, m_dalsi, m_posledni, tisk, pdf, zavrit})
        b->setAutoDefault(false);

    auto* lista = new QHBoxLayout;
    lista->addWidget(m_prvni);
    lista->addWidget(m_predchozi);
    lista->addWidget(new QLabel(QStringLiteral("Stránka"), this));
    lista->addWidget(m_cislo);
    lista->addWidget(m_pocet);
    lista->addWidget(m_dalsi);
    lista->addWidget(m_posledni);
    lista->addSpacing(16);
    lista->addWidget(m_meritko);
    lista->addStretch();
    lista->addWidget(tisk);
    lista->addWidget(pdf);
    lista->addWidget(zavrit);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(lista);
    rozlozeni->addWidget(m_stranky, 1);

    connect(m_prvni, &QPushButton::clicked, this, [this] { m_stranky->jdiNa(0); });
    connect(m_predchozi, &QPushButton::clicked, this, [this] { m_stranky->jdiNa(m_stranky->aktualni() - 1); });
    connect(m_dalsi, &QPushButton::clicked, this, [this] { m_stranky->jdiNa(m_stranky->aktualni() + 1); });
    connect(m_posledni, &QPushButton::clicked, this, [this] { m_stranky->jdiNa(m_stranky->pocetStran() - 1); });
    connect(m_cislo, &QSpinBox::valueChanged, this, [this](int c) {
        if (c - 1 != m_stranky->aktualni())
            m_stranky->jdiNa(c - 1);
    });
    connect(m_meritko, &QComboBox::currentIndexChanged, this, &NahledSestavy::zvolenoMeritko);
    connect(m_stranky, &StrankyNahledu::aktualniZmenena, this, &NahledSestavy::aktualniZmenena);
    connect(tisk, &QPushButton::clicked, this, &NahledSestavy::tiskni);
    connect(pdf, &QPushButton::clicked, this, &NahledSestavy::ulozPdf);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);

    aktualizujTlacitka();
    m_stranky->setFocus();
}

void NahledSestavy::zvolenoMeritko(int index)
{
    if (index == 0)
        m_stranky->nastavMeritko(Meritko::NaSirku);
    else if (index == 1)
        m_stranky->nastavMeritko(Meritko::CelaStranka);
    else
        m_stranky->nastavMeritko(Meritko::Procenta, m_meritko->itemData(index).toInt());
}

void NahledSestavy::aktualniZmenena(int strana)
{
    // The number follows the scrolling here; its valueChanged must not come back as a request to
    // jump.
    const QSignalBlocker b(m_cislo);
    m_cislo->setValue(strana + 1);
    aktualizujTlacitka();
}

void NahledSestavy::aktualizujTlacitka()
{
    // An empty report gives a = 0 and n = 0, which passes neither test, so all four buttons are
    // off.
    const int a = m_stranky->aktualni(), n = m_stranky->pocetStran();
    m_prvni->setEnabled(a > 0);
    m_predchozi->setEnabled(a > 0);
    m_dalsi->setEnabled(a + 1 < n);
    m_posledni->setEnabled(a + 1 < n);
}

void NahledSestavy::tiskni()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    // Comes before the dialog is made, so that it opens with the printer already set up for this
    // report.
    pripravTiskarnu(tiskarna, m_dokument);
    QPrintDialog dialog(&tiskarna, this);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    dialog.setMinMax(1, std::max(1, m_stranky->pocetStran()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    tiskniSPrubehem(m_dokument, tiskarna, this);
}

void NahledSestavy::ulozPdf()
{
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString cesta = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit PDF"),
                                                       slozka + QStringLiteral("/sestava.pdf"),
                                                       QStringLiteral("Dokument PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (cesta.isEmpty())
        return;
    ulozPdfDo(cesta);
}

bool NahledSestavy::ulozPdfDo(const QString& cesta)
{
    return ulozPdfSPrubehem(m_dokument, cesta, this) == Vysledek::Hotovo;
}

} // namespace Sestava
