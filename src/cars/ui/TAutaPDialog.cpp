/*
 * Shows the details of the selected car: plate, name, last trip and total kilometres. The plate
 * and name come from the current record, while the other two are worked out by Auta::podrobnosti
 * from the data folder. Nothing is edited, so the dataset is only read and its state does not
 * change.
 */
#include "TAutaPDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "AutaLogika.h"
#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "Zpravy.h"

TAutaPDialog::TAutaPDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TAutaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti vybraného automobilu"));
    // The object names given here are the keys that text() searches by, so renaming one breaks its
    // lookup.
    const auto label = [this](const char* jmeno) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    m_spz = label("spz");
    m_nazev = label("nazev");
    m_posledni = label("posledniJizda");
    m_celkem = label("celkemKm");
    m_celkem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_celkem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* km = new QHBoxLayout;
    km->addWidget(m_celkem, 1);
    km->addWidget(new QLabel(QStringLiteral("km"), this));
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("SPZ"), m_spz);
    telo->addRow(QStringLiteral("Název"), m_nazev);
    telo->addRow(QStringLiteral("Poslední jízda"), m_posledni);
    telo->addRow(QStringLiteral("Celkový počet ujetých km"), km);
    // The outer layout has no side margins, so the title reaches both edges; the inner one indents
    // the form by 10 pixels.
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 10);
    svisle->addWidget(Vzhled::titulek(QStringLiteral("Automobil"), this));
    auto* obsah = new QVBoxLayout;
    obsah->setContentsMargins(10, 4, 10, 0);
    obsah->addLayout(telo);
    svisle->addLayout(obsah);
}

// Finds a label by object name, for example "celkemKm"; a name that matches none gives an empty
// string.
QString TAutaPDialog::text(const QString& jmeno) const
{
    const QLabel* l = findChild<QLabel*>(jmeno);
    return l ? l->text() : QString();
}

void TAutaPDialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod);
    TDataModule1* data = Okna::data();
    if (!data || !dataset || !dataset->isOpen() || dataset->isEmpty())
        return;
    const QString spz = dataset->text("SPZ");
    DataError chyba;
    // Fetched before any label changes, so on failure the message appears and the form keeps its
    // previous contents.
    const std::optional<Auta::Podrobnosti> p = Auta::podrobnosti(data->dataFolder(), spz, &chyba);
    if (!p) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_spz->setText(spz);
    m_nazev->setText(dataset->text("DRUH"));
    m_posledni->setText(p->posledniJizda);
    m_celkem->setText(p->km);
    ukaz();
}
