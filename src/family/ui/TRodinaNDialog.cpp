/*
 * Adds a household member: otevri appends a new record to the dataset and shows an empty form,
 * proved stores it, and hideEvent does the closing work however the dialog goes away.
 */
#include "TRodinaNDialog.h"

#include <QHideEvent>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Okna.h"
#include "Zpravy.h"

TRodinaNDialog::TRodinaNDialog(QWidget* parent)
    : ClenDialog(QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TRodinaNDialog"));
}

void TRodinaNDialog::otevri(Dataset* rodina, Rodina::Puvod puvod)
{
    DataError chyba;
    // A failed open skips the append, so chyba holds the first error.
    if (!rodina->open(&chyba) || !rodina->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    formular()->vymaz();
    zobraz(rodina, puvod);
}

void TRodinaNDialog::proved()
{
    if (!uloz())
        return;
    DataError chyba;
    // When the recalculation fails, poPridani is skipped; the dialog closes in either case.
    if (!Rodina::prepocitejNarozeniny(dataset()->folder(), &chyba) || !Rodina::poPridani(*dataset(), puvod(), &chyba))
        Zpravy::obecnaChyba(chyba.message); // the member is stored all the same
    Q_EMIT zmeneno();
    accept();
}

void TRodinaNDialog::hideEvent(QHideEvent* event)
{
    ClenDialog::hideEvent(event); // drops a record that was not added
    // Minimising the window also hides it, as a spontaneous event, and must not count as closing.
    // accept() in proved leads here too.
    if (event->spontaneous() || !dataset())
        return;
    DataError chyba;
    if (!Rodina::prepocitejNarozeniny(dataset()->folder(), &chyba))
        Zpravy::obecnaChyba(chyba.message);
    if (puvod() == Rodina::Puvod::Domov) {
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
    }
    Q_EMIT zmeneno();
}
