/*
 * Keeps a register's records and their table files in step. Both operations derive the file name
 * from the record's key through popis.tabulka and touch no file when it gives none. pridej copies
 * the template before it posts the record; odeber deletes the .dbf before the record and the index
 * after it. Look-ups and the sharing test ignore letter case, as the names on disk may differ in
 * it.
 */
#include "RegistrTabulek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Dataset.h"
#include "Katalog.h"
#include "Soubory.h"

namespace RegistrTabulek {

namespace {

// completeBaseName drops the last suffix alone: "a.b.dbf" leads to "a.b.mdx".
QString mdx(const QString& slozka, const QString& tabulka)
{
    return najdiSoubor(slozka, QFileInfo(tabulka).completeBaseName() + QStringLiteral(".mdx"));
}

// Whether a record other than the current one names the same table file.
bool sdilena(Dataset& registr, const Popis& popis, const QString& tabulka, DataError* error)
{
    const DbfTable& t = *registr.table();
    const int pole = t.fieldIndex(popis.klic);
    const int aktualni = registr.currentRow();
    bool jina = false;
    // The scan runs on a second dataset over the same file, which leaves registr's own current
    // record alone.
    Dataset vse(QStringLiteral("registr"), registr.tableName());
    vse.setFolder(registr.folder());
    if (pole < 0 || !vse.open(error))
        return false;
    vse.forEachRow([&](int row) {
        // The callback cannot stop the scan, so after a match the remaining rows are just skipped.
        if (row == aktualni || jina)
            return;
        // A key that gives no file name cannot share one, so its error is dropped.
        const std::optional<QString> jmeno = popis.tabulka(t.text(row, pole), nullptr);
        jina = jmeno && jmeno->compare(tabulka, Qt::CaseInsensitive) == 0;
    });
    return jina;
}

} // namespace

QString chybaKopirovani(const QString& sablona, const QString& tabulka, const QString& duvod)
{
    return QStringLiteral("Při kopírování databáze %1 do %2, došlo  k chybě '%3'")
        .arg(QDir::toNativeSeparators(sablona), QDir::toNativeSeparators(tabulka), duvod);
}

Pridani pridej(Dataset& registr, const Popis& popis, const QString& slozkaDat, const QString& slozkaSablon,
               DataError* error)
{
    const std::optional<QString> tabulka = popis.tabulka(registr.text(popis.klic), error);
    if (!tabulka)
        return Pridani::Chyba;
    const QString zdroj = QDir(slozkaSablon).filePath(popis.sablona);
    const QString cil = QDir(slozkaDat).filePath(*tabulka);
    if (!QFileInfo(najdiSoubor(slozkaSablon, popis.sablona)).isFile()) {
        fail(error, DataError::NotFound, chybaKopirovani(zdroj, cil, QStringLiteral("Šablona neexistuje.")));
        return Pridani::Chyba;
    }
    // Held apart from *error, because an existing table does not stop the adding: in that case the
    // message goes out only after the record is posted.
    DataError kopie;
    const bool zkopirovano = Katalog::kopirujTabulku(najdiSoubor(slozkaSablon, popis.sablona), cil, &kopie);
    if (!zkopirovano && kopie.code != DataError::Exists) {
        fail(error, kopie.code, chybaKopirovani(zdroj, cil, kopie.message));
        return Pridani::Chyba;
    }
    if (!registr.post(error)) {
        if (zkopirovano)
            Katalog::smazTabulku(cil, nullptr); // the copy is ours and still empty
        return Pridani::Chyba;
    }
    if (zkopirovano)
        return Pridani::Pridano;
    // The record is stored at this point; the error is filled in as a notice that goes with Sdili.
    fail(error, DataError::Exists, chybaKopirovani(zdroj, cil, kopie.message));
    return Pridani::Sdili;
}

bool odeber(Dataset& registr, const Popis& popis, const QString& slozkaDat, DataError* error)
{
    const std::optional<QString> tabulka = popis.tabulka(registr.text(popis.klic), error);
    if (!tabulka) // a name that leaves the data folder names no table of ours
        return registr.remove(error);
    // sdilena returns false both for "no other record" and for a register it could not open, and
    // error may be null; a local error tells the two apart.
    DataError e;
    const bool jina = sdilena(registr, popis, *tabulka, &e);
    if (e.isError())
        return fail(error, e.code, e.message);
    if (!jina) {
        // The file goes before the record, so a failed delete can be tried again from the record
        // that still names it. A table already missing is no obstacle.
        const QString dbf = najdiSoubor(slozkaDat, *tabulka);
        if (QFileInfo::exists(dbf) && !QFile::remove(dbf))
            return fail(error, DataError::WriteFailed, QStringLiteral("Tabulku „%1“ nelze smazat.").arg(*tabulka));
    }
    if (!registr.remove(error))
        return false;
    // Record and table are gone by now, so a false from here reports a left-over index alone.
    const QString index = mdx(slozkaDat, *tabulka);
    if (!jina && QFileInfo::exists(index) && !QFile::remove(index))
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("Index „%1“ nelze smazat.").arg(QFileInfo(index).fileName()));
    return true;
}

} // namespace RegistrTabulek
