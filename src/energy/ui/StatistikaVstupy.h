#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "EnergieLogika.h"
#include "VyberovySeznam.h"

// The year list of the statistics: 2000 to 2050, editable.
inline QComboBox* seznamRoku(QWidget* rodic)
{
    auto* c = VyberovySeznam::novy(rodic);
    for (int r = Energie::kPrvniRok; r <= Energie::kPosledniRok; ++r)
        c->addItem(QString::number(r));
    return c;
}

// Picks the year (or types it when the list has none such).
inline void nastavRok(QComboBox* c, int rok)
{
    const int i = c->findText(QString::number(rok));
    c->setCurrentIndex(i);
    c->setEditText(QString::number(rok));
}
