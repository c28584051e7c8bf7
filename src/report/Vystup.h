#pragma once

#include "Malir.h"
#include "Sestava.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace Sestava {

// What the page command asked for: the preview window or printing.
enum class Druh
{
    Nahled,
    Tisk
};

QString text(Druh druh); // "Náhled", "Tisk"
std::optional<Druh> druhPrikazu(const QString& prikaz);

// The last step of every report: "Náhled" shows the preview window
// (NahledSestavy: it pages, prints and saves a PDF), "Tisk" shows the
// system's print dialog and prints. Both are modal over `nad`, which keeps
// the main window disabled while they stand. A printer that refuses the
// pages is reported through Zpravy.
void vystup(const Dokument& dokument, Druh druh, QWidget* nad);

// Prepares a printer for the report: the job's title, A4 portrait, 10 mm margins.
void pripravTiskarnu(QPrinter& tiskarna, const Dokument& dokument);

// Prints the pages the print dialog chose onto a printer it accepted, with a
// progress window over nad whose "Zastavit" (or Esc) stops before the next
// page. A failure or a stop is reported through Zpravy; a stopped print into
// a file leaves no file behind.
Vysledek tiskniSPrubehem(const Dokument& dokument, QPrinter& tiskarna, QWidget* nad);
// Saves the report as a PDF file the same way; a stopped save writes nothing.
Vysledek ulozPdfSPrubehem(const Dokument& dokument, const QString& cesta, QWidget* nad);

// Tests take the laid-out report here instead of a preview or a printer; an
// empty function restores the real output.
using Vystupce = std::function<void(const Dokument& dokument, Druh druh)>;
void nastavVystupce(Vystupce vystupce);

} // namespace Sestava
