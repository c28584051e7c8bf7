/*
 * Keeps one program-wide register of windows, keyed by class, and builds a window on demand. najdi
 * first looks for a registered window, then turns to vyrob, which runs the maker and files the
 * result through pridej. A maker therefore has to be registered before its class is asked for, or
 * the answer is nullptr. A destroyed window takes itself out of the register, so a later request
 * can build it anew.
 */
#include "Okna.h"

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace Okna {

namespace {

struct Registr
{
    QHash<QByteArray, Tovarna> tovarny;
    QStringList poradiTovaren;
    QHash<const QMetaObject*, QWidget*> podleTridy;
    QList<QWidget*> poradi;
    TDataModule1* data = nullptr;
    HlavniOkno* hlavni = nullptr;
};

Registr& registr()
{
    // Built on first use, so registering works at any point of the start-up.
    static Registr r;
    return r;
}

} // namespace

void pridej(QWidget* okno)
{
    Registr& r = registr();
    const QMetaObject* trida = okno->metaObject();
    Q_ASSERT(!r.podleTridy.contains(trida)); // one window per class
    r.podleTridy.insert(trida, okno);
    r.poradi.append(okno);
    // trida is captured beforehand: when destroyed is emitted the object is only a QObject any
    // more, and metaObject would name that class.
    QObject::connect(okno, &QObject::destroyed, okno, [trida, okno]() {
        Registr& r = registr();
        // After vyprazdni another window may have been registered for this class; the old one must
        // not remove it.
        if (r.podleTridy.value(trida) == okno)
            r.podleTridy.remove(trida);
        r.poradi.removeOne(okno);
    });
}

void pridejTovarnu(const char* trida, Tovarna tovarna)
{
    Registr& r = registr();
    const QByteArray jmeno(trida);
    Q_ASSERT(!r.tovarny.contains(jmeno)); // one maker per class
    r.tovarny.insert(jmeno, std::move(tovarna));
    r.poradiTovaren.append(QString::fromLatin1(jmeno));
}

QStringList tovarny()
{
    return registr().poradiTovaren;
}

QWidget* existujici(const QMetaObject* trida)
{
    return registr().podleTridy.value(trida);
}

namespace {

// Makes the window of a class by its maker; nullptr without one.
QWidget* vyrob(const QByteArray& trida)
{
    const auto it = registr().tovarny.constFind(trida);
    if (it == registr().tovarny.constEnd())
        return nullptr;
    // A copy: making one window may register others.
    const Tovarna tovarna = *it;
    QWidget* okno = tovarna();
    if (!okno)
        return nullptr;
    // dej casts the result to its class without a check, so a window of another class must not
    // leave here.
    if (trida != okno->metaObject()->className()) {
        Q_ASSERT(!"a maker made a window of another class");
        delete okno;
        return nullptr;
    }
    if (QWidget* driv = existujici(okno->metaObject())) {
        // Its constructor asked for itself; the first one stays.
        delete okno;
        return driv;
    }
    pridej(okno);
    return okno;
}

} // namespace

QWidget* najdi(const QMetaObject* trida)
{
    if (QWidget* okno = existujici(trida))
        return okno;
    return vyrob(QByteArray(trida->className()));
}

QWidget* najdi(const char* trida)
{
    // The index is keyed by meta-object, so a search by name goes through the windows one by one.
    for (QWidget* okno : std::as_const(registr().poradi)) {
        if (qstrcmp(okno->metaObject()->className(), trida) == 0)
            return okno;
    }
    return vyrob(QByteArray(trida));
}

QList<QWidget*> vsechna()
{
    return registr().poradi;
}

// Deletes no window. One destroyed later finds no entry of its own and changes nothing.
void vyprazdni()
{
    Registr& r = registr();
    r.tovarny.clear();
    r.poradiTovaren.clear();
    r.podleTridy.clear();
    r.poradi.clear();
    r.data = nullptr;
    r.hlavni = nullptr;
}

TDataModule1* data()
{
    return registr().data;
}

void nastavData(TDataModule1* data)
{
    registr().data = data;
}

HlavniOkno* hlavni()
{
    return registr().hlavni;
}

void nastavHlavni(HlavniOkno* hlavni)
{
    registr().hlavni = hlavni;
}

} // namespace Okna
