#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// The editable lists of the filter dialogs' criteria: a value is typed or
// chosen from the values the table holds.
namespace VyberovySeznam {

// An editable list that neither adds typed text to its items nor completes it.
QComboBox* novy(QWidget* rodic);

// Offers polozky with nothing chosen and the text empty.
void nabidni(QComboBox* seznam, const QStringList& polozky);

} // namespace VyberovySeznam
