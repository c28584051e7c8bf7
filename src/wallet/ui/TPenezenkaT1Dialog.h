#pragma once

#include "KvDialog.h"
#include "Metriky.h"
#include "Obdobi.h"
#include "Vystup.h"

#include <optional>

// The wallet report "Seznam finančních operací", made once when first used and
// never shown itself: it reads the wallet, lays the pages out and hands them
// to the preview or the printer.
class TPenezenkaT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaT1Dialog(QWidget* parent = nullptr);

    // Reads Penezenka.dbf of the data folder for the period and runs the
    // report over `nad`. False and *error when the table cannot be read.
    bool spust(const QString& slozkaDat, const Kriterium::Obdobi& obdobi, Sestava::Druh druh, QWidget* nad,
               DataError* error);

private:
    // Measured at the first run, not at start-up, then kept for every run.
    std::optional<Sestava::Metriky> m_metriky;
};
