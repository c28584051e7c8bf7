#pragma once

#include "ClenDialog.h"

// Editing the current household member.
class TRodinaEDialog : public ClenDialog
{
    Q_OBJECT
public:
    explicit TRodinaEDialog(QWidget* parent = nullptr);

    // Puts rodina's current record into editing and shows its values. A
    // table error is shown and nothing opens.
    void otevri(Dataset* rodina, Rodina::Puvod puvod) override;

protected:
    void proved() override;
};
