#pragma once

#include "Sluzby.h"
#include "ZaznamDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Deleting a logbook entry ("Odstranění záznamu"): the entry's values read
// only, the links, and a question before anything is deleted.
class TAutaODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TAutaODialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;

    QCheckBox* penezenka() const { return m_penezenka; }
    QCheckBox* ucet() const { return m_ucet; }
    QComboBox* cisloUctu() const { return m_cisloUctu; }
    QPushButton* akce() const { return m_akce; }
    QString hodnota(const QString& pole) const; // the text shown for a field

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void potvrd();

    QList<QPair<QString, QLabel*>> m_hodnoty;
    QCheckBox* m_penezenka;
    QCheckBox* m_ucet;
    QComboBox* m_cisloUctu;
    QPushButton* m_akce;
    Dataset* m_a = nullptr;
};
