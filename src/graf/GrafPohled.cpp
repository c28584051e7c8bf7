/*
 * Finds the chart drawing at run time and shows one chart with it, or words in its place. The
 * pointer found by kreslic is shared by the screen view and the paper pictures. A chart without
 * data never asks for the drawing, so it does not cause the library to load.
 */
#include "GrafPohled.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QStackedLayout>

namespace Graf {

namespace {

// Not owned here; null until a library is loaded or nastavKreslic hands a drawing in.
const Kreslic* g_kreslic = nullptr;

} // namespace

const Kreslic* kreslic(QString* chyba)
{
    if (g_kreslic)
        return g_kreslic;
    const QDir slozka(QCoreApplication::applicationDirPath());
    QString duvod;
    for (const QString& cesta : {slozka.filePath(QStringLiteral("kvgrafy")),
                                 slozka.filePath(QStringLiteral("../lib/kvelbor/kvgrafy"))}) {
        // resolve loads the library if needed, and destroying the QLibrary object does not unload
        // it, so the function stays valid after the loop.
        QLibrary knihovna(cesta);
        const auto vstup = reinterpret_cast<Vstup>(knihovna.resolve(kVstup));
        if (vstup) {
            g_kreslic = vstup(); // the library stays loaded for the rest of the run
            return g_kreslic;
        }
        // Only the first place's error is reported. A failure is not remembered, so the next call
        // tries both places again.
        if (duvod.isEmpty())
            duvod = knihovna.errorString();
    }
    if (chyba)
        *chyba = QStringLiteral("Grafy nelze zobrazit: knihovnu grafů „kvgrafy“ nelze načíst (%1).").arg(duvod);
    return nullptr;
}

void nastavKreslic(const Kreslic* k)
{
    // Replaces a drawing already in use; after null, the next kreslic() searches for the library
    // again.
    g_kreslic = k;
}

QPicture obrazek(const Popis& g, QSizeF velikost)
{
    const Kreslic* k = g.jePrazdny() ? nullptr : kreslic();
    return k ? k->obrazek(kresba(g), velikost) : QPicture();
}

} // namespace Graf

GrafPohled::GrafPohled(QWidget* parent)
    : QWidget(parent)
{
    m_vrstvy = new QStackedLayout(this);
    m_prazdno = new QLabel(this);
    m_prazdno->setAlignment(Qt::AlignCenter);
    m_prazdno->setWordWrap(true);
    m_vrstvy->addWidget(m_prazdno);
}

void GrafPohled::setPopis(const Graf::Popis& g)
{
    m_popis = g;
    // Deleting the widget also takes it out of the stacked layout. The pointer is cleared at once
    // because graf() must return null while words are shown.
    delete m_graf;
    m_graf = nullptr;
    QString chyba;
    const Graf::Kreslic* k = g.jePrazdny() ? nullptr : Graf::kreslic(&chyba);
    if (k) {
        m_graf = k->pohled(Graf::kresba(g), this);
        m_vrstvy->addWidget(m_graf);
        m_vrstvy->setCurrentWidget(m_graf);
        return;
    }
    m_prazdno->setText(g.jePrazdny() ? g.prazdno : chyba);
    m_vrstvy->setCurrentWidget(m_prazdno);
}

QString GrafPohled::prazdnyText() const
{
    return m_vrstvy->currentWidget() == m_prazdno ? m_prazdno->text() : QString();
}
