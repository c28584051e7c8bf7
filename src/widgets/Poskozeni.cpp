/*
 * Warns the user about a damaged table and remembers the path of each reported file until the
 * program ends.
 */
#include "Poskozeni.h"

#include <QDir>
#include <QSet>

#include "Dataset.h"
#include "Zpravy.h"

void ohlasPoskozeni(const Dataset& dataset)
{
    static QSet<QString> ohlasene;
    const DataError poskozeni = dataset.damage();
    if (!poskozeni.isError())
        return;
    const QString soubor = QDir(dataset.folder()).filePath(dataset.tableName());
    if (ohlasene.contains(soubor))
        return;
    // Stored before the message is shown, so a call made while it is up returns at once.
    ohlasene.insert(soubor);
    Zpravy::obecnaChyba(poskozeni.message +
                        QStringLiteral("\nZáznamy lze prohlížet, ale nic se do tabulky nezapíše. Opravenou kopii "
                                       "vytvoří příkaz „kvdbf repair“, nebo tabulku obnovte ze zálohy."));
}
