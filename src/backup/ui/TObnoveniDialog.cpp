/*
 * Lets the user choose a volume, a folder and a *.bkv archive, shows what the archive tells about
 * itself and restores it into the program's data folder. Each choice feeds the next: the volume
 * roots the tree, m_slozka decides which files are listed, and ukazArchiv() puts the chosen one
 * into m_cesta and its title into m_nazev. obnov() relies on those two, closes the open tables,
 * runs the restore and opens them again. One m_archiv does both the reading and the restoring,
 * with handlers set in the constructor.
 */
#include "TObnoveniDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "Dataset.h"
#include "Okna.h"
#include "PomocZalohy.h"
#include "TDataModule1.h"
#include "Zpravy.h"

namespace {

bool lezi(const QString& cesta, const QString& koren)
{
    // The slash keeps whole folder names together: without it "/data2" would count as lying under
    // "/data". The root "/" already ends with one. A folder lies under itself too.
    const QString k = koren.endsWith(QLatin1Char('/')) ? koren : koren + QLatin1Char('/');
    return cesta == koren || QString(cesta + QLatin1Char('/')).startsWith(k);
}

} // namespace

TObnoveniDialog::TObnoveniDialog(QWidget* parent) : ArchivDialog(parent)
{
    setObjectName(QStringLiteral("TObnoveniDialog"));
    setWindowTitle(QStringLiteral("Obnovení databází"));

    m_jednotky = new QComboBox(this);
    m_jednotky->setObjectName(QStringLiteral("jednotky"));
    m_model = new QFileSystemModel(this);
    // The tree holds folders alone; the archives in the chosen one are listed separately by
    // nactiSoubory().
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_strom = new QTreeView(this);
    m_strom->setObjectName(QStringLiteral("strom"));
    m_strom->setModel(m_model);
    m_strom->setHeaderHidden(true);
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_strom->hideColumn(c);
    m_soubory = new QListWidget(this);
    m_soubory->setObjectName(QStringLiteral("soubory"));
    m_nazev = new QLineEdit(this);
    m_nazev->setObjectName(QStringLiteral("nazev"));
    m_nazev->setReadOnly(true);
    m_obsah = new QLineEdit(this);
    m_obsah->setObjectName(QStringLiteral("obsah"));
    m_obsah->setReadOnly(true);
    m_seznam = new QPlainTextEdit(this);
    m_seznam->setObjectName(QStringLiteral("seznam"));
    m_seznam->setReadOnly(true);
    m_seznam->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("prubeh"));
    m_prubeh->setRange(0, 100);
    m_prubeh->setValue(0);

    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Název diskové jednotky"), this));
    vlevo->addWidget(m_jednotky);
    vlevo->addWidget(new QLabel(QStringLiteral("Výběr adresáře"), this));
    vlevo->addWidget(m_strom, 2);
    vlevo->addWidget(new QLabel(QStringLiteral("Výběr souboru se zálohou"), this));
    vlevo->addWidget(m_soubory, 1);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Název archivu"), this));
    vpravo->addWidget(m_nazev);
    vpravo->addWidget(new QLabel(QStringLiteral("Obsah archivu"), this));
    vpravo->addWidget(m_obsah);
    vpravo->addWidget(m_seznam, 1);
    auto* sloupce = new QHBoxLayout;
    sloupce->addLayout(vlevo, 1);
    sloupce->addLayout(vpravo, 2);
    auto* telo = new QVBoxLayout;
    telo->addLayout(sloupce);
    telo->addWidget(new QLabel(QStringLiteral("Průběh obnovení souborů"), this));
    telo->addWidget(m_prubeh);
    m_obnovit = rozvrhni(QStringLiteral("Obnovení databází"), telo, QStringLiteral("Obnovit"));
    // Enter goes through keyPressEvent: after success it keeps the dialog open, the button closes it.
    m_obnovit->setDefault(false);
    m_obnovit->setAutoDefault(false);
    // The true tells obnov() that the button was used, so the dialog closes after a success.
    connect(m_obnovit, &QPushButton::clicked, this, [this] { obnov(true); });
    resize(720, 520);

    connect(m_jednotky, &QComboBox::activated, this, &TObnoveniDialog::zvolJednotku);
    connect(m_strom, &QTreeView::clicked, this, &TObnoveniDialog::zvolSlozku);
    connect(m_strom->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        // Only the user's moves choose a folder; the dialog's own do not.
        if (!m_ukazuji && m_strom->hasFocus())
            zvolSlozku(index);
    });
    connect(m_soubory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ukazArchiv(item->data(Qt::UserRole).toString()); });
    // Arrow keys choose an archive too; a mouse press leaves it to the click, so it is read once.
    connect(m_soubory, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && m_soubory->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            ukazArchiv(item->data(Qt::UserRole).toString());
    });
    // The model reads folders in the background: the chosen one is shown
    // again as its parents are read.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& nactena) {
        // Folders elsewhere in the tree are ignored; just the chosen folder or one above it can
        // bring the display further.
        if (lezi(m_slozka, nactena))
            ukazSlozku();
    });
    // eventFilter() watches these two for focus, which drops the archive chosen so far.
    m_jednotky->installEventFilter(this);
    m_strom->installEventFilter(this);

    m_archiv.setRestoreMode(rmAll);
    m_archiv.setRestoreFullPath(false);
    // The dialog shows the component's Czech message itself.
    m_archiv.OnError = [](TBackupFile*, int, const QString&) {};
    m_archiv.OnProgress = [this](TBackupFile*, const QString&, int procenta, bool& dal) {
        // Turns false once the user has asked to stop, which is how "Zpět" reaches the component.
        dal = pokracovat();
        // Override cursors stack, so one is set at the first progress report of a run and m_kurzor
        // remembers that obnov() has to take it back.
        if (!m_kurzor) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_kurzor = true;
        }
        ukazPrubeh(m_prubeh, procenta);
    };
    m_archiv.OnNeedDisk = [](TBackupFile*, quint16 disk, bool& dal) {
        Zpravy::Zprava z;
        z.druh = Zpravy::Druh::Informace;
        z.text = TBackupFile::diskRequestText(disk);
        z.typ = Zpravy::Typ::Informace;
        z.tlacitka = Zpravy::OK | Zpravy::Zpet;
        // Any answer but OK, closing the message included, stops the run.
        dal = Zpravy::zobraz(z) == Zpravy::OK;
    };

    // The lists start where backups are written by default, the Zaloha
    // folder beside Data (else the folder the program was started from);
    // they are filled at the first showing, so the start-up scans no volume.
    m_slozka = QDir::currentPath();
}

