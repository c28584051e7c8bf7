#pragma once

#include "RodinaLogika.h"
#include "ZaznamDialog.h"

class ClenFormular;
class Dataset;
class QPushButton;

// Deleting the current household member after a question, from the Family
// page or the home page.
class TRodinaODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    static inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");

    explicit TRodinaODialog(QWidget* parent = nullptr);

    // Shows the values of rodina's current record.
    void otevri(Dataset* rodina, Rodina::Puvod puvod) override;
    ClenFormular* formular() const { return m_formular; }
    QPushButton* odstranit() const { return m_odstranit; }
    QPushButton* zpet() const { return m_zpet; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void odstran();

    ClenFormular* m_formular;
    QPushButton* m_odstranit;
    QPushButton* m_zpet;
    Dataset* m_dataset = nullptr;
    Rodina::Puvod m_puvod = Rodina::Puvod::Stranka;
};
