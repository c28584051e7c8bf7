#include "Okna.h"

#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace Okna {

namespace {

struct Registr
{
    QHash<const QMetaObject*, QWidget*> podleTridy;
    QList<QWidget*> poradi;
    TDataModule1* data = nullptr;
    HlavniOkno* hlavni = nullptr;
};

Registr& registr()
{
    static Registr r;
    return r;
}

} // namespace

void pridej(QWidget* okno)
{
    Registr& r = registr();
    const QMetaObject* trida = okno->metaObject();
    Q_ASSERT(!r.podleTridy.contains(trida)); // windows are created once
    r.podleTridy.insert(trida, okno);
    r.poradi.append(okno);
    QObject::connect(okno, &QObject::destroyed, okno, [trida, okno]() {
        Registr& r = registr();
        if (r.podleTridy.value(trida) == okno)
            r.podleTridy.remove(trida);
        r.poradi.removeOne(okno);
    });
}

QWidget* najdi(const QMetaObject* trida)
{
    return registr().podleTridy.value(trida);
}

QList<QWidget*> vsechna()
{
    return registr().poradi;
}

void vyprazdni()
{
    Registr& r = registr();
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
