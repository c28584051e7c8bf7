#pragma once

#include "KvDialog.h"
#include "Metriky.h"
#include "Obdobi.h"
#include "Vystup.h"

#include <optional>

// The account report "Seznam finančních operací", made once when first used and
// never shown itself: it reads the account's movements, lays the pages out
// and hands them to the preview or the printer.
class TUctyT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyT1Dialog(QWidget* parent = nullptr);

    // Reads the movement table `tabulka` of the data folder for the period
    // and runs the report over `nad`. False and *error when it cannot be read.
    bool spust(const QString& slozkaDat, const QString& tabulka, const QString& cislo, const QString& banka,
               const Kriterium::Obdobi& obdobi, Sestava::Druh druh, QWidget* nad, DataError* error);

private:
    std::optional<Sestava::Metriky> m_metriky; // measured at the first run
};
