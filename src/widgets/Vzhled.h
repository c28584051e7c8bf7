#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QApplication;
class QLabel;
class QLineEdit;
class QWidget;

// The program's look: colours, fonts, the icon theme and the title strip
// shared by the pages and dialogs.
namespace Vzhled {

inline const QColor kNavy{0, 0, 128};
inline const QColor kSudyRadek{230, 230, 255}; // every second grid row
inline const QColor kPanel{238, 241, 248};     // side column and bars
inline const QColor kTitulekSkupiny{52, 74, 140};

inline const QString kProgram = QStringLiteral("Kvelbor 2004");
inline const QString kVyrobce = QStringLiteral("Orvanta");

// Style, palette, font and icon theme for the whole application.
void nastav(QApplication& app);

// An icon of the theme by its name, or one a module drew for a name the theme lacks.
QIcon ikona(const char* jmeno);
// A module's own drawn icon under a name of its choice; drawn on first use.
void pridejIkonu(const char* jmeno, QIcon (*kresba)());

// A password field that shows "*" for every typed character.
QLineEdit* poleHesla(QWidget* parent);

// Title strip of a page or dialog: the name in large navy type, the program
// and maker at the right, a gradient line below.
QWidget* titulek(const QString& nazev, QWidget* parent);

// The nearest-birthday panel of the home page and the Family page: four
// captions with the value labels beside them, written into hodnoty.
QWidget* ramecNarozenin(QWidget* parent, QLabel* hodnoty[4], bool tucnyNadpis);

} // namespace Vzhled
