#pragma once

#include "Postava.h"
#include "Zpravy.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class MluvniBublina;
class PostavaOkno;
class Prehravac;
class PruvodceBublina;
class QAbstractButton;
class QWidget;
class TipyBublina;

// The assistant: the character from the Pomocnik folder in its own window,
// its speech balloon that carries every message of the program, the help
// guide with its keyword search and the tips. Created once with the main
// window; from then on it carries the messages (Zpravy). Its four windows
// are made when first shown, not with it.
class Pomocnik : public QObject, public Zpravy::Nositel
{
    Q_OBJECT
public:
    static inline const QString kSkryt = QStringLiteral("Skrýt pomocníka");
    static inline const QString kZobrazit = QStringLiteral("Zobrazit pomocníka");
    static constexpr int kCasTextu = 10000;        // ms a topic's text stands
    static constexpr int kNecinnostZpravy = 10000; // ms between idle checks while a message waits
    static constexpr int kNecinnostPsani = 4000;   // ms without typing before the character stops writing

    // slozka: the Pomocnik folder. hlavni: the main window, which the
    // balloons stand over while the character is hidden.
    Pomocnik(const QString& slozka, QWidget* hlavni, QObject* parent = nullptr);
    ~Pomocnik() override;

    QString slozka() const { return m_slozka; }
    // True for a bare file name: no folder, no drive, not "." or "..".
    static bool jeHoleJmeno(const QString& nazev);
    // The path of the file of that name in the folder (letter case aside);
    // empty when the name is not a bare name or there is no such file.
    QString najdi(const QString& nazev) const;

    // Reads the character file of that name from the folder. On failure
    // tells the user why and returns nothing.
    std::shared_ptr<const Postava> precti(const QString& nazev);
    // precti() and, when it succeeds, takes the character (hidden or shown as before).
    bool nacti(const QString& nazev);
    void nastavPostavu(std::shared_ptr<const Postava> postava);
    std::shared_ptr<const Postava> postava() const;
    void uvolni(); // hidden, without a character

    void ukaz(); // does nothing without a character
    void skryj();
    bool jeZobrazen() const;
    // The main window closes: the character and every balloon go.
    void ukonci();

    // The show/hide button: its state at start-up from the settings file
    // (and the character loaded and shown as they say), and a press of it.
    // From then on the button follows the screen: enabled while there is a
    // character, "Skrýt pomocníka" exactly while the character is shown.
    void nastavTlacitko(QAbstractButton* tlacitko);
    void prepni(QAbstractButton* tlacitko);
    // A character chosen by the user: shown now and at the next start.
    bool zvol(const QString& soubor, std::shared_ptr<const Postava> postava);

    // "Nápověda" and F1: opens the guide unless the tips are open.
    void otevriPruvodce();
    // A text in the speech balloon that goes away after ms.
    void ukazText(const QString& text, int ms = kCasTextu);

    void zastav();
    bool hraj(const QString& nazev);
    bool hrajSkupinu(int cislo);

    // Zpravy::Nositel
    Zpravy::Tlacitko zobraz(const Zpravy::Zprava& zprava) override;
    void provedu() override;

    // The user closes the character from its own window: asks first.
    void zavritZOkna();

    // The windows, each made on this first request.
    PostavaOkno* okno();
    Prehravac* prehravac() const { return m_prehravac; }
    PruvodceBublina* pruvodce();
    TipyBublina* tipy();
    MluvniBublina* textovaBublina();
    MluvniBublina* cekajiciZprava() const { return m_zprava; } // the message waiting for an answer
    bool pise() const { return m_pise; }

Q_SIGNALS:
    // A group the program asked for, whether the character has it or not.
    void skupina(int cislo);

private:
    template <class T> static bool viditelne(const std::unique_ptr<T>& okno) { return okno && okno->isVisible(); }
    template <class T> static void skryjJe(const std::unique_ptr<T>& okno)
    {
        if (okno)
            okno->hide();
    }
    void kotvy();
    void zpetKPruvodci();
    void obnovTlacitko();
    void hledej(const QString& pozadavek);
    void tema(int index);
    void psani();
    void konecPsani();
    void necinnost();
    void ukazTipy();
    int gesto(int pozice, const int skupiny[4]) const;

    QString m_slozka;
    QPointer<QWidget> m_hlavni;
    QPointer<QAbstractButton> m_tlacitko; // the show/hide command
    Prehravac* m_prehravac;
    std::unique_ptr<PostavaOkno> m_okno;
    std::unique_ptr<PruvodceBublina> m_pruvodce;
    std::unique_ptr<TipyBublina> m_tipy;
    std::unique_ptr<MluvniBublina> m_text;
    MluvniBublina* m_zprava = nullptr;
    bool m_pise = false;         // the writing mark
    bool m_zapisHraje = false;   // "Write" or "WriteContinued" still plays
    bool m_pruvodceZpet = false; // the guide steps aside for a topic's text or the tips and comes back
    int m_uroven = 0;            // idle level while a message waits
    QTimer m_necinnost;          // runs only while a message waits or the character writes
};