void TObnoveniDialog::nactiJednotky()
{
    // Read before clear() empties the list, so that the same volume can be chosen again by its
    // root.
    const QString bylo = m_jednotky->currentData().toString();
    m_jednotky->clear();
    int zvolit = -1;
    int nejdelsi = -1; // the volume holding m_slozka is the one with the longest root above it
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QString koren = s.rootPath();
        const QString popis = s.displayName() == koren ? koren : QStringLiteral("%1 (%2)").arg(koren, s.displayName());
        m_jednotky->addItem(popis, koren);
        const int i = m_jednotky->count() - 1;
        if (koren == bylo)
            zvolit = i;
        // With m_slozka at /mnt/usb/Zaloha both "/" and "/mnt/usb" lie above it; the longer root
        // wins in whatever order they are listed. A volume chosen earlier takes precedence over
        // this search.
        if (bylo.isEmpty() && lezi(m_slozka, koren) && koren.size() > nejdelsi) {
            nejdelsi = int(koren.size());
            zvolit = i;
        }
    }
    // The earlier volume may be gone, or none may hold the folder: the first in the list is taken
    // then.
    if (zvolit < 0 && m_jednotky->count() > 0)
        zvolit = 0;
    m_jednotky->setCurrentIndex(zvolit);
    // Setting the index in code does not emit activated(), so the choice is carried out by a
    // direct call.
    if (zvolit >= 0)
        zvolJednotku(zvolit);
}

void TObnoveniDialog::zvolJednotku(int index)
{
    const QString koren = m_jednotky->itemData(index).toString();
    if (koren.isEmpty())
        return;
    m_model->setRootPath(koren);
    m_strom->setRootIndex(m_model->index(koren));
    // A folder that lies on the chosen volume is kept; otherwise the volume's root becomes the
    // folder.
    if (!lezi(m_slozka, koren))
        m_slozka = koren;
    ukazSlozku();
    nactiSoubory();
}

