#pragma once

#include "TankovaniDialog.h"

// "Roční tankování": fuel bought in one year; "Graf" shows the car's year
// at a glance.
class TAutaSRDialog : public TankovaniDialog
{
    Q_OBJECT
public:
    explicit TAutaSRDialog(QWidget* parent = nullptr);
    void nastavSpz(const QString& spz) { m_spz = spz; } // the car of the charts

private:
    QString m_spz;
};
