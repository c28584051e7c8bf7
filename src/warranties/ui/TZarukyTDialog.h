#pragma once

#include "TiskDialog.h"
#include "ZarukySestava.h"

class QCheckBox;

// Print options of the warranty list ("Tisk / náhled", title "Záruky"):
// which items print besides the description. The main button runs
// TZarukyT1Dialog as a preview or a print, as the page command said.
class TZarukyTDialog : public TiskDialog
{
    Q_OBJECT
public:
    explicit TZarukyTDialog(QWidget* parent = nullptr);

    Zaruky::VolbySestavy volby() const; // what the boxes say right now
    // "Název spotřebiče", "Datum pořízení", "Datum záruky", "Pořizovací cena",
    // "Místo uložení ZL", "Záruční opravy", in that order.
    QList<QCheckBox*> zaskrtavatka() const;

protected:
    bool lzeSpustit() const override { return true; }
    bool spust() override;
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_nazev;
    QCheckBox* m_datum;
    QCheckBox* m_zaruka;
    QCheckBox* m_cena;
    QCheckBox* m_ulozeni;
    QCheckBox* m_opravy;
};
