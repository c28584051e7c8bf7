/*
 * A line edit for dates whose text is the only stored value: datum() parses it on each call and
 * setDatum() writes it back in the short form. Typing is limited by a key filter and normalised
 * when the field is left. The drop-down calendar is built on first use, starts from the date in
 * the field, and returns its choice through vyberDatum(), which also announces it by datumZvoleno.
 */
#include "DatumEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "KlavesovyFiltr.h"
#include "Pomocne.h"

DatumEdit::DatumEdit(QWidget* parent) : QLineEdit(parent)
{
    // Ten characters fit the longest form, such as 31.12.2024.
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("d.m.rrrr"));
    KlavesovyFiltr::povol(this, QStringLiteral("0123456789."));
    QAction* rozbal = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar")), QLineEdit::TrailingPosition);
    rozbal->setToolTip(QStringLiteral("Kalendář"));
    connect(rozbal, &QAction::triggered, this, &DatumEdit::otevriKalendar);
    // A two-digit year shows as the year it was read as once the field is left.
    connect(this, &QLineEdit::editingFinished, this, [this]() {
        const QDate d = datum();
        // Text that is no date stays as typed, so the user can correct it. setText() does not emit
        // editingFinished, so the rewrite cannot call this lambda again.
        if (d.isValid() && text().trimmed() != kratkeDatum(d))
            setDatum(d);
    });
}

QStringList DatumEdit::nazvyDnu()
{
    return {QStringLiteral("po"), QStringLiteral("út"), QStringLiteral("st"), QStringLiteral("čt"),
            QStringLiteral("pá"), QStringLiteral("so"), QStringLiteral("ne")};
}

QStringList DatumEdit::nazvyMesicu()
{
    return {QStringLiteral("leden"),  QStringLiteral("únor"),   QStringLiteral("březen"),   QStringLiteral("duben"),
            QStringLiteral("květen"), QStringLiteral("červen"), QStringLiteral("červenec"), QStringLiteral("srpen"),
            QStringLiteral("září"),   QStringLiteral("říjen"),  QStringLiteral("listopad"), QStringLiteral("prosinec")};
}

QDate DatumEdit::datum() const
{
    return ctiDatum(text().trimmed());
}

void DatumEdit::setDatum(const QDate& datum)
{
    setText(kratkeDatum(datum));
}

bool DatumEdit::jePrazdne() const
{
    // Spaces alone count as empty. Text such as "abc" is not empty although datum() is invalid, so
    // a caller needs both tests to tell a missing date from a wrong one.
    return text().trimmed().isEmpty();
}

namespace {

// The calendar takes its names from the locale; the header row and the month
// button are set from our own lists so they never depend on locale data.
class CeskyKalendar : public QCalendarWidget
{
public:
    explicit CeskyKalendar(QWidget* parent) : QCalendarWidget(parent)
    {
        setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        setFirstDayOfWeek(Qt::Monday);
        setGridVisible(false);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
        // The button is found by the object name Qt gives it inside QCalendarWidget. If the lookup
        // fails, the block is skipped and the month names stay those of the locale.
        if (auto* mesic = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
            const QStringList mesice = DatumEdit::nazvyMesicu();
            // monthShown() counts from 1 and the list from 0, so March, 3, takes element 2,
            // "březen".
            auto popis = [this, mesic, mesice]() { mesic->setText(mesice.value(monthShown() - 1)); };
            connect(this, &QCalendarWidget::currentPageChanged, mesic, popis);
            // The signal comes only with a later page change, so the month shown at the start is
            // captioned here.
            popis();
            if (QMenu* nabidka = mesic->menu()) {
                const QList<QAction*> akce = nabidka->actions();
                for (int i = 0; i < akce.size() && i < 12; ++i)
                    akce[i]->setText(mesice[i]);
            }
        }
    }
};

} // namespace

void DatumEdit::otevriKalendar()
{
    // The popup is created once and kept. It is a child of the field, which deletes it, and
    // kalendar() returns null until this has run.
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::StyledPanel);
        auto* vrstva = new QVBoxLayout(m_popup);
        vrstva->setContentsMargins(4, 4, 4, 4);
        m_kalendar = new CeskyKalendar(m_popup);
        vrstva->addWidget(m_kalendar);
        auto* dnes = new QPushButton(QStringLiteral("Dnes"), m_popup);
        vrstva->addWidget(dnes);
        connect(m_kalendar, &QCalendarWidget::clicked, this, &DatumEdit::vyberDatum);
        connect(m_kalendar, &QCalendarWidget::activated, this, &DatumEdit::vyberDatum);
        connect(dnes, &QPushButton::clicked, this, [this]() { vyberDatum(Hodiny::dnes()); });
    }
    const QDate d = datum();
    // Selecting a date from code emits neither clicked nor activated, so opening the calendar
    // leaves the field's text alone.
    m_kalendar->setSelectedDate(d.isValid() ? d : Hodiny::dnes());
    m_popup->adjustSize();
    QPoint kde = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect plocha = s->availableGeometry();
        // Opens upwards when there is no room below. With the field's top at 1000, a height of 24,
        // a popup of 220 and a screen bottom at 1079, 1024 + 220 passes the bottom, so the popup
        // goes to 780.
        if (kde.y() + m_popup->height() > plocha.bottom())
            kde.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        kde.setX(qBound(plocha.left(), kde.x(), plocha.right() - m_popup->width()));
    }
    m_popup->move(kde);
    m_popup->show();
}

void DatumEdit::vyberDatum(const QDate& datum)
{
    setDatum(datum);
    if (m_popup)
        m_popup->hide();
    // Emitted last, so a receiver already reads the new date from datum() and finds the popup
    // hidden. Typing and setDatum() do not emit it.
    Q_EMIT datumZvoleno(datum);
}
