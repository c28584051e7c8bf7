#pragma once

#include "RodinaLogika.h"
#include "ZaznamDialog.h"

class ClenFormular;
class Dataset;
class QPushButton;

// What the add and edit dialogs of the family have in common: the member's
// fields under the "Rodina" title, the action button enabled exactly while
// "Jméno" and "Datum narození" hold text (Enter presses it then), "Zpět"
// and Esc close without saving.
class ClenDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    ClenFormular* formular() const { return m_formular; }
    QPushButton* akce() const { return m_akce; }
    QPushButton* zpet() const { return m_zpet; }
    Dataset* dataset() const { return m_dataset; }
    Rodina::Puvod puvod() const { return m_puvod; }

protected:
    ClenDialog(const QString& titulek, const QString& akce, QWidget* parent);
    // Binds the dialog to the dataset it posts to and shows it.
    void zobraz(Dataset* dataset, Rodina::Puvod puvod);
    // Checks and stores the member typed in. A refusal or a table error is
    // shown and the dialog keeps its values; true once stored.
    bool uloz();
    virtual void proved() = 0;

private:
    void aktualizuj();

    ClenFormular* m_formular;
    QPushButton* m_akce;
    QPushButton* m_zpet;
    Dataset* m_dataset = nullptr;
    Rodina::Puvod m_puvod = Rodina::Puvod::Stranka;
};
