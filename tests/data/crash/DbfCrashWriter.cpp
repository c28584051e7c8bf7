// Appends wallet records through a dataset until it is killed. After each
// post has returned it writes the record's number as a line to stdout, so
// the test knows which records the program had been told were stored.
//   DbfCrashWriter FOLDER

#include "CrashZaznam.h"
#include "Dataset.h"
#include "Katalog.h"
#include "PenezenkaData.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 64;
    Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
    p.setFolder(QString::fromLocal8Bit(argv[1]));
    DataError e;
    if (!p.open(&e)) {
        QTextStream(stderr) << e.message << Qt::endl;
        return 1;
    }
    // Records are numbered by their row, so the next one is the count.
    for (int n = p.table()->physicalCount();; ++n) {
        const CrashZaznam z = CrashZaznam::cislo(n);
        const bool ok = p.append(&e) && p.setValue("DATUM", z.datum, &e) && p.setValue("POPIS", z.popis, &e) &&
                        p.setCastka("CASTKA", z.castka, &e) && p.setValue("OSOBA", z.osoba, &e) &&
                        p.setValue("POZNAMKA", z.poznamka, &e) && p.post(&e);
        if (!ok) {
            QTextStream(stderr) << e.message << Qt::endl;
            return 1;
        }
        // One write per line, unbuffered: a line the test reads is a post that returned.
        const QByteArray line = QByteArray::number(n) + '\n';
        if (write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}
