/*
 * Loads the dataset's current record into the form, stores the edited values, then recalculates
 * the nearest birthday and announces the change before closing.
 */
#include "TRodinaEDialog.h"

#include "ClenFormular.h"
#include "Dataset.h"
#include "Zpravy.h"

TRodinaEDialog::TRodinaEDialog(QWidget* parent)
    : ClenDialog(QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TRodinaEDialog"));
}

void TRodinaEDialog::otevri(Dataset* rodina, Rodina::Puvod puvod)
{
    DataError chyba;
    if (!rodina->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // Drops a sex entry the previous record may have added to the list; setClen() alone would keep
    // it.
    formular()->vymaz();
    formular()->setClen(Rodina::nactiClena(*rodina));
    zobraz(rodina, puvod);
}

void TRodinaEDialog::proved()
{
    if (!uloz())
        return;
    DataError chyba;
    if (!Rodina::prepocitejNarozeniny(dataset()->folder(), &chyba))
        Zpravy::obecnaChyba(chyba.message); // the member is stored all the same
    Q_EMIT zmeneno();
    accept();
}
