#pragma once

#include "ZaznamDialog.h"

class QLineEdit;
class QPushButton;

// Deleting a meter reading: its date, kind and meter state, read-only, and
// the question before anything is deleted. Deleting spreads no price.
class TEnergieODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TEnergieODialog(QWidget* parent = nullptr);
    void otevri(Dataset* e, Puvod puvod) override;

    QPushButton* odstranit() const { return m_odstranit; }
    QLineEdit* datum() const { return m_datum; }
    QLineEdit* druh() const { return m_druh; }
    QLineEdit* spotreba() const { return m_spotreba; }

    static inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    QLineEdit* m_datum;
    QLineEdit* m_druh;
    QLineEdit* m_spotreba;
    QPushButton* m_odstranit;
    Dataset* m_e = nullptr;
};
