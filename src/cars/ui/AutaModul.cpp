/*
 * Assembles the single Modul value through which the shell reaches the car logbook: page, manual
 * topics, settings keys, datasets, home list and window factories. The value is built on the first
 * call of modul() and shared by later calls. The lambdas stored in it run only when somebody calls
 * them, long after the building is done. The home list's callbacks fetch existing dialogs through
 * Okna::dej, while the factories at the end construct the windows by name.
 */
#include "AutaModul.h"

#include "AutaData.h"
#include "AutaPanel.h"
#include "AutaStranka.h"
#include "Dataset.h"
#include "Katalog.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaNDialog.h"
#include "TAutaODDialog.h"
#include "TAutaODialog.h"
#include "TAutaPDialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaT1Dialog.h"
#include "TAutaT2Dialog.h"
#include "TAutaT3Dialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"
#include "Vzhled.h"
#include "Cile.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Auta {

namespace {

// The icon theme has no car; this one is drawn.
QIcon ikonaAuta()
{
    QIcon ikona;
    // One pixmap is drawn per size, so the icon need not be stretched from a single one. The
    // shapes are given on a 32 by 32 grid and scaled: at size 16 the factor is 0.5, and the wheel
    // centred at (9, 23) with radius 3.5 lands at (4.5, 11.5) with radius 1.75.
    for (int strana : {16, 22, 32}) {
        QPixmap obraz(strana, strana);
        // A new QPixmap has undefined content, so the background must be cleared before painting.
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        // The divisor has to be floating point; in integers 16 / 32 and 22 / 32 would both give 0
        // and the car would vanish.
        p.scale(strana / 32.0, strana / 32.0);
        p.setPen(QPen(Vzhled::kNavy, 1.5));
        p.setBrush(QColor(70, 110, 200));
        // The y axis points down, so the roof is at 9 and the floor at 22; closing the path draws
        // the floor from (29, 22) back to (3, 22).
        QPainterPath karoserie;
        karoserie.moveTo(3, 22);
        karoserie.lineTo(3, 16);
        karoserie.lineTo(8, 15);
        karoserie.lineTo(12, 9);
        karoserie.lineTo(22, 9);
        karoserie.lineTo(26, 15);
        karoserie.lineTo(29, 16);
        karoserie.lineTo(29, 22);
        karoserie.closeSubpath();
        p.drawPath(karoserie);
        p.setBrush(QColor(210, 225, 250));
        p.drawRect(QRectF(13, 11, 8, 4));
        // The wheels come after the body because they overlap it: they reach from y 19.5 to 26.5,
        // across the floor line at 22.
        p.setBrush(QColor(40, 40, 50));
        p.drawEllipse(QPointF(9, 23), 3.5, 3.5);
        p.drawEllipse(QPointF(23, 23), 3.5, 3.5);
        // Painting must be finished before the pixmap is handed on, as the painter still holds it
        // until then.
        p.end();
        ikona.addPixmap(obraz);
    }
    return ikona;
}

} // namespace