void TObnoveniDialog::ukazSlozku()
{
    // A folder has no index until its parent was read: open the deepest one
    // known, and come back when the model has read it (directoryLoaded).
    QString cesta = m_slozka;
    QModelIndex slozka = m_model->index(cesta);
    while (!slozka.isValid()) {
        const QString nad = QFileInfo(cesta).absolutePath();
        // The top was reached and even it has no index: nothing can be shown for now.
        if (nad == cesta)
            return;
        cesta = nad;
        slozka = m_model->index(cesta);
    }
    // Set while the tree is moved from here, so that the currentChanged handler does not take the
    // move for the user's choice.
    m_ukazuji = true;
    for (QModelIndex nad = slozka.parent(); nad.isValid() && nad != m_strom->rootIndex(); nad = nad.parent())
        m_strom->expand(nad);
    // The folder is selected once it is really there. Until then its deepest known parent is
    // expanded, which makes the model read it and leads back here through directoryLoaded.
    if (cesta == m_slozka) {
        m_strom->setCurrentIndex(slozka);
        m_strom->scrollTo(slozka, QAbstractItemView::PositionAtCenter);
    } else if (slozka != m_strom->rootIndex()) {
        m_strom->expand(slozka);
    }
    m_ukazuji = false;
}

void TObnoveniDialog::zvolSlozku(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString slozka = m_model->filePath(index);
    // A click can arrive both as a change of the current index and as clicked(); the second finds
    // the folder already set and does not list the files again.
    if (slozka == m_slozka)
        return;
    m_slozka = slozka;
    nactiSoubory();
}

void TObnoveniDialog::nactiSoubory()
{
    const QListWidgetItem* bylo = m_soubory->currentItem();
    // The name is copied before clear(), which deletes the item that bylo points to.
    const QString jmeno = bylo ? bylo->text() : QString();
    m_soubory->clear();
    const QDir slozka(m_slozka);
    for (const QFileInfo& f : slozka.entryInfoList({QStringLiteral("*.bkv")}, QDir::Files, QDir::Name)) {
        auto* item = new QListWidgetItem(f.fileName(), m_soubory);
        // The full path travels with the item, so ukazArchiv() does not depend on m_slozka.
        item->setData(Qt::UserRole, f.absoluteFilePath());
        if (f.fileName() == jmeno)
            m_soubory->setCurrentItem(item);
    }
}

bool TObnoveniDialog::vyber(const QString& slozka, const QString& soubor)
{
    m_slozka = QDir(slozka).absolutePath();
    // With no current volume, nactiJednotky() looks for the one that holds the new folder instead
    // of keeping the one chosen before.
    m_jednotky->setCurrentIndex(-1);
    nactiJednotky();
    // No ready volume holds the folder, so nactiJednotky() fell back to another one and moved
    // m_slozka there.
    if (!lezi(m_slozka, m_jednotky->currentData().toString()))
        return false;
    nactiSoubory();
    if (soubor.isEmpty())
        return true;
    const QList<QListWidgetItem*> nalezene = m_soubory->findItems(soubor, Qt::MatchExactly);
    if (nalezene.isEmpty())
        return false;
    // This marks the row; the archive is read by the currentItemChanged handler just when the list
    // has the focus.
    m_soubory->setCurrentItem(nalezene.constFirst());
    return true;
}

void TObnoveniDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    if (!m_ukazan) {
        // The first time, the Zaloha folder, if a backup made it meanwhile.
        m_ukazan = true;
        if (TDataModule1* data = Okna::data()) {
            // Data in /kv/Data gives /kv/Zaloha. Without that folder the current one set in the
            // constructor stays.
            const QString zalohy =
                QDir(QFileInfo(data->dataFolder()).absolutePath()).filePath(QStringLiteral("Zaloha"));
            if (QFileInfo(zalohy).isDir())
                m_slozka = zalohy;
        }
    }
    // Volumes come and go; the chosen one, its folder and file stay chosen.
    nactiJednotky();
    // Focus on the volume list or the tree would run vycisti() through the event filter.
    m_obnovit->setFocus();
}

void TObnoveniDialog::hideEvent(QHideEvent* event)
{
    ArchivDialog::hideEvent(event);
    // Closing shows the data as restored on the home page: its counts, its
    // notices and the nearest birthday, which a login would compute.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->poObnoveni();
}

bool TObnoveniDialog::eventFilter(QObject* objekt, QEvent* event)
{
    // The choice starts anew at the volume or the folder, so the old archive must not stay ready
    // to restore. The event itself still goes on to its widget.
    if (event->type() == QEvent::FocusIn && (objekt == m_jednotky || objekt == m_strom))
        vycisti();
    return KvDialog::eventFilter(objekt, event);
}

void TObnoveniDialog::vycisti()
{
    // The path and the title are cleared together, because obnov() tests the title and then
    // restores from the path.
    m_cesta.clear();
    m_nazev->clear();
    m_obsah->clear();
    m_seznam->clear();
}

