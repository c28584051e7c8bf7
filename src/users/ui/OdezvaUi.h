#pragma once

#include "Odezva.h"

#include <QHash>

class QWidget;

// Carries out what a user rule decided: shows its message through the
// assistant (or its error in the general error box), clears the named
// fields and focuses one. Returns true when a question was answered "&Ano".
bool provedOdezvu(const Odezva& odezva, const QHash<Pole, QWidget*>& pole);
