#include <QApplication>

#include "Splash.h"
#include "Spusteni.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"
#include "Vzhled.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Splash splash;
    splash.ukaz();

    QApplication::setApplicationName(QStringLiteral("Kvelbor 2004"));
    Vzhled::nastav(app);

    Spusteni::Vysledek start = Spusteni::spust(QCoreApplication::applicationDirPath(), splash);
    start.hlavni->show();
    const int vysledek = app.exec();
    delete start.hlavni;
    return vysledek;
}
