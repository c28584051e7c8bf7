#pragma once

#include <QGroupBox>

class QComboBox;

// The text criterion's group of the filter dialogs: "Text" and an editable
// list of up to 50 characters. The owner's tick box enables it; the owner
// fills the list.
class TextSkupina : public QGroupBox
{
    Q_OBJECT
public:
    explicit TextSkupina(QWidget* parent = nullptr);

    QComboBox* seznam() const { return m_seznam; }
    QString text() const; // as typed or chosen

Q_SIGNALS:
    void zmeneno(); // the text changed

private:
    QComboBox* m_seznam;
};
