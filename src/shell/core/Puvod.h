#pragma once

#include "Filter.h"

#include <QStringList>

// Where a record dialog was opened from: its module's page or the home page.
// It decides which dataset the dialog works on (the page's grid or a home
// table) and where that dataset is left afterwards.
enum class Puvod
{
    Stranka,
    Domov
};

// A page's filter together with the lines that describe it under
// "Použitý výběr", one per criterion of the page.
struct Vyber
{
    Filter filtr;
    QStringList popis;
};
