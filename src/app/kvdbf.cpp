// kvdbf: gets data out of a table, says what is wrong with one and writes
// a repaired copy of a damaged one.
//   kvdbf dump FILE         the table as CSV (UTF-8, header row)
//   kvdbf dump --calc FILE  the same as Calc and Excel open it in Czech: UTF-8
//                           with a byte-order mark, ";", decimal comma, CRLF
//   kvdbf check FILE        problems of the file; exit 1 if it cannot be read
//   kvdbf repair FILE OUT   a copy with the whole records only and the record
//                           count corrected; FILE stays as it is, OUT must not exist

#include "CsvZapis.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Skladba.h"
#include "Soubory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString csvField(const QString& v)
{
    if (!v.contains(QLatin1Char(',')) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\n')) &&
        !v.contains(QLatin1Char('\r')))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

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
        for (int i = 0; i < t->fields().size(); ++i) {
            const DbfField& f = t->fields()[i];
            if (f.type == 'N' || f.type == 'F') {
                // Numbers as stored ("-1250.50"), so the CSV needs no quotes for them.
                const QByteArray raw = t->raw(row, i);
                values.append(DbfTable::parseCastka(raw.constData(), int(raw.size()))
                                  ? QString::fromLatin1(raw).remove(QChar(0)).trimmed()
                                  : QString());
            } else {
                values.append(csvField(t->text(row, i)));
            }
        }
        out << values.join(QLatin1Char(',')) << '\n';
    }
    return 0;
}

// The program's export dialect: every value in the form the grids show.
int dumpCalc(const DbfTable* t, QFile& out)
{
    QStringList names;
    for (const DbfField& f : t->fields())
        names.append(QString::fromLatin1(f.name));
    QByteArray data(CsvZapis::kBom.data(), CsvZapis::kBom.size());
    data += CsvZapis::radek(names);
    for (int row = 0; row < t->physicalCount(); ++row) {
        if (t->isDeleted(row))
            continue;
        QStringList values;
        for (int i = 0; i < t->fields().size(); ++i)
            values.append(t->text(row, i));
        data += CsvZapis::radek(values);
    }
    return out.write(data) == data.size() && out.flush() ? 0 : 1;
}

// A table of the catalogue whose fields differ from it opens read-only in the program.
QString layoutProblem(const QString& path, const DbfTable* t)
{
    const QList<DbfFieldDef>* layout = Katalog::poleTabulky(QFileInfo(path).fileName());
    return layout ? t->checkLayout(*layout).message : QString();
}

int check(const QString& path, const DbfTable* t, QTextStream& out)
{
    QStringList problems = t->warnings();
    if (const QString layout = layoutProblem(path, t); !layout.isEmpty())
        problems.append(layout);
    int deleted = 0;
    for (int row = 0; row < t->physicalCount(); ++row) {
        const char flag = t->record(row)[0];
        if (flag == '*') {
            ++deleted;
            continue;
        }
        if (flag != ' ')
            problems.append(QStringLiteral("záznam %1: neznámý příznak smazání 0x%2")
                                .arg(row + 1)
                                .arg(uchar(flag), 2, 16, QLatin1Char('0')));
        for (int i = 0; i < t->fields().size(); ++i) {
            const DbfField& f = t->fields()[i];
            const QByteArray raw = t->raw(row, i);
            if (f.type == 'D' && !raw.trimmed().isEmpty() && raw != "00000000" && !t->date(row, i).isValid())
                problems.append(QStringLiteral("záznam %1, pole %2: „%3“ není datum")
                                    .arg(row + 1)
                                    .arg(QString::fromLatin1(f.name), QString::fromLatin1(raw)));
            if ((f.type == 'N' || f.type == 'F') && !raw.trimmed().isEmpty()) {
                if (!DbfTable::parseCastka(raw.constData(), int(raw.size())))
                    problems.append(QStringLiteral("záznam %1, pole %2: „%3“ není číslo")
                                        .arg(row + 1)
                                        .arg(QString::fromLatin1(f.name), QString::fromLatin1(raw.trimmed())));
            }
        }
    }
    out << path << ": " << t->fields().size() << " polí, " << t->physicalCount() - deleted << " záznamů, " << deleted
        << " smazaných" << Qt::endl;
    for (const QString& p : problems)
        out << "  " << p << Qt::endl;
    out << (problems.isEmpty() ? "v pořádku" : QStringLiteral("nalezeno problémů: %1").arg(problems.size()))
        << Qt::endl;
    return problems.isEmpty() ? 0 : 2;
}

