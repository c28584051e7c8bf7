#pragma once

#include "ClenDialog.h"

// Adding a household member, from the Family page or the home page.
class TRodinaNDialog : public ClenDialog
{
    Q_OBJECT
public:
    explicit TRodinaNDialog(QWidget* parent = nullptr);

    // Starts a new record in rodina (the page's R or the home page's Table4)
    // and shows the empty form. A table error is shown and nothing opens.
    void otevri(Dataset* rodina, Rodina::Puvod puvod) override;

protected:
    void proved() override;
    void hideEvent(QHideEvent* event) override;
};
