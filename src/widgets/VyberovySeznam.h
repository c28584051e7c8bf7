#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// Every editable list box of the program: a value is typed or chosen from the
// values the table holds, and what was typed is kept exactly as typed.
namespace VyberovySeznam {

// An editable list that neither adds typed text to its items nor completes it.
// Without a completer Qt matches an item only with the same letter case, so
// "plyn" typed beside "Plyn" stays "plyn".
QComboBox* novy(QWidget* rodic);

// Offers polozky with nothing chosen and the text empty.
void nabidni(QComboBox* seznam, const QStringList& polozky);

} // namespace VyberovySeznam
