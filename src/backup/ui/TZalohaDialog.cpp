/*
 * Builds the backup dialog and runs one backup from it. Each showing reads the data folder again
 * into m_soubory and the visible list. zalohuj then checks the title and the list, asks for the
 * target through m_volba and hands the files to m_archiv, whose callbacks come back here for
 * progress, stopping and disk changes. zacniBeh and skonciBeh bracket the run. m_kurzor is shared
 * by the progress callback and zalohuj, so the wait cursor goes up once and comes down once.
 */
#include "TZalohaDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "Formaty.h"
#include "Hodiny.h"
#include "Okna.h"
#include "PomocZalohy.h"
#include "TDataModule1.h"
#include "Zpravy.h"

namespace {

// The initial m_volba. Cancelling gives an empty path, which zalohuj takes as "do nothing"; a name
// typed without an extension gets "bkv".
QString ulozSoubor(QWidget* rodic, const QString& slozka)
{
    QFileDialog dialog(rodic, QStringLiteral("Záloha databází"), slozka, TZalohaDialog::kFiltr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("bkv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

Zpravy::Tlacitko zprava(Zpravy::Druh druh, const QString& text, Zpravy::Typ typ, Zpravy::Tlacitka tlacitka)
{
    Zpravy::Zprava z;
    z.druh = druh;
    z.text = text;
    z.typ = typ;
    z.tlacitka = tlacitka;
    return Zpravy::zobraz(z);
}

} // namespace

// The real save dialog and the real media test are installed here, so the dialog works without
// either setter being called.
TZalohaDialog::TZalohaDialog(QWidget* parent)
    : ArchivDialog(parent), m_volba(ulozSoubor), m_vymenne(PomocZalohy::naVymennemMediu)
{
    setObjectName(QStringLiteral("TZalohaDialog"));
    setWindowTitle(QStringLiteral("Záloha databází"));

    m_nazev = new QLineEdit(this);
    m_nazev->setObjectName(QStringLiteral("nazev"));
    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("seznam"));
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("prubeh"));
    m_prubeh->setRange(0, 100);

    auto* telo = new QVBoxLayout;
    telo->addWidget(new QLabel(QStringLiteral("Název archivu"), this));
    telo->addWidget(m_nazev);
    telo->addWidget(new QLabel(QStringLiteral("Seznam zálohovaných souborů"), this));
    telo->addWidget(m_seznam);
    telo->addWidget(new QLabel(QStringLiteral("Průběh zálohy"), this));
    telo->addWidget(m_prubeh);
    m_zalohovat = rozvrhni(QStringLiteral("Záloha databází"), telo, QStringLiteral("Zálohovat"));
    // Enter goes through keyPressEvent: after success it keeps the dialog open, the button closes it.
    m_zalohovat->setDefault(false);
    m_zalohovat->setAutoDefault(false);
    connect(m_zalohovat, &QPushButton::clicked, this, [this] { zalohuj(true); });
    resize(460, 420);

    m_archiv.setBackupMode(bmAll);
    m_archiv.setCompressionLevel(clFastest);
    m_archiv.setSaveFileID(true);
    m_archiv.setSetArchiveFlag(true);
    // The dialog shows the component's Czech message itself.
    m_archiv.OnError = [](TBackupFile*, int, const QString&) {};
    // The answer of pokracovat goes back to the archive through dal, which is how a stop request
    // reaches a running backup. The cursor changes at the first progress report only: Qt stacks
    // override cursors, so a second one would outlive the single restore in zalohuj.
    m_archiv.OnProgress = [this](TBackupFile*, const QString&, int procenta, bool& dal) {
        dal = pokracovat();
        if (!m_kurzor) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_kurzor = true;
        }
        ukazPrubeh(m_prubeh, procenta);
    };
    m_archiv.OnNeedDisk = [](TBackupFile*, quint16 disk, bool& dal) {
        dal = zprava(Zpravy::Druh::Informace, TBackupFile::diskRequestText(disk), Zpravy::Typ::Informace,
                     Zpravy::OK | Zpravy::Zpet) == Zpravy::OK;
    };
}

QString TZalohaDialog::slozkaDat() const
{
    TDataModule1* data = Okna::data();
    return data ? data->dataFolder() : QString();
}

