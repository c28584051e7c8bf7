#include "Vystup.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "Malir.h"
#include "Zpravy.h"

namespace Sestava {

namespace {
Vystupce& vystupce()
{
    static Vystupce v;
    return v;
}

void nevytisknuto()
{
    Zpravy::vystraha(QStringLiteral("Sestavu se nepodařilo vytisknout."));
}
} // namespace

void pripravTiskarnu(QPrinter& tiskarna, const Dokument& dokument)
{
    tiskarna.setDocName(dokument.titulek);
    tiskarna.setCreator(QStringLiteral("Kvelbor 2004"));
    nastavStranku(&tiskarna);
}

QString text(Druh druh)
{
    return druh == Druh::Nahled ? QStringLiteral("Náhled") : QStringLiteral("Tisk");
}

std::optional<Druh> druhPrikazu(const QString& prikaz)
{
    if (prikaz == text(Druh::Nahled))
        return Druh::Nahled;
    if (prikaz == text(Druh::Tisk))
        return Druh::Tisk;
    return std::nullopt;
}

void nastavVystupce(Vystupce v)
{
    vystupce() = std::move(v);
}

void vystup(const Dokument& dokument, Druh druh, QWidget* nad)
{
    if (vystupce()) {
        vystupce()(dokument, druh);
        return;
    }
    QPrinter tiskarna(QPrinter::HighResolution);
    pripravTiskarnu(tiskarna, dokument);
    if (druh == Druh::Nahled) {
        QPrintPreviewDialog nahled(&tiskarna, nad);
        nahled.setWindowTitle(QStringLiteral("Náhled - ") + dokument.titulek);
        bool chyba = false;
        QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled, [&](QPrinter* p) {
            // The preview paints into a picture and never fails; a real printer may.
            if (!vykresli(dokument, p))
                chyba = true;
        });
        nahled.exec();
        if (chyba)
            nevytisknuto();
        return;
    }
    QPrintDialog dialog(&tiskarna, nad);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!vykresli(dokument, &tiskarna))
        nevytisknuto();
}

} // namespace Sestava
