#pragma once

#include "Dataset.h"
#include "KvDialog.h"
#include "Sluzby.h"

#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The person picker of the person fields in other modules: lists the
// household members through a cursor of its own, whatever the Family page's
// filter is, and hands the chosen name to the dialog that asked.
class TLidiDialog : public KvDialog, public VyberOsoby
{
    Q_OBJECT
public:
    explicit TLidiDialog(QWidget* parent = nullptr);

    void vyber(QWidget* volajici, Vlozit vlozit) override;

    QListWidget* seznam() const { return m_seznam; }
    QPushButton* vlozit() const { return m_vlozit; }
    QPushButton* zpet() const { return m_zpet; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void zvolen(QListWidgetItem* polozka);
    void vloz();

    Dataset m_rodina;
    Vlozit m_prijemce; // the asking dialog's field
    QPointer<QWidget> m_volajici;
    QListWidget* m_seznam;
    QPushButton* m_vlozit;
    QPushButton* m_zpet;
};
