#include "MrizkaZaznamu.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <optional>

#include "DatasetModel.h"
#include "Dataset.h"
#include "DbfTable.h"
#include "Vzhled.h"

namespace {

// Whether a column's field holds dates, from the dataset's layout (the
// per-account and per-car datasets are given their templates' layouts).
bool jeDatum(const Dataset* dataset, const QString& pole)
{
    if (const QList<DbfFieldDef>* p = dataset->rozlozeni()) {
        for (const DbfFieldDef& f : *p)
            if (pole == QLatin1String(f.name))
                return f.type == 'D';
    }
    return false;
}

// The layout of a column's field, from the open table or else from the
// catalogue; nothing for a field neither knows.
std::optional<DbfFieldDef> definice(const Dataset* dataset, const QString& pole)
{
    if (dataset->isOpen()) {
        const DbfTable* t = dataset->table();
        const int i = t->fieldIndex(pole.toLatin1());
        if (i >= 0) {
            const DbfField& f = t->fields()[i];
            return DbfFieldDef{nullptr, f.type, f.length, f.decimals};
        }
    }
    const auto hledej = [&pole](const QList<DbfFieldDef>& seznam) -> std::optional<DbfFieldDef> {
        for (const DbfFieldDef& f : seznam)
            if (pole == QLatin1String(f.name))
                return f;
        return std::nullopt;
    };
    if (const QList<DbfFieldDef>* p = dataset->rozlozeni())
        return hledej(*p);
    return std::nullopt;
}

// The widest text a numeric field of that width can hold: a minus, the
// digits and the decimal comma ("-99999999999,99" for N(15,2)).
QString nejsirsiCislo(int delka, int desetinna)
{
    if (delka <= 0)
        return QString();
    if (desetinna <= 0)
        return QStringLiteral("-") + QString(delka - 1, QLatin1Char('9'));
    const int cele = qMax(0, delka - desetinna - 2);
    return QStringLiteral("-") + QString(cele, QLatin1Char('9')) + QLatin1Char(',') +
           QString(desetinna, QLatin1Char('9'));
}

class KresleniRadku : public QStyledItemDelegate
{
public:
    explicit KresleniRadku(MrizkaZaznamu* mrizka) : QStyledItemDelegate(mrizka), m_mrizka(mrizka) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const bool aktualni = index.row() == m_mrizka->aktualniRadek();
        if (aktualni)
            tucne(option);
        const QColor text = option->palette.color(QPalette::WindowText);
        option->palette.setColor(QPalette::Text, text);
        if (m_mrizka->styl() == MrizkaZaznamu::Styl::Modul)
            option->backgroundBrush = index.row() % 2 == 1 ? QBrush(Vzhled::kSudyRadek) : QBrush(Qt::white);
        else if (aktualni)
            option->backgroundBrush = option->palette.color(QPalette::Button);
    }

private:
    // The current row in bold, in no more width than its normal text takes:
    // bold letters are wider, so they move closer by the difference and a
    // text that fits its column on the other rows fits on this one too.
    static void tucne(QStyleOptionViewItem* option)
    {
        const QFont normalni = option->font;
        option->font.setBold(true);
        if (!option->text.isEmpty()) {
            const qreal navic = QFontMetricsF(option->font).horizontalAdvance(option->text) -
                                QFontMetricsF(normalni).horizontalAdvance(option->text);
            if (navic > 0)
                option->font.setLetterSpacing(QFont::AbsoluteSpacing, -navic / option->text.size());
        }
        option->fontMetrics = QFontMetrics(option->font);
    }

    MrizkaZaznamu* m_mrizka;
};

} // namespace

MrizkaZaznamu::MrizkaZaznamu(Dataset* dataset, const QList<Sloupec>& sloupce, Styl styl, QWidget* parent)
    : QTableView(parent), m_model(new DatasetModel(dataset, sloupce, this)), m_styl(styl)
{
    setModel(m_model);
    setItemDelegate(new KresleniRadku(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(styl == Styl::Modul);
    setGridStyle(Qt::DotLine);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(styl == Styl::Modul);
    // The spacer columns are narrow; the style's minimum would widen them.
    horizontalHeader()->setMinimumSectionSize(5);
    if (styl == Styl::Domov) {
        horizontalHeader()->hide();
        // A value wider than the list scrolls sideways instead of being cut or elided.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            spocitejPotrebu();
            rozmerDomova();
        });
        spocitejPotrebu();
        rozmerDomova();
    } else {
        // A date is shown whole even on the bold current row, whatever the font.
        QFont tucne = font();
        tucne.setBold(true);
        const int sirkaData = QFontMetrics(tucne).horizontalAdvance(QStringLiteral("00.00.0000")) + 12;
        for (int i = 0; i < sloupce.size(); ++i) {
            if (sloupce[i].pole.isEmpty())
                setColumnWidth(i, 5);
            else if (sloupce[i].sirka > 0 && !jeDatum(dataset, sloupce[i].pole))
                setColumnWidth(i, sloupce[i].sirka);
            else if (sloupce[i].sirka > 0)
                setColumnWidth(i, qMax(sloupce[i].sirka, sirkaData));
        }
    }
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (m_sledujeDataset || !current.isValid())
            return;
        if (m_model->dataset()->moveTo(current.row())) {
            m_aktualni = current.row();
            viewport()->update();
            Q_EMIT presunuto();
        }
    });
}

