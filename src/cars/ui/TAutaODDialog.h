#pragma once

#include "ZaznamDialog.h"

class QLabel;
class QPushButton;

// Removing a car ("Odstranění záznamu") from the home page: the register
// record and, unless another record names the same plate, its logbook.
class TAutaODDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TAutaODDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;

    QString spz() const;
    QPushButton* akce() const { return m_akce; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    QLabel* m_spz;
    QLabel* m_nazev;
    QPushButton* m_akce;
    Dataset* m_auta = nullptr;
};