const Modul& modul()
{
    // A local static is initialised once, even if several threads arrive together. The inner m is
    // a separate variable that becomes the static one when the lambda returns. Nothing called in
    // here may call modul() again, because re-entering the initialisation of a static is undefined
    // behaviour.
    static const Modul m = [] {
        // The drawing function is registered, not a finished icon; the name must equal the one
        // given to m.ikona below.
        Vzhled::pridejIkonu("kv-auto", &ikonaAuta);
        Modul m;
        m.popis = autaStranka();
        m.prikaz = QStringLiteral("Automobil");
        // The register topics come first, though they carry the highest page numbers.
        m.manual = {QStringLiteral("index_a.htm"),
                    {
                        {QStringLiteral("Přidání / odebrání auta"), QStringLiteral("a14.htm")},
                        {QStringLiteral("Informace o autě"), QStringLiteral("a15.htm")},
                        {QStringLiteral("Výběr auta"), QStringLiteral("a13.htm")},
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("a1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("a2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("a3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("a4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("a5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("a6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("a7.htm")},
                        {QStringLiteral("Měsíční tankování"), QStringLiteral("a8.htm")},
                        {QStringLiteral("Roční tankování"), QStringLiteral("a9.htm")},
                        {QStringLiteral("Průměrná spotřeba"), QStringLiteral("a10.htm")},
                        {QStringLiteral("Tisk a náhled sestav"), QStringLiteral("a11.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("a12.htm")},
                    }};
        m.ikona = QStringLiteral("kv-auto");
        m.nastaveni = Auta::klice();
        // The register has a fixed target and is keyed by SPZ. A and A1 have none here because
        // their file depends on the chosen car; AutaPanel::otevriAuto supplies it through
        // nasmeruj.
        m.datasety = {{QStringLiteral("Auta"), Cile::kAuta, QStringLiteral("SPZ")},
                      {QStringLiteral("A"), {}, {}},
                      {QStringLiteral("A1"), {}, {}}};
        // The home list reads the same register as "Auta" but under the dataset name Table3, so
        // browsing at home and looking up a car on the page use different cursors.
        m.domov = SeznamDomova{QStringLiteral("Table3"),
                               Cile::kAuta,
                               QStringLiteral("SPZ"),
                               {{QString(), QStringLiteral("SPZ"), 90}, {QString(), QStringLiteral("DRUH")}},
                               QStringLiteral("Seznam evidovaných automobilů :"),
                               QStringLiteral("Počet evidovaných automobilů"),
                               QStringLiteral("Přidat auto"),
                               QStringLiteral("Odstranit auto")};
        // The home list's buttons open the register dialogs on the home cursor.
        m.domov->naPodrobnosti = [](Dataset& seznam, const QString&) {
            // The dialog receives the address of the list's own dataset, and Puvod::Domov tells it
            // that the home list is the caller.
            Okna::dej<TAutaPDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naPridat = [](Dataset& seznam, const QString&) {
            Okna::dej<TAutaNDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naOdstranit = [](Dataset& seznam, const QString&) {
            Okna::dej<TAutaODDialog>()->otevri(&seznam, Puvod::Domov);
        };
        // Just the two logbook cursors are named for closing; "Auta" is left out, in keeping with
        // poPrihlaseni below, which wants it open.
        m.zavritPriVstupu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.zavritDomu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new AutaPanel(data, parent); };
        m.poPrihlaseni = [](TDataModule1& data, DataError* error) {
            // The list of cars is kept open at its first record once somebody logged in.
            Dataset& d = data.sada(QStringLiteral("Auta"));
            // A failure is reported by the return value and through error, with no message shown
            // here; the caller has to do that.
            if (!d.open(error))
                return false;
            d.first();
            return true;
        };
        // Each key repeats the name of the class it creates, so renaming a class means changing
        // both. The main window is passed as the parent, and these report windows need nothing
        // from Sluzby.
        m.sestavy = {
            {"TAutaT1Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT1Dialog(hlavni); }},
            {"TAutaT2Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT2Dialog(hlavni); }},
            {"TAutaT3Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT3Dialog(hlavni); }},
        };
        // TAutaODialog, TAutaZDialog and TAutaEDialog also take the services; they are the ones
        // AutaPanel uses to delete, add and edit an entry. The others ignore that argument.
        m.okna = {
            {"TAutaNDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaNDialog(hlavni); }},
            {"TAutaPDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPDialog(hlavni); }},
            {"TAutaODialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaODialog(s, hlavni); }},
            {"TAutaKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaKDialog(hlavni); }},
            {"TAutaODDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaODDialog(hlavni); }},
            {"TAutaZDialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaZDialog(s, hlavni); }},
            {"TAutaEDialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaEDialog(s, hlavni); }},
            {"TAutaSDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSDialog(hlavni); }},
            {"TAutaSRDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSRDialog(hlavni); }},
            {"TAutaPSDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPSDialog(hlavni); }},
            {"TAutaTDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaTDialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Auta
