/*
 * Fills a balloon with a title, an icon, a text and buttons, and either waits for an answer or
 * lets the text close by itself. Both zeptej() and ukazText() rebuild the contents through
 * nastav() and then call umisti(), because the balloon's size follows from them. zeptej() runs a
 * modal loop and returns the button that was stored in m_stisknuto. ukazText() returns at once and
 * leaves the closing to m_casovac or a click.
 */
#include "MluvniBublina.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// SP_CustomBase stands for "no icon"; nastav() tests for it and hides the label.
QStyle::StandardPixmap ikona(Zpravy::Typ typ)
{
    switch (typ) {
    case Zpravy::Typ::Chyba:
        return QStyle::SP_MessageBoxCritical;
    case Zpravy::Typ::Informace:
        return QStyle::SP_MessageBoxInformation;
    case Zpravy::Typ::Potvrzeni:
        return QStyle::SP_MessageBoxQuestion;
    case Zpravy::Typ::Vlastni:
        break;
    }
    return QStyle::SP_CustomBase;
}

// Turns lines into table rows and tabs into cells. For "a\tb\nc" the first row has two cells, and
// the second has one that spans both columns.
QString tabulka(const QString& text)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        html += QStringLiteral("<tr>");
        const QStringList bunky = radek.split(QLatin1Char('\t'));
        for (int i = 0; i < bunky.size(); ++i) {
            // A line without tabs spans the columns.
            const QString rozpeti = bunky.size() == 1 ? QStringLiteral(" colspan=\"2\"") : QString();
            // The text is escaped because the label reads it as HTML, so "<" shows as itself.
            // Passing both values to a single arg() keeps a "%1" or "%2" inside the text from
            // being replaced.
            html += QStringLiteral("<td%1 style=\"padding-right: 16px\">%2</td>")
                        .arg(rozpeti, bunky[i].isEmpty() ? QStringLiteral("&nbsp;") : bunky[i].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

MluvniBublina::MluvniBublina(QWidget* parent) : BublinaOkno(parent)
{
    setObjectName(QStringLiteral("MluvniBublina"));
    m_titulek = new QLabel(this);
    m_titulek->setObjectName(QStringLiteral("titulek"));
    m_titulek->setTextFormat(Qt::PlainText);
    QFont tucne = m_titulek->font();
    tucne.setBold(true);
    m_titulek->setFont(tucne);
    m_ikona = new QLabel(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);

    auto* svisle = new QVBoxLayout(this);
    svisle->setSpacing(6);
    svisle->addWidget(m_titulek);
    auto* radek = new QHBoxLayout;
    radek->setSpacing(8);
    radek->addWidget(m_ikona, 0, Qt::AlignTop);
    radek->addWidget(m_text, 1);
    svisle->addLayout(radek);
    m_radekTlacitek = new QHBoxLayout;
    m_radekTlacitek->addStretch(1);
    svisle->addLayout(m_radekTlacitek);

    // The timer fires once per start, and hiding is all it does.
    m_casovac.setSingleShot(true);
    connect(&m_casovac, &QTimer::timeout, this, &QWidget::hide);
}

void MluvniBublina::nastav(const QString& titulek, const QString& text, Zpravy::Typ typ, Zpravy::Tlacitka tlacitka)
{
    m_titulek->setText(titulek);
    m_titulek->setVisible(!titulek.isEmpty());
    const QStyle::StandardPixmap druh = ikona(typ);
    if (druh == QStyle::SP_CustomBase) {
        m_ikona->hide();
    } else {
        m_ikona->setPixmap(style()->standardIcon(druh).pixmap(32, 32));
        m_ikona->show();
    }
    // Texts with carriage returns separate their lines with them.
    QString obsah = text;
    // The pair goes first. Replacing single returns first would turn "\r\n" into two line breaks.
    obsah.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // text() returns this copy, since the label may hold the HTML table instead.
    m_obsah = obsah;
    if (obsah.contains(QLatin1Char('\t'))) {
        // Tabs separate columns (the keyword list); a table keeps them aligned in any font.
        m_text->setTextFormat(Qt::RichText);
        m_text->setText(tabulka(obsah));
        m_text->setFixedWidth(qMin(kSirkaTextu, m_text->sizeHint().width() + 4));
    } else {
        m_text->setTextFormat(Qt::PlainText);
        m_text->setText(obsah);
        // Measured in a very large rectangle, so that nothing wraps and the result is the width of
        // the longest line.
        const int sirka =
            m_text->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::TextExpandTabs, obsah).width();
        // A line of 80 pixels gives the minimum of 120, one of 250 gives 254, and one of 900 gives
        // 300 and wraps.
        m_text->setFixedWidth(qBound(120, sirka + 4, kSirkaTextu));
    }

    // The old buttons are deleted at once, so nastav() must not run from a click on one of them.
    qDeleteAll(m_tlacitka);
    m_tlacitka.clear();
    // This order is the order on the screen, and the first button present becomes the default.
    for (Zpravy::Tlacitko t : {Zpravy::Ano, Zpravy::Ne, Zpravy::OK, Zpravy::Zpet}) {
        if (!(tlacitka & t))
            continue;
        auto* b = new QPushButton(Zpravy::popisek(t), this);
        b->setObjectName(Zpravy::popisek(t));
        // Otherwise a focused button in a dialog would take over as the default.
        b->setAutoDefault(false);
        // The answer is stored before accept() ends the loop in zeptej().
        connect(b, &QPushButton::clicked, this, [this, t]() {
            m_stisknuto = t;
            accept();
        });
        m_radekTlacitek->addWidget(b);
        m_tlacitka.append(b);
    }
    if (!m_tlacitka.isEmpty()) {
        m_tlacitka.first()->setDefault(true);
        m_tlacitka.first()->setFocus();
    }
}

Zpravy::Tlacitko MluvniBublina::zeptej(const Zpravy::Zprava& zprava)
{
    // The time left from an earlier text must not close the message.
    m_casovac.stop();
    Zpravy::Tlacitka tlacitka = zprava.tlacitka;
    // A message without buttons could not be answered, so it gets OK.
    if (!tlacitka)
        tlacitka = Zpravy::OK;
    nastav(zprava.titulek, zprava.text, zprava.typ, tlacitka);
    setWindowTitle(zprava.titulek);
    m_stisknuto = Zpravy::zavrenaBezTlacitka(tlacitka);
    umisti();
    setWindowModality(Qt::ApplicationModal);
    // The balloon has no owner window, so nobody hands the keyboard back when it closes.
    const QPointer<QWidget> predtim = QApplication::activeWindow();
    const int vysledek = exec();
    if (predtim && predtim->isVisible())
        predtim->activateWindow();
    // Only a button accepts the dialog; Esc and other ways of closing return the answer meant for
    // a balloon closed without one.
    return vysledek == QDialog::Accepted ? m_stisknuto : Zpravy::zavrenaBezTlacitka(tlacitka);
}

void MluvniBublina::ukazText(const QString& text, int ms)
{
    // An earlier zeptej() on the same balloon would have left it modal.
    setWindowModality(Qt::NonModal);
    nastav(QString(), text, Zpravy::Typ::Vlastni, {});
    umisti();
    show();
    // A new text shown over an old one gets its full time, since start() restarts the timer.
    m_casovac.start(ms);
}

QString MluvniBublina::titulek() const
{
    return m_titulek->text();
}

QString MluvniBublina::text() const
{
    return m_obsah;
}

void MluvniBublina::mousePressEvent(QMouseEvent* event)
{
    // A text without buttons goes away when clicked.
    if (m_tlacitka.isEmpty())
        hide();
    BublinaOkno::mousePressEvent(event);
}

void MluvniBublina::hideEvent(QHideEvent* event)
{
    // After a click the timer would still be running and could cut short the next text.
    m_casovac.stop();
    BublinaOkno::hideEvent(event);
}
