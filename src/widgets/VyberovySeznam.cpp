#include "VyberovySeznam.h"

#include <QComboBox>
#include <QStringListModel>

namespace VyberovySeznam {

QComboBox* novy(QWidget* rodic)
{
    auto* c = new QComboBox(rodic);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    // Sized by a width of its own, not by measuring every item: a list of a
    // hundred thousand amounts would be shaped letter by letter on first show.
    // An item wider than the box ends in "…" in the drop-down list.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(16);
    return c;
}

void nabidni(QComboBox* seznam, const QStringList& polozky)
{
    // A list model takes a hundred thousand amounts at once; the combo box's
    // own item model would build an item object for each of them.
    auto* model = qobject_cast<QStringListModel*>(seznam->model());
    if (!model) {
        model = new QStringListModel(seznam);
        seznam->setModel(model);
    }
    model->setStringList(polozky);
    seznam->setCurrentIndex(-1);
    seznam->setEditText(QString());
}

} // namespace VyberovySeznam
