#pragma once

#include "Sestava.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace Sestava {

// Sets the device to A4 portrait with 10 mm margins.
void nastavStranku(QPagedPaintDevice* zarizeni);

// How painting a report onto a device ended.
enum class Vysledek
{
    Hotovo,
    Chyba,    // the device refused the pages
    Zastaveno // the user stopped it
};

// Told the number of pages done after each page; returning false stops the
// painting before the next page.
using Prubeh = std::function<bool(int hotovo)>;

// Paints every page onto the device (a printer, a PDF writer), one device
// page each; the device's page layout should be the one nastavStranku() sets.
// Returns false when the device cannot be painted on (no printer, a file that
// cannot be written).
bool vykresli(const Dokument& dokument, QPagedPaintDevice* zarizeni);
// The same, asking prubeh after each page whether to go on. A stopped run
// still ends the device's painting; what the device keeps of it is the
// caller's to discard.
Vysledek vykresli(const Dokument& dokument, QPagedPaintDevice* zarizeni, const Prubeh& prubeh);

// Paints one page onto a painter that stands at the top left corner of the
// printable area, at `pixelyNaMm` device pixels per millimetre.
void vykresliStranku(const Stranka& stranka, QPainter& malir, double pixelyNaMm);

// Writes the report as a PDF file, titled as the print job. Returns false and
// sets *chyba (Czech, naming the file) when the file cannot be written.
// The file appears only whole: it is written aside and put in place at the
// end, so a failed or stopped run leaves an existing file of that name as it
// was and no half file.
bool zapisPdf(const Dokument& dokument, const QString& cesta, QString* chyba = nullptr);
// The same with prubeh asked after each page; Zastaveno writes nothing.
Vysledek zapisPdf(const Dokument& dokument, const QString& cesta, const Prubeh& prubeh, QString* chyba = nullptr);

} // namespace Sestava
