#pragma once

#include "Postava.h"

#include <QObject>
#include <QTimer>

#include <memory>

// Plays a character's animations one after another: each step shows a frame
// for its time. Only a playing animation keeps a timer running; when the
// queue is empty the last picture stays and nothing wakes the program.
class Prehravac : public QObject
{
    Q_OBJECT
public:
    explicit Prehravac(QObject* parent = nullptr);

    // Stops and stands the new character (or none) in its rest frame.
    void nastavPostavu(std::shared_ptr<const Postava> postava);
    std::shared_ptr<const Postava> postava() const { return m_postava; }

    // Queues the animation. Returns false (and plays nothing) when the
    // character has none of that name.
    bool hraj(const QString& nazev);
    // Queues one of the group's animations at random; false when the group is missing.
    bool hrajSkupinu(int cislo);
    // Ends what plays, drops the queue and stands the character at rest.
    void zastav();

    bool hraje() const { return !m_aktualni.isEmpty(); }
    QString aktualni() const { return m_aktualni; } // empty when nothing plays
    int snimek() const { return m_snimek; }         // -1 without a character

Q_SIGNALS:
    void snimekZmenen(int snimek);
    // An animation played to its end (not when stopped).
    void dohrano(const QString& nazev);

private:
    void dalsiKrok();
    void ukaz(int snimek);

    std::shared_ptr<const Postava> m_postava;
    struct Polozka
    {
        QString nazev;
        QList<Postava::Krok> kroky;
    };
    QList<Polozka> m_fronta;
    QString m_aktualni;
    QList<Postava::Krok> m_kroky; // what is left of the current animation
    int m_snimek = -1;
    QTimer m_casovac;
};
