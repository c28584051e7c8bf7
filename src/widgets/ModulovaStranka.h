#pragma once

#include "Puvod.h"
#include "StrankaPopis.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <optional>

class Dataset;
class DomovskeTabulky;
class KvDialog;
class VyberDialog;
class ZaznamDialog;
class MrizkaZaznamu;
class QAction;
class QGridLayout;
class QLabel;
class QMenu;
class QVBoxLayout;
class SkupinaPanel;
class TDataModule1;

// A module page of the main window, built from its description: title,
// sort line, filter description, the record grid with its popup menu, the
// "Manuál" button and the side panel groups with the commands. A module
// derives from it to name its dialogs and add its own entry steps and
// widgets; the commands themselves behave alike on every page.
class ModulovaStranka : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kManual = QStringLiteral("Manuál");

    ModulovaStranka(const StrankaPopis& popis, TDataModule1* data, QWidget* parent = nullptr);
    ~ModulovaStranka() override;

    const StrankaPopis& popis() const { return m_popis; }
    Dataset* mrizkaDataset() const { return m_mrizkaDataset; }
    Dataset* prohledavaciDataset() const { return m_prohledavaci; }
    MrizkaZaznamu* mrizka() const { return m_mrizka; }

    // The command with this side panel caption (or "Manuál"); nullptr if the page has none.
    QAction* akce(const QString& prikaz) const { return m_akce.value(prikaz); }
    // The command with this identifier (Stranka::Id, the fourth group's own).
    QAction* akceId(const QString& id) const { return m_podleId.value(id); }
    QStringList prikazy() const { return m_poradi; }
    // Runs the command of this caption as its button would, if it is enabled.
    void spust(const QString& prikaz);
    // Runs the command of this identifier, if it is enabled: what its
    // button, popup entry and key do.
    void proved(const QString& id);

    QMenu* popupMenu() const { return m_popup; }
    QList<SkupinaPanel*> skupiny() const { return m_skupiny; }
    SkupinaPanel* skupina(const QString& titulek) const;
    void setAnimace(int kroky);

    // The cover over the record area of the accounts and cars pages.
    bool maKryt() const { return m_kryt != nullptr; }
    bool jeKryta() const;
    void setKryta(bool kryta);

    QString textRazeni() const;
    void setTextRazeni(const QString& text);
    QStringList popisVyberu() const;
    void setPopisVyberu(int radek, const QString& text);
    void vynulujVyber(); // every line "bez výběru"

    // Entering the page without the parts the main window does: datasets,
    // remembered order, filter off, the module's own steps. Shows the error
    // and returns false when a table cannot be opened.
    bool vstup(DomovskeTabulky& domov);

    // Enables the commands from the grid dataset's position; cheap enough
    // for the main window's timer.
    void obnovStav();
    // Re-reads the grid and the states at once, for whoever changed the
    // grid dataset (a dialog that posted, a filter).
    void obnovMrizku();
    virtual void tik() {}

    // "Exportovat do CSV…": what the grid shows (its filter and order, the
    // captions as header) into a file; false and *error when it cannot be written.
    bool exportujDo(const QString& cesta, DataError* error = nullptr) const;

protected:
    // The module's own entry steps and dialogs; the defaults have none. The
    // page opens the record dialogs on its grid dataset and redraws when
    // they report a change; it applies the filter the filter dialog chose.
    virtual void vstupModulu() {}
    virtual ZaznamDialog* dialogNovy() { return nullptr; }
    virtual ZaznamDialog* dialogEditace() { return nullptr; }
    virtual ZaznamDialog* dialogOdstraneni() { return nullptr; }
    virtual VyberDialog* dialogVyberu() { return nullptr; }
    // The dialog of a fourth group's command, by the identifier the page description gave it.
    virtual KvDialog* dialogCtvrty(const QString& id)
    {
        Q_UNUSED(id);
        return nullptr;
    }
    // The filter that stays on when no choice is made (entering the page,
    // "Zrušit výběr"); none by default.
    virtual Filter zakladniFiltr() const { return {}; }
    // After a filter was applied or switched off: the module's totals that
    // follow the filter (a filter sum) are brought up to date.
    virtual void poVyberu() {}

    void novyZaznam();
    void editovatZaznam();
    void odstranitZaznam();
    void provestVyber();
    void zrusitVyber();
    virtual void ctvrtyPrikaz(const QString& id);
    void seradit(const RazeniVolba& volba);
    void exportujCsv();
    void pouzijVyber(const Vyber& vyber);
    // After a dialog changed the grid dataset: the sort line follows the
    // order the dialog left, the grid and the commands are redrawn.
    void poZmene();

    // Places for the module's own widgets: above the record area (outside
    // the cover) and below the grid.
    QVBoxLayout* horniOblast() const { return m_horni; }
    QVBoxLayout* podMrizkou() const { return m_podMrizkou; }
    TDataModule1* data() const { return m_data; }

private:
    QAction* vytvorAkci(const QString& prikaz);
    void postavBok(QWidget* bok);
    void postavPopup();
    void pridejKlavesy();
    void sbalOstatni(SkupinaPanel* otevrena);
    QString souborExportu(); // empty when the user cancels

    struct Otisk
    {
        const void* tabulka;
        quint64 verze;
        QString razeni;
        bool filtr;
        int radek;
        int pozice;
        bool kryta;
        bool operator==(const Otisk&) const = default;
    };
    std::optional<Otisk> m_otisk; // what the commands were last enabled for

    StrankaPopis m_popis;
    TDataModule1* m_data;
    Dataset* m_mrizkaDataset;
    Dataset* m_prohledavaci;
    MrizkaZaznamu* m_mrizka = nullptr;
    QHash<QString, QAction*> m_akce;            // by caption
    QHash<QString, QAction*> m_podleId;         // by identifier
    QHash<QString, QList<QAction*>> m_dvojnici; // popup entries spelled unlike their command
    QStringList m_poradi;
    QList<SkupinaPanel*> m_skupiny;
    QMenu* m_popup = nullptr;
    QWidget* m_kryt = nullptr;
    QLabel* m_razeni = nullptr;
    QList<QLabel*> m_vyber;
    QVBoxLayout* m_horni = nullptr;
    QVBoxLayout* m_podMrizkou = nullptr;
};
