#pragma once

#include "KvDialog.h"

class QLabel;

// "Průměrná spotřeba": the average consumption over the whole logbook, as
// of today, computed when the command is chosen.
class TAutaPSDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaPSDialog(QWidget* parent = nullptr);
    // Computes for the car; false (the error shown) on a table error.
    bool spocitej(const QString& spz);
    QString spotreba() const;
    QString den() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_den;
    QLabel* m_spotreba;
};
