/*
 * Runs queued animations step by step on a single-shot timer. hraj() adds to the queue and starts
 * dalsiKrok() if idle; from then on each timeout calls it again until the steps and the queue run
 * out. A non-empty m_aktualni means busy, so the queue, the steps, that name and the timer are
 * reset together.
 */
#include "Prehravac.h"

#include <QRandomGenerator>

Prehravac::Prehravac(QObject* parent) : QObject(parent)
{
    m_casovac.setSingleShot(true);
    connect(&m_casovac, &QTimer::timeout, this, &Prehravac::dalsiKrok);
}

void Prehravac::nastavPostavu(std::shared_ptr<const Postava> postava)
{
    m_postava = std::move(postava);
    m_casovac.stop();
    m_fronta.clear();
    m_kroky.clear();
    m_aktualni.clear();
    ukaz(m_postava ? m_postava->snimekKlidu() : -1);
}

bool Prehravac::hraj(const QString& nazev)
{
    if (!m_postava || !m_postava->maAnimaci(nazev))
        return false;
    m_fronta.append({nazev, m_postava->animace(nazev)});
    // While something plays, its own timer will reach the queue; a call here would cut the current
    // step short.
    if (m_aktualni.isEmpty())
        dalsiKrok();
    return true;
}

bool Prehravac::hrajSkupinu(int cislo)
{
    if (!m_postava)
        return false;
    const QStringList animace = m_postava->skupina(cislo);
    if (animace.isEmpty())
        return false;
    return hraj(animace.at(int(QRandomGenerator::global()->bounded(qsizetype(animace.size())))));
}

void Prehravac::zastav()
{
    m_casovac.stop();
    m_fronta.clear();
    m_kroky.clear();
    m_aktualni.clear();
    if (m_postava)
        ukaz(m_postava->snimekKlidu());
}

void Prehravac::dalsiKrok()
{
    if (m_kroky.isEmpty()) {
        if (!m_aktualni.isEmpty()) {
            // The name is copied and cleared before the signal, so a listener that calls hraj()
            // finds the player idle and starts at once.
            const QString hotova = m_aktualni;
            m_aktualni.clear();
            Q_EMIT dohrano(hotova);
            // A listener may have queued or stopped something meanwhile.
            if (!m_aktualni.isEmpty() || m_casovac.isActive())
                return;
        }
        if (m_fronta.isEmpty())
            return;
        const Polozka dalsi = m_fronta.takeFirst();
        m_aktualni = dalsi.nazev;
        m_kroky = dalsi.kroky;
    }
    const Postava::Krok krok = m_kroky.takeFirst();
    ukaz(krok.snimek);
    if (krok.ms > 0) {
        m_casovac.start(krok.ms);
    } else {
        // The held last picture: the animation ends here; what is queued plays next.
        m_kroky.clear();
        // With "mava:150 klid" this call, made as soon as klid is shown, emits dohrano().
        dalsiKrok();
    }
}

void Prehravac::ukaz(int snimek)
{
    if (snimek == m_snimek)
        return;
    m_snimek = snimek;
    Q_EMIT snimekZmenen(snimek);
}
