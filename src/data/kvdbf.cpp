// kvdbf: gets data out of a table and says what is wrong with one.
//   kvdbf dump FILE    the table as CSV (UTF-8, header row)
//   kvdbf check FILE   problems of the file; exit 1 if it cannot be read

#include "DbfTable.h"
#include "Pomocne.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Quotes a value only when a comma, quote or line break would split it across CSV columns or rows.
// Quotes inside are doubled first and the outer pair added last, so a"b,c becomes "a""b,c".
QString csvField(const QString& v)
{
    if (!v.contains(QLatin1Char(',')) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\n'))
        && !v.contains(QLatin1Char('\r')))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The table is opened on the caller's QFile, so that file has to outlive the returned pointer;
// main declares it before the table, and the table is therefore destroyed first. Null means the
// reason has already been written to err.
std::shared_ptr<DbfTable> openReadOnly(const QString& path, DbfTable::Mode mode, QFile& file, QTextStream& err)
{
    // Table names are matched without regard to case, as in the data folder.
    const QFileInfo fi(path);
    file.setFileName(najdiSoubor(fi.absolutePath(), fi.fileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "kvdbf: " << path << ": " << file.errorString() << Qt::endl;
        return nullptr;
    }
    DataError e;
    auto t = DbfTable::open(&file, path, &e, mode);
    if (!t)
        err << "kvdbf: " << e.message << Qt::endl;
    return t;
}

// The header lists the columns in the order of t->fields(), and the values below follow the same
// index. Rows flagged as deleted are left out.
int dump(const DbfTable* t, QTextStream& out)
{
    QStringList names;
    for (const DbfField& f : t->fields())
        names.append(QString::fromLatin1(f.name));
    out << names.join(QLatin1Char(',')) << '\n';
    for (int row = 0; row < t->physicalCount(); ++row) {
        if (t->isDeleted(row))
            continue;
        QStringList values;
        for (int i = 0; i < t->fields().size(); ++i)
            values.append(csvField(t->text(row, i)));
        out << values.join(QLatin1Char(',')) << '\n';
    }
    return 0;
}

// Adds its own findings to the warnings the table already collected on opening. Returns 2 when
// there is a problem, which keeps "readable but damaged" apart from the 1 that main returns for a
// table that did not open.
int check(const QString& path, const DbfTable* t, QTextStream& out)
{
    QStringList problems = t->warnings();
    int deleted = 0;
    for (int row = 0; row < t->physicalCount(); ++row) {
        const char flag = t->record(row)[0];
        if (flag == '*') {
            ++deleted;
            continue;
        }
        // The first byte of a record is its deletion flag: a star for deleted, a blank for live. A
        // record with another flag is reported, yet its fields are still checked and it counts as
        // live in the summary.
        if (flag != ' ')
            problems.append(QStringLiteral("záznam %1: neznámý příznak smazání 0x%2").arg(row + 1).arg(uchar(flag), 2, 16, QLatin1Char('0')));
        for (int i = 0; i < t->fields().size(); ++i) {
            const DbfField& f = t->fields()[i];
            const QByteArray raw = t->raw(row, i);
            // Blanks and eight zeros both pass as a date that was not entered; other text has to
            // give a valid date.
            if (f.type == 'D' && !raw.trimmed().isEmpty() && raw != "00000000" && !t->date(row, i).isValid())
                problems.append(QStringLiteral("záznam %1, pole %2: „%3“ není datum")
                                    .arg(row + 1).arg(QString::fromLatin1(f.name), QString::fromLatin1(raw)));
            if ((f.type == 'N' || f.type == 'F') && !raw.trimmed().isEmpty()) {
                bool isNull = false;
                DbfTable::parseNumber(raw.constData(), raw.size(), &isNull);
                // Blank fields were passed over above, so a null result here means the text could
                // not be read as a number.
                if (isNull)
                    problems.append(QStringLiteral("záznam %1, pole %2: „%3“ není číslo")
                                        .arg(row + 1).arg(QString::fromLatin1(f.name), QString::fromLatin1(raw.trimmed())));
            }
        }
    }
    out << path << ": " << t->fields().size() << " polí, " << t->physicalCount() - deleted << " záznamů, "
        << deleted << " smazaných" << Qt::endl;
    for (const QString& p : problems)
        out << "  " << p << Qt::endl;
    out << (problems.isEmpty() ? "v pořádku" : QStringLiteral("nalezeno problémů: %1").arg(problems.size())) << Qt::endl;
    return problems.isEmpty() ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout), err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // The program name is the first argument, hence three. A wrong call ends with 64, distinct
    // from the results of both commands.
    const bool known = args.size() == 3 && (args[1] == QLatin1String("dump") || args[1] == QLatin1String("check"));
    if (!known) {
        err << "Použití: kvdbf dump SOUBOR | kvdbf check SOUBOR\n";
        return 64;
    }
    QFile file;
    const auto t = openReadOnly(args[2], DbfTable::Mode::Lenient, file, err);
    if (!t)
        return 1;
    return args[1] == QLatin1String("dump") ? dump(t.get(), out) : check(args[2], t.get(), out);
}
