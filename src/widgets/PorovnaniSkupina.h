#pragma once

#include "Porovnani.h"

#include <QGroupBox>

class QComboBox;
class QRadioButton;

// The amount criterion's group of the filter dialogs: a caption, ">", "="
// and "<", the editable amount list (digits, "," and "-" only) and "Kč".
// The owner's tick box enables it and says whether the criterion applies;
// the owner fills the list.
class PorovnaniSkupina : public QGroupBox
{
    Q_OBJECT
public:
    explicit PorovnaniSkupina(const QString& popisek, QWidget* parent = nullptr);

    // The choice the controls show; vybrano stays false for the owner to set.
    Kriterium::Porovnani porovnani() const;
    Kriterium::Porovnani::Operator op() const;

    QRadioButton* vetsi() const { return m_vetsi; }
    QRadioButton* rovno() const { return m_rovno; }
    QRadioButton* mensi() const { return m_mensi; }
    QComboBox* castka() const { return m_castka; }

Q_SIGNALS:
    void zmeneno(); // any control changed

private:
    QRadioButton* m_vetsi;
    QRadioButton* m_rovno;
    QRadioButton* m_mensi;
    QComboBox* m_castka;
};