void TObnoveniDialog::ukazArchiv(const QString& archiv)
{
    vycisti();
    m_cesta = archiv;
    QStringList seznam;
    QString titulek;
    const bool ok = m_archiv.GetArchiveInfo(archiv, &seznam, titulek);
    m_nazev->setText(titulek);
    if (!ok) {
        // The empty title makes obnov() refuse an archive that could not be read, although m_cesta
        // already names it.
        m_nazev->clear();
        Zpravy::obecnaChyba(m_archiv.errorMessage());
        return;
    }
    // Without a title the other fields stay empty, and obnov() treats the archive as not chosen.
    if (titulek.isEmpty())
        return;
    m_obsah->setText(PomocZalohy::obsahArchivu(m_archiv.FileCount(), m_archiv.TotalSize()));
    if (seznam.isEmpty()) {
        m_seznam->appendPlainText(QStringLiteral("Tento archiv neobsahuje informace o záloze KV 2004."));
        return;
    }
    QStringList radky;
    for (const QString& radek : std::as_const(seznam))
        radky.append(PomocZalohy::radekObsahu(radek));
    m_seznam->setPlainText(radky.join(QLatin1Char('\n')));
}

void TObnoveniDialog::povol(bool povolit)
{
    // "Zpět" is left out on purpose of the run: it has to stay enabled so that the user can stop
    // it.
    for (QWidget* w : {static_cast<QWidget*>(m_jednotky), static_cast<QWidget*>(m_strom),
                       static_cast<QWidget*>(m_soubory), static_cast<QWidget*>(m_nazev), static_cast<QWidget*>(m_obsah),
                       static_cast<QWidget*>(m_seznam), static_cast<QWidget*>(m_obnovit)})
        w->setEnabled(povolit);
}

void TObnoveniDialog::obnov(bool tlacitkem)
{
    // Events are let through during a run, so a second request can arrive before the first has
    // returned.
    if (PomocZalohy::bezi())
        return;
    if (m_nazev->text().isEmpty()) {
        Zpravy::vystraha(QStringLiteral("Nebyl vybrán žádný soubor se zálohou!"));
        return;
    }
    TDataModule1* data = Okna::data();
    const QString slozkaDat = data ? data->dataFolder() : QString();
    // Must stay ahead of the restore: an empty folder passed to Restore() means the places stored
    // in the archive, not the data folder.
    if (slozkaDat.isEmpty())
        return;

    // An open table keeps reading the file it mapped: every one is closed
    // before the files are replaced and opened again on the new ones.
    const QList<Dataset*> otevrene = Dataset::zavriOtevrene();
    bool ok;
    {
        // The block ends the run's flag before any message is shown below; while it is set,
        // closing the dialog is taken as a request to stop.
        const PomocZalohy::Beh beh;
        povol(false);
        // Clears a stop left from before, or the first progress report would end this run at once.
        zacniBeh();
        ok = m_archiv.Restore(m_cesta, slozkaDat);
        povol(true);
    }
    // Taken back before the messages below, which would otherwise appear under the wait cursor. A
    // run that reported no progress never set it.
    if (m_kurzor) {
        QApplication::restoreOverrideCursor();
        m_kurzor = false;
    }
    // True for a run that was stopped and did not finish. When the request came too late and the
    // restore succeeded, it counts as a success.
    const bool zastaveno = skonciBeh(ok, m_prubeh);
    DataError chyba;
    // Done after a failure and a stop as well, since the tables were closed before the run in each
    // case.
    const bool otevreno = Dataset::otevriZnovu(otevrene, &chyba);
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
    if (zastaveno) {
        Zpravy::Zprava z;
        z.druh = Zpravy::Druh::Informace;
        z.text = kZastaveno;
        z.typ = Zpravy::Typ::Informace;
        Zpravy::zobraz(z);
    } else if (!ok && m_archiv.lastError() != TBackupFile::NoError)
        Zpravy::obecnaChyba(m_archiv.errorMessage() +
                            QStringLiteral("\nObnovení neproběhlo, databáze zůstaly beze změny."));
    // Reported apart from the result of the restore, because opening the tables can fail after
    // either outcome.
    if (!otevreno)
        Zpravy::obecnaChyba(chyba.message);
    if (!ok)
        return;
    // skonciBeh() resets the bar after a failure; after a success it stays full until here.
    m_prubeh->setValue(0);
    Zpravy::Zprava z;
    z.druh = Zpravy::Druh::Informace;
    z.text = QStringLiteral("Databáze jsou obnoveny ze zálohy.");
    z.typ = Zpravy::Typ::Informace;
    // Started by Enter, the dialog stays open after the message; started by the button, it closes.
    if (Zpravy::zobraz(z) == Zpravy::OK && tlacitkem)
        accept();
}