bool MrizkaZaznamu::viewportEvent(QEvent* event)
{
    // The viewport also narrows when the vertical scroll bar appears.
    if (event->type() == QEvent::Resize && m_styl == Styl::Domov) {
        rozmerDomova();
        // The current record stays whole in sight when the list's height settles.
        if (m_aktualni >= 0 && m_aktualni < m_model->rowCount())
            QTimer::singleShot(0, this, [this] {
                if (m_aktualni >= 0 && m_aktualni < m_model->rowCount())
                    scrollTo(m_model->index(m_aktualni, 0));
            });
    }
    // A table copied over by hand is noticed before its rows are read; it is
    // read anew right after this paint.
    if (event->type() == QEvent::Paint && m_model->zmenenaZvenku())
        QTimer::singleShot(0, this, [this] {
            m_model->znovuOtevri();
            Q_EMIT znovuNacteno();
        });
    return QTableView::viewportEvent(event);
}

void MrizkaZaznamu::spocitejPotrebu()
{
    // The delegate keeps a margin on either side of the text, and the bold
    // current row takes no more width than the normal one (KresleniRadku).
    const int okraj = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    const QFontMetrics fm(font());
    const QList<Sloupec>& sloupce = m_model->sloupce();
    const Dataset* d = m_model->dataset();
    m_potreba.clear();
    for (int i = 0; i < sloupce.size(); ++i) {
        if (sloupce[i].pole.isEmpty()) {
            m_potreba.append(5);
            continue;
        }
        // Numbers and dates: the widest value the field can hold, so no
        // amount ever needs more room than the list gives it.
        int sirka = 0;
        const std::optional<DbfFieldDef> f = definice(d, sloupce[i].pole);
        if (f && f->type == 'D')
            sirka = fm.horizontalAdvance(QStringLiteral("00.00.0000"));
        else if (f && (f->type == 'N' || f->type == 'F'))
            sirka = fm.horizontalAdvance(nejsirsiCislo(f->length, f->decimals));
        else
            sirka = qMax(0, sloupce[i].sirka - okraj);
        // Text: the widest value it holds now.
        if (!f || (f->type != 'D' && f->type != 'N' && f->type != 'F')) {
            for (int r = 0; r < m_model->rowCount(); ++r)
                sirka = qMax(sirka, fm.horizontalAdvance(m_model->data(m_model->index(r, i)).toString()));
        }
        m_potreba.append(sirka + okraj);
    }
}

void MrizkaZaznamu::rozmerDomova()
{
    // A hidden header does not stretch its last section: the last column
    // takes the room left, and never less than its values need.
    const int posledni = int(m_potreba.size()) - 1;
    if (posledni < 0)
        return;
    int ostatni = 0;
    for (int i = 0; i < posledni; ++i) {
        setColumnWidth(i, m_potreba[i]);
        ostatni += m_potreba[i];
    }
    setColumnWidth(posledni, qMax(viewport()->width() - ostatni, m_potreba[posledni]));
}

void MrizkaZaznamu::obnov(bool vzdy)
{
    m_sledujeDataset = true;
    const bool znovu = m_model->obnov(vzdy);
    const Dataset* d = m_model->dataset();
    // Only a real change moves the view, so a user scrolling the grid is left alone.
    if (znovu || (d->isOpen() ? d->position() : -1) != m_aktualni)
        ukazAktualni();
    m_sledujeDataset = false;
}

void MrizkaZaznamu::ukazAktualni()
{
    const Dataset* d = m_model->dataset();
    const int pozice = d->isOpen() ? d->position() : -1;
    m_aktualni = pozice;
    if (pozice >= 0 && pozice < m_model->rowCount()) {
        const QModelIndex i = m_model->index(pozice, 0);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(i);
    } else {
        selectionModel()->clear();
    }
    viewport()->update();
}

void MrizkaZaznamu::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT dvojklik();
}