// Header as stored with the count of the records that are whole, those
// records (deleted ones too, as they are), and the end mark. A torn tail and
// anything after the last counted record stay behind.
int repair(const QString& path, const QString& target, QFile& file, const DbfTable* t, QTextStream& out,
           QTextStream& err)
{
    const QFileInfo to(target);
    if (to.exists() || QFileInfo::exists(najdiSoubor(to.absolutePath(), to.fileName()))) {
        err << "kvdbf: " << target << ": soubor již existuje, oprava nic nepřepisuje." << Qt::endl;
        return 1;
    }
    if (!file.seek(0)) {
        err << "kvdbf: " << path << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    QByteArray bytes = file.read(t->headerLength());
    if (bytes.size() != t->headerLength()) {
        err << "kvdbf: " << path << ": záhlaví nelze přečíst." << Qt::endl;
        return 1;
    }
    const auto* h = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 stated = quint32(h[4]) | quint32(h[5]) << 8 | quint32(h[6]) << 16 | quint32(h[7]) << 24;
    const int n = t->physicalCount();
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((quint32(n) >> (8 * i)) & 0xFF);
    bytes.reserve(bytes.size() + qsizetype(n) * t->recordLength() + 1);
    for (int row = 0; row < n; ++row)
        bytes.append(t->record(row), t->recordLength());
    bytes.append('\x1A');

    if (QString duvod; !zapisCelySoubor(target, bytes, &duvod, false)) {
        err << "kvdbf: " << target << ": opravenou tabulku nelze zapsat (" << duvod << "); nic nebylo vytvořeno."
            << Qt::endl;
        return 1;
    }
    const qint64 dropped = file.size() - t->headerLength() - qint64(n) * t->recordLength();
    out << target << ": " << n << " záznamů";
    if (stated != quint32(n))
        out << ", počet v záhlaví opraven z " << stated << " na " << n;
    if (dropped > 1)
        out << ", vynecháno " << dropped << " bajtů za posledním celým záznamem";
    out << Qt::endl;
    if (const QString layout = layoutProblem(path, t); !layout.isEmpty())
        out << "  neopraveno: " << layout << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout), err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const bool calc = args.size() == 4 && args[1] == QLatin1String("dump") && args[2] == QLatin1String("--calc");
    const bool known = (args.size() == 3 && (args[1] == QLatin1String("dump") || args[1] == QLatin1String("check"))) ||
                       (args.size() == 4 && args[1] == QLatin1String("repair")) || calc;
    if (!known) {
        err << "Použití: kvdbf dump [--calc] SOUBOR | kvdbf check SOUBOR | kvdbf repair SOUBOR CIL\n";
        return 64;
    }
    // The layouts of the program's tables, to check a table against its own.
    if (const QString chyba = Skladba::nastavData(); !chyba.isEmpty()) {
        err << chyba << '\n';
        return 70;
    }
    if (calc) {
        QFile file;
        const auto t = openReadOnly(args[3], DbfTable::Mode::Lenient, file, err);
        QFile stdoutFile;
        if (!t || !stdoutFile.open(stdout, QIODevice::WriteOnly))
            return 1;
        return dumpCalc(t.get(), stdoutFile);
    }
    QFile file;
    const auto t = openReadOnly(args[2], DbfTable::Mode::Lenient, file, err);
    if (!t)
        return 1;
    if (args[1] == QLatin1String("repair"))
        return repair(args[2], args[3], file, t.get(), out, err);
    return args[1] == QLatin1String("dump") ? dump(t.get(), out) : check(args[2], t.get(), out);
}
