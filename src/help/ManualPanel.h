#pragma once

#include "StrankaPopis.h"

#include <QFrame>
#include <QHash>

class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QUrl;

// The narrow panel at the left of the main window with a module's manual:
// the title bar "Manuál", the module's list of topics and below it the page
// of the manual. It opens on a module; its title bar button hides it. The
// pages are HTML files of the Manual folder.
class ManualPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ManualPanel(QWidget* parent = nullptr);

    // The Manual folder beside the program.
    void setSlozka(const QString& slozka) { m_slozka = slozka; }
    QString slozka() const { return m_slozka; }

    // Shows the module's list and loads its start page; a missing page hides
    // the viewer and says so, the list stays.
    void otevri(StrankaId modul);
    // What a double click on the list's row does.
    void otevriTema(int radek);

    StrankaId modul() const { return m_modul; }
    QListWidget* seznam(StrankaId modul) const { return m_seznamy.value(modul); }
    QTextBrowser* prohlizec() const { return m_prohlizec; }
    QString stranka() const; // file name of the page shown, empty when none

private:
    bool nactiStranku(const QString& soubor);
    void odkaz(const QUrl& url);

    QString m_slozka;
    StrankaId m_modul;
    QHash<StrankaId, QListWidget*> m_seznamy;
    QTextBrowser* m_prohlizec = nullptr;
};
