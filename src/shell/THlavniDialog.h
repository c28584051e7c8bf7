#pragma once

#include "DomovskeTabulky.h"
#include "Okna.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class HlavniPanel;
class ManualPanel;
class ModulovaStranka;
class Pomocnik;
class QLabel;
class QToolButton;
class TDataModule1;

// The main window: the home page underneath, the module pages (each built
// when first entered) and the manual panel over it, the status bar, and the start and end of a session.
class THlavniDialog : public QMainWindow, public HlavniOkno
{
    Q_OBJECT
public:
    static constexpr int kSirka = 742;
    static constexpr int kVyska = 523; // client area, status bar included
    static constexpr int kStavovyRadek = 19;
    static constexpr int kIntervalMs = 250; // the command-state timer

    // appFolder holds Manual and Pomocnik: the program's own folder, or
    // share/kvelbor of an installation (Umisteni).
    THlavniDialog(const QString& appFolder, TDataModule1* data, QWidget* parent = nullptr);
    ~THlavniDialog() override;

    // HlavniOkno
    QWidget* okno() override { return this; }
    QString uzivatel() const override { return m_uzivatel; }
    void nastavUzivatele(const QString& jmeno) override;
    void ukazUvod() override;
    void ukazStranku(StrankaId id) override;
    void ukazManual(StrankaId id) override;
    void obnovPocty() override;
    void poObnoveni() override;
    int animaceSkupin() const override { return m_animace; }

    // "Vysouvat nabídky" / "Nevysouvat nabídky": stored at once, in effect at once.
    void setVysouvat(bool vysouvat);

    // A module's page, built on the first request; nullptr for no module's id.
    ModulovaStranka* stranka(StrankaId id);
    ModulovaStranka* existujiciStranka(StrankaId id) const; // nullptr while not built yet
    ModulovaStranka* viditelnaStranka() const; // nullptr on the home page
    HlavniPanel* domov() const { return m_domov; }
    ManualPanel* manual(); // made on the first request
    Pomocnik* pomocnik() const { return m_pomocnik; }
    QToolButton* tlacitkoPomocnika() const; // "Zobrazit pomocníka" / "Skrýt pomocníka"
    DomovskeTabulky& tabulky() { return m_tabulky; }
    QString dnesniDatum() const { return m_dnes; }
    QTimer& casovac() { return m_casovac; }

    // The splash goes when the window is first shown.
    void nastavSplash(QWidget* splash) { m_splash = splash; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prvniZobrazeni();
    void otevriDomov();  // after a login: the home tables and the nearest birthday
    void skryjZaznamy(); // after a log-out: no page, no table, no names
    void poPrihlaseni(); // what the modules compute for the home page once somebody logged in
    // The modules' home notices, for whoever is logged in.
    void obnovOznameni();
    // A notice's page, showing the records it counted.
    void otevriOznameni(const StrankaId& id);
    void prikazListy(const QString& popisek);
    void tik();
    void obnovCasovac();
    void nastavPomocnika();

    QString m_appFolder;
    TDataModule1* m_data;
    DomovskeTabulky m_tabulky;
    HlavniPanel* m_domov = nullptr;
    ManualPanel* m_manual = nullptr;
    Pomocnik* m_pomocnik = nullptr;
    QWidget* m_plocha = nullptr;       // holds the home page, the module pages and the manual
    QList<ModulovaStranka*> m_stranky; // the pages built so far
    QLabel* m_stavUzivatel = nullptr;
    QString m_uzivatel;
    QString m_dnes;
    int m_animace = 5;
    QTimer m_casovac;
    QPointer<QWidget> m_splash;
    bool m_zobrazeno = false;
    bool m_zavreno = false;
};