// An edited title does not survive closing and reopening, as it is built anew with today's date.
// m_soubory and m_seznam are filled in the same loop and must stay in step: the first is what gets
// archived, the second what the user sees.
void TZalohaDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    m_prubeh->setValue(0);
    m_seznam->clear();
    m_soubory.clear();
    const QDir data(slozkaDat());
    // Files directly in Data, hidden and system files left out. The paths keep
    // their case: this file system tells "Rodina.dbf" from "rodina.dbf".
    for (const QFileInfo& f : data.entryInfoList(QDir::Files, QDir::Name)) {
        m_soubory.append(f.absoluteFilePath());
        m_seznam->addItem(f.absoluteFilePath());
    }
    m_nazev->setText(QStringLiteral("Záloha programu Kvelbor 2004 ze dne ") + kratkeDatum(Hodiny::dnes()));
    m_zalohovat->setFocus();
}

// Runs the checks, the question for the target and the backup in that order, so nothing is written
// until the user has chosen a file. Every early return leaves the dialog open with its list and
// title as they were.
void TZalohaDialog::zalohuj(bool tlacitkem)
{
    if (PomocZalohy::bezi())
        return;
    if (m_nazev->text().isEmpty()) {
        zprava(Zpravy::Druh::Vystraha, QStringLiteral("Nebyl zadán název archivu!"), Zpravy::Typ::Chyba, Zpravy::OK);
        return;
    }
    if (m_soubory.isEmpty()) {
        zprava(Zpravy::Druh::Vystraha,
               QStringLiteral("Program neobsahuje žádné databáze, které by bylo možné zálohovat!"), Zpravy::Typ::Chyba,
               Zpravy::OK);
        return;
    }
    // The offered folder stands beside the data folder: for "/x/Data" it is "/x/Zaloha".
    const QString zaloha = QDir(QFileInfo(slozkaDat()).absolutePath()).filePath(QStringLiteral("Zaloha"));
    QDir().mkpath(zaloha);
    const QString cil = m_volba(this, zaloha);
    if (cil.isEmpty())
        return; // the list stays: the next "Zálohovat" asks for the file again
    // Zero is passed on for targets other than a floppy, which also clears the limit a previous
    // floppy run left in m_archiv.
    qint32 objem = 0;
    if (PomocZalohy::cilNaDisketu(cil, m_vymenne)) {
        if (zprava(Zpravy::Druh::Informace, QStringLiteral("Opravdu mám provést zálohu na disketu?"),
                   Zpravy::Typ::Informace, Zpravy::Ano | Zpravy::Zpet) != Zpravy::Ano)
            return;
        objem = kDisketa;
    }
    m_archiv.setBackupTitle(m_nazev->text());
    m_archiv.setMaxSize(objem);

    bool ok;
    {
        // beh lives only in this block, so it is gone before any of the messages below opens.
        const PomocZalohy::Beh beh;
        m_zalohovat->setEnabled(false);
        zacniBeh();
        ok = m_archiv.Backup(m_soubory, cil);
        m_zalohovat->setEnabled(true);
    }
    // Restored only if the callback set it. A run that ended before its first progress report has
    // nothing to restore, and an extra restore would remove a cursor somebody else had set.
    if (m_kurzor) {
        QApplication::restoreOverrideCursor();
        m_kurzor = false;
    }
    // Asked before ok is looked at, so a stopped run gets the message about stopping and not the
    // one about an error.
    if (skonciBeh(ok, m_prubeh)) {
        zprava(Zpravy::Druh::Informace, kZastavena, Zpravy::Typ::Informace, Zpravy::OK);
        return;
    }
    if (!ok) {
        // A refused disk ends without an error and without a message.
        if (m_archiv.lastError() != TBackupFile::NoError)
            Zpravy::obecnaChyba(m_archiv.errorMessage() + QStringLiteral("\nZáloha nebyla zapsána, archiv nevznikl."));
        return;
    }
    // The message comes first in the condition, so it is shown for Enter as well; tlacitkem then
    // decides about closing.
    if (zprava(Zpravy::Druh::Informace, QStringLiteral("Záloha databází byla dokončena."), Zpravy::Typ::Informace,
               Zpravy::OK) == Zpravy::OK &&
        tlacitkem)
        accept();
}
