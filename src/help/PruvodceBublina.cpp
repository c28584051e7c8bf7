/*
 * Lays out the guide balloon and passes what the user does on as signals. It runs no search and
 * picks no text itself: the keyword, the clicked row or the request for tips goes out, and the
 * answer comes back through nastavPopis() and nastavSeznam(). Both also fill the balloon at the
 * end of construction, once the widgets they use exist.
 */
#include "PruvodceBublina.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Pruvodce.h"

PruvodceBublina::PruvodceBublina(QWidget* parent) : BublinaOkno(parent)
{
    setObjectName(QStringLiteral("PruvodceBublina"));
    setWindowTitle(Pruvodce::kTitulek);
    auto* titulek = new QLabel(Pruvodce::kTitulek, this);
    QFont tucne = titulek->font();
    tucne.setBold(true);
    tucne.setPointSizeF(tucne.pointSizeF() * 1.2);
    titulek->setFont(tucne);
    m_popis = new QLabel(this);
    m_popis->setObjectName(QStringLiteral("popis"));
    m_popis->setTextFormat(Qt::PlainText);
    m_popis->setWordWrap(true);
    m_popis->setFixedWidth(kSirka);
    m_temata = new QListWidget(this);
    m_temata->setObjectName(QStringLiteral("temata"));
    m_temata->setFixedWidth(kSirka);
    m_temata->setFrameShape(QFrame::NoFrame);
    m_temata->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"
                                           "QListWidget::item { color: navy; }"));
    m_temata->viewport()->setCursor(Qt::PointingHandCursor);
    m_pozadavek = new QLineEdit(Pruvodce::kPozadavek, this);
    m_pozadavek->setObjectName(QStringLiteral("pozadavek"));
    m_pozadavek->setFixedWidth(kSirka);

    auto* svisle = new QVBoxLayout(this);
    svisle->setSpacing(6);
    svisle->addWidget(titulek);
    svisle->addWidget(m_popis);
    svisle->addWidget(m_temata);
    svisle->addWidget(m_pozadavek);
    auto* radek = new QHBoxLayout;
    radek->addStretch(1);
    // The order fixes the indexes used below: 0 hides, 1 shows tips, 2 searches. A new button in
    // between would shift the connections and the default button.
    for (const QString& popisek : {QStringLiteral("Zavřít"), QStringLiteral("Tipy"), QStringLiteral("Vyhledat")}) {
        auto* b = new QPushButton(popisek, this);
        b->setObjectName(popisek);
        b->setAutoDefault(false);
        radek->addWidget(b);
        m_tlacitka.append(b);
    }
    svisle->addLayout(radek);
    // Enter in the keyword box searches.
    m_tlacitka[2]->setDefault(true);

    // Hiding keeps the balloon's text, list and keyword for the next showing.
    connect(m_tlacitka[0], &QPushButton::clicked, this, &QWidget::hide);
    connect(m_tlacitka[1], &QPushButton::clicked, this, &PruvodceBublina::tipy);
    connect(m_tlacitka[2], &QPushButton::clicked, this, [this]() { Q_EMIT hledat(m_pozadavek->text()); });
    // The row number is sent, not the text, because the lists spell the same topic differently.
    connect(m_temata, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* polozka) { Q_EMIT tema(m_temata->row(polozka)); });
    // textEdited comes only from the user's typing, not from text set by the program.
    connect(m_pozadavek, &QLineEdit::textEdited, this, &PruvodceBublina::psani);

    nastavPopis(Pruvodce::kPopis);
    nastavSeznam(Pruvodce::temata());
}

void PruvodceBublina::nastavPopis(const QString& popis)
{
    QString text = popis;
    // The guide's texts separate lines with a carriage return, while the label breaks at a line
    // feed; popis() turns them back, so callers get the form they gave.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_popis->setText(text);
    if (isVisible())
        umisti();
}

void PruvodceBublina::nastavSeznam(const QStringList& temata)
{
    m_temata->clear();
    m_temata->addItems(temata);
    // A short list after a search takes only its own rows; the full one scrolls.
    const int radky = m_temata->count() * qMax(1, m_temata->sizeHintForRow(0)) + 2 * m_temata->frameWidth() + 4;
    // Two rows of 18 pixels without a frame need 2 * 18 + 4 = 40. An empty list has no row height
    // (-1), which the qMax above raises to 1.
    m_temata->setFixedHeight(qMin(kVyskaSeznamu, radky));
    if (isVisible())
        umisti();
}

QString PruvodceBublina::popis() const
{
    QString text = m_popis->text();
    return text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

QStringList PruvodceBublina::seznam() const
{
    QStringList temata;
    for (int i = 0; i < m_temata->count(); ++i)
        temata << m_temata->item(i)->text();
    return temata;
}

// Looks a button up by its exact caption; null when none matches.
QPushButton* PruvodceBublina::tlacitko(const QString& popisek) const
{
    for (QPushButton* b : m_tlacitka) {
        if (b->text() == popisek)
            return b;
    }
    return nullptr;
}

void PruvodceBublina::showEvent(QShowEvent* event)
{
    BublinaOkno::showEvent(event);
    // Typing replaces the invitation in the box.
    m_pozadavek->setFocus();
    // Selected after each showing, so the first key typed also replaces a keyword left from
    // before.
    m_pozadavek->selectAll();
}
