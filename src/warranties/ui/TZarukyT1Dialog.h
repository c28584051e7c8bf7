#pragma once

#include "KvDialog.h"
#include "Metriky.h"
#include "Vystup.h"

#include <optional>
#include "ZarukySestava.h"

// The warranty report "Abecední seznam spotřebičů", made once when first used
// and never shown itself: it reads the warranties, lays the pages out and
// hands them to the preview or the printer.
class TZarukyT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyT1Dialog(QWidget* parent = nullptr);

    // Reads zaruky.dbf of the data folder and runs the report with the
    // chosen items over `nad`. False and *error when the table cannot be read.
    bool spust(const QString& slozkaDat, const Zaruky::VolbySestavy& volby, Sestava::Druh druh, QWidget* nad,
               DataError* error);

private:
    // Measured at the first run, not at start-up, then kept for every run.
    std::optional<Sestava::Metriky> m_metriky;
};
