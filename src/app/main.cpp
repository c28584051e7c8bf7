#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Splash.h"
#include "Spusteni.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"
#include "Umisteni.h"
#include "Vzhled.h"
#include "ZamekDat.h"
#include "Zpravy.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvelbor 2004"));
    // Lets the desktop tie the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.orvanta.kvelbor"));
    // Qt's own dialogs (saving a backup, printing) speak Czech like the rest.
    QTranslator cestinaQt;
    if (cestinaQt.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&cestinaQt);
    const Umisteni umisteni = Umisteni::zjisti();
    // An installed program's first start finds no folder of the user's yet;
    // a failure shows as the lock's message below.
    QDir().mkpath(umisteni.pracovni);

    // A second copy on the same tables would overwrite the first one's
    // records; it leaves before it reads or writes anything.
    ZamekDat zamek(umisteni.pracovni);
    QString zprava;
    if (!zamek.zamkni(&zprava)) {
        Vzhled::nastav(app);
        Zpravy::vystraha(zprava);
        return 1;
    }

    // The main window deletes the splash when it is first shown.
    auto* splash = new Splash;
    splash->ukaz();
    Vzhled::nastav(app);

    Spusteni::Vysledek start = Spusteni::spust(umisteni, *splash);
    if (!start.hlavni) {
        delete splash;
        return 1;
    }
    start.hlavni->show();
    const int vysledek = app.exec();
    delete start.hlavni;
    return vysledek;
}
