/*
 * Builds the panel once, with a hidden topic list for each module above a shared page viewer, and
 * then switches between them. otevri() sets m_modul, loads that module's start page and shows only
 * its list; a double click goes through otevriTema(), which reads the row as an index into the
 * topics of m_modul. Both load through nactiStranku(), while links clicked inside a page arrive in
 * odkaz(). Pages are looked up in m_slozka, so setSlozka() has to come before the first otevri().
 */
#include "ManualPanel.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "ManualObsah.h"
#include "Vzhled.h"
#include "Zpravy.h"

namespace {

const QString kNeniNainstalovan = QStringLiteral("Soubor s nápovědou není nainstalován!");

// A picture of the manual at its full size; the panel itself is too narrow for one.
void ukazObrazek(const QString& cesta, QWidget* rodic)
{
    // A missing or unreadable file gives a null pixmap, and then no window opens.
    const QPixmap obrazek(cesta);
    if (obrazek.isNull())
        return;
    // The window is not modal and outlives this function; it deletes itself when closed.
    auto* okno = new QDialog(rodic->window(), Qt::Dialog);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowTitle(QStringLiteral("Manuál"));
    auto* plocha = new QScrollArea(okno);
    auto* stitek = new QLabel(plocha);
    stitek->setPixmap(obrazek);
    plocha->setWidget(stitek);
    auto* svisle = new QVBoxLayout(okno);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(plocha);
    // Large pictures scroll instead of filling the screen: 1600 x 600 opens a window of 1004 x
    // 604.
    okno->resize(obrazek.size().boundedTo(QSize(1000, 740)) + QSize(4, 4));
    okno->show();
}

} // namespace

ManualPanel::ManualPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ManualPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The background is filled from the palette's Window colour, so the white is set there.
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(1, 1, 1, 1);
    svisle->setSpacing(2);
    auto* lista = new QWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    // The title bar keeps its height; without the viewer the room below stays empty.
    lista->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lista->setAutoFillBackground(true);
    QPalette modra = lista->palette();
    modra.setColor(QPalette::Window, Vzhled::kTitulekSkupiny);
    modra.setColor(QPalette::WindowText, Qt::white);
    modra.setColor(QPalette::ButtonText, Qt::white);
    lista->setPalette(modra);
    auto* radek = new QHBoxLayout(lista);
    radek->setContentsMargins(6, 2, 2, 2);
    auto* nazev = new QLabel(QStringLiteral("Manuál"), lista);
    QFont tucne = nazev->font();
    tucne.setBold(true);
    nazev->setFont(tucne);
    radek->addWidget(nazev, 1);
    auto* skryt = new QToolButton(lista);
    skryt->setObjectName(QStringLiteral("skryt"));
    skryt->setArrowType(Qt::LeftArrow);
    skryt->setAutoRaise(true);
    skryt->setToolTip(QStringLiteral("Skrýt manuál"));
    connect(skryt, &QToolButton::clicked, this, &QWidget::hide);
    radek->addWidget(skryt);
    svisle->addWidget(lista);

    for (StrankaId id : ManualObsah::moduly()) {
        auto* seznam = new QListWidget(this);
        seznam->setObjectName(ManualObsah::startovniStranka(id));
        // The rows must keep the order of temata(), because otevriTema() finds the page by the row
        // number.
        for (const ManualObsah::Tema& t : ManualObsah::temata(id))
            seznam->addItem(t.nazev);
        seznam->setFixedHeight(150);
        seznam->hide();
        // Only the list of m_modul is visible, so the row of a double click belongs to the current
        // module.
        connect(seznam, &QListWidget::itemDoubleClicked, this,
                [this, seznam](QListWidgetItem* polozka) { otevriTema(seznam->row(polozka)); });
        svisle->addWidget(seznam);
        m_seznamy.insert(id, seznam);
    }

    m_prohlizec = new QTextBrowser(this);
    m_prohlizec->setObjectName(QStringLiteral("prohlizec"));
    m_prohlizec->setFrameShape(QFrame::NoFrame);
    // Links are followed here: pages in the viewer, pictures in a window, web addresses in the browser.
    m_prohlizec->setOpenLinks(false);
    connect(m_prohlizec, &QTextBrowser::anchorClicked, this, &ManualPanel::odkaz);
    svisle->addWidget(m_prohlizec, 1);
    svisle->addStretch(0); // takes the room only while the viewer is hidden
}

bool ManualPanel::nactiStranku(const QString& soubor)
{
    // An earlier missing page may have hidden the viewer, so it is shown again before each
    // attempt.
    m_prohlizec->show();
    const QString cesta = QDir(m_slozka).filePath(soubor);
    // A folder of that name counts as missing too. The viewer is hidden so that the old page does
    // not stand under another module's list.
    if (!QFileInfo(cesta).isFile()) {
        m_prohlizec->hide();
        Zpravy::vystraha(kNeniNainstalovan);
        return false;
    }
    m_prohlizec->setSource(QUrl::fromLocalFile(cesta));
    return true;
}

void ManualPanel::otevri(StrankaId modul)
{
    m_modul = modul;
    // The result is ignored on purpose of the flow below: even without its start page the module's
    // list appears and its other topics can be opened.
    nactiStranku(ManualObsah::startovniStranka(modul));
    for (auto it = m_seznamy.cbegin(); it != m_seznamy.cend(); ++it)
        it.value()->setVisible(it.key() == modul);
    show();
    raise();
}

void ManualPanel::otevriTema(int radek)
{
    const QList<ManualObsah::Tema> temata = ManualObsah::temata(m_modul);
    // Rows outside the list, including -1 for no row, do nothing.
    if (radek < 0 || radek >= temata.size())
        return;
    nactiStranku(temata[radek].stranka);
}

QString ManualPanel::stranka() const
{
    // isHidden() is true only when the viewer itself was hidden. isVisible() would also be false
    // while the whole panel is hidden, and the page name would be lost.
    if (m_prohlizec->isHidden())
        return {};
    return QFileInfo(m_prohlizec->source().toLocalFile()).fileName();
}

void ManualPanel::odkaz(const QUrl& url)
{
    // What is neither a local file nor relative leaves the viewer, or is dropped.
    if (!url.isLocalFile() && !url.isRelative()) {
        // Web and mail addresses go to the desktop's programs; no other kind of link is opened.
        const QString schema = url.scheme().toLower();
        if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto"))
            QDesktopServices::openUrl(url);
        return;
    }
    // Relative links count from the page now shown. The resolved address keeps a "#" part, which
    // the local path below lacks; the file test therefore uses the path, and the viewer gets the
    // full address so that it can jump to the anchor.
    const QUrl cil = m_prohlizec->source().resolved(url);
    const QString cesta = cil.toLocalFile();
    if (QFileInfo(cesta).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
        ukazObrazek(cesta, this);
        return;
    }
    if (!QFileInfo(cesta).isFile()) {
        // Unlike nactiStranku(), a dead link leaves the current page in place.
        Zpravy::vystraha(kNeniNainstalovan);
        return;
    }
    m_prohlizec->setSource(cil);
}
