#pragma once

#include <QDate>
#include <QLineEdit>
#include <QStringList>

class QCalendarWidget;
class QFrame;

// The date field of the whole program: typed as d.M.yyyy (digits and dots
// only), may stay empty, and has a drop-down calendar in Czech with a button
// for today. Callers test "not empty" with jePrazdne() and read the date
// with datum(), which is invalid for text that is no date.
class DatumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DatumEdit(QWidget* parent = nullptr);

    QDate datum() const;
    void setDatum(const QDate& datum); // an invalid date empties the field
    bool jePrazdne() const;

    static QStringList nazvyDnu();    // "po" ... "ne"
    static QStringList nazvyMesicu(); // "leden" ... "prosinec"

    void otevriKalendar();
    QCalendarWidget* kalendar() const { return m_kalendar; }

Q_SIGNALS:
    void datumZvoleno(const QDate& datum);

private:
    void vyberDatum(const QDate& datum);

    QFrame* m_popup = nullptr;
    QCalendarWidget* m_kalendar = nullptr;
};
