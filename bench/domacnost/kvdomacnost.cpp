// kvdomacnost: fills an application folder with a made-up household.
//   kvdomacnost FOLDER [--years N] [--scale S] [--end D.M.YYYY] [--seed N]
// Scale 1 over twenty years is a real-sized household (about 100,000 wallet
// entries, accounts of tens of thousands of movements); scale 10 is ten times that.

#include "Domacnost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Exit codes: 0 for success or help, 2 for bad arguments, 1 when making the household fails.
// Arguments are read first, so nothing is written if one of them is refused.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QString pouziti = QStringLiteral(
        "Použití: kvdomacnost SLOŽKA [--years N] [--scale S] [--end D.M.RRRR] [--seed N]\n"
        "Vytvoří ve SLOŽCE data vymyšlené domácnosti (Data, KV2004.ini); složku s daty nepřepíše.\n");
    QStringList args = app.arguments().mid(1);
    Domacnost::Volby volby;
    QString slozka;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the value after an option and moves i onto it, so the loop does not read it as an
        // argument of its own. The reference a stays on the option, which is what the error
        // message names.
        const auto dalsi = [&]() -> QString {
            if (i + 1 >= args.size()) {
                err << pouziti;
                std::exit(2);
            }
            return args[++i];
        };
        bool ok = true;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << pouziti;
            return 0;
        } else if (a == QLatin1String("--years"))
            volby.roky = dalsi().toInt(&ok);
        else if (a == QLatin1String("--scale"))
            volby.meritko = dalsi().toDouble(&ok);
        else if (a == QLatin1String("--seed"))
            volby.semeno = dalsi().toUInt(&ok);
        else if (a == QLatin1String("--end")) {
            volby.posledniDen = QDate::fromString(dalsi(), QStringLiteral("d.M.yyyy"));
            // An invalid date means today further on, so a mistyped one has to be refused here.
            ok = volby.posledniDen.isValid();
        } else if (slozka.isEmpty() && !a.startsWith(QLatin1Char('-')))
            slozka = a;
        else
            ok = false;
        // Checked after each argument; the defaults pass, so a failure belongs to the current one.
        // A second folder or an unknown option arrives here with ok false.
        if (!ok || volby.roky < 1 || volby.roky > 100 || volby.meritko <= 0) {
            err << "kvdomacnost: špatný argument „" << a << "“\n" << pouziti;
            return 2;
        }
    }
    if (slozka.isEmpty()) {
        err << pouziti;
        return 2;
    }
    QElapsedTimer t;
    t.start();
    Domacnost::Souhrn s;
    DataError chyba;
    if (!Domacnost::vytvor(slozka, volby, &s, &chyba)) {
        err << "kvdomacnost: " << chyba.message << "\n";
        return 1;
    }
    // A megabyte is a million bytes here, and the time covers only making and saving the
    // household.
    out << QStringLiteral("%1: peněženka %2, pohyby účtů %3, knihy jízd %4, záruky %5, odečty %6; %7 MB za %8 s\n")
               .arg(slozka)
               .arg(s.penezenka)
               .arg(s.pohyby)
               .arg(s.knihaJizd)
               .arg(s.zaruky)
               .arg(s.odecty)
               .arg(double(s.bajtu) / 1e6, 0, 'f', 1)
               .arg(double(t.elapsed()) / 1000, 0, 'f', 2);
    return 0;
}
