#pragma once

#include "Sestava.h"

class QPagedPaintDevice;
class QPainter;

namespace Sestava {

// Sets the device to A4 portrait with 10 mm margins.
void nastavStranku(QPagedPaintDevice* zarizeni);

// Paints every page onto the device (a printer, a PDF writer), one device
// page each; the device's page layout should be the one nastavStranku() sets.
// Returns false when the device cannot be painted on (no printer, a file that
// cannot be written).
bool vykresli(const Dokument& dokument, QPagedPaintDevice* zarizeni);

// Paints one page onto a painter that stands at the top left corner of the
// printable area, at `pixelyNaMm` device pixels per millimetre.
void vykresliStranku(const Stranka& stranka, QPainter& malir, double pixelyNaMm);

// Writes the report as a PDF file, titled as the print job. Returns false and
// sets *chyba (Czech, naming the file) when the file cannot be written.
bool zapisPdf(const Dokument& dokument, const QString& cesta, QString* chyba = nullptr);

} // namespace Sestava
