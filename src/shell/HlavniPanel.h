#pragma once

#include <QHash>
#include <QWidget>

#include "Modul.h"

class DomovskeTabulky;
class MrizkaZaznamu;
class QLabel;
class QLayout;
class QPushButton;
class QToolBox;
class QToolButton;

// The home page under the module pages: the module bar with its three
// groups, the four lists of the home tables with their counts and buttons,
// the nearest birthday and the logged-in user.
class HlavniPanel : public QWidget, public DomovskaStrana
{
    Q_OBJECT
public:
    // The four places of the modules' home lists.
    enum Seznam
    {
        VlevoNahore,
        VpravoNahore,
        VlevoDole,
        VpravoDole
    };

    HlavniPanel(DomovskeTabulky& tabulky, QWidget* parent = nullptr);

    QToolBox* lista() const { return m_lista; }
    // A button of the module bar by its caption.
    QToolButton* tlacitko(const QString& popisek) const;
    // The parts of the list at that place; nullptr when no module has one there.
    QPushButton* podrobnosti(Seznam s) const { return m_podrobnosti[s]; }
    QPushButton* pridat(Seznam s) const { return m_pridat[s]; }
    QPushButton* odstranit(Seznam s) const { return m_odstranit[s]; }
    MrizkaZaznamu* seznam(Seznam s) const { return m_seznamy[s]; }

    void obnovSeznamy(); // rows and the four counts from the home tables
    QString pocet(Seznam s) const;
    void setUzivatel(const QString& jmeno);
    void setNarozeniny(const QString& jmeno, const QString& datum, const QString& vek, const QString& dny) override;
    QStringList narozeniny() const; // name, date of birth, age, days left as shown

    // The modules' notices below the lists, counted anew from the tables in
    // dataFolder; a notice whose count is 0 is hidden. Goes on past a
    // module whose count fails: its notice hides, false and *error name the
    // first failure.
    bool obnovOznameni(const QString& dataFolder, DataError* error = nullptr);
    void skryjOznameni(); // nobody logged in: no notice at all
    // The notice of the module with that page; nullptr when it has none.
    QPushButton* oznameni(const StrankaId& stranka) const { return m_oznameni.value(stranka); }

Q_SIGNALS:
    void prikaz(const QString& popisek); // a module bar button was pressed
    void podrobnostiSeznamu(HlavniPanel::Seznam s);
    void pridatDoSeznamu(HlavniPanel::Seznam s);
    void odstranitZeSeznamu(HlavniPanel::Seznam s);
    void oznameniZvoleno(const StrankaId& stranka); // a notice was clicked

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* postavListu();
    QWidget* postavSeznam(const SeznamDomova& popis);
    void vstupDoSeznamu(Seznam s);
    QLayout* postavOznameni();

    DomovskeTabulky& m_tabulky;
    QToolBox* m_lista = nullptr;
    QList<QToolButton*> m_tlacitka;
    MrizkaZaznamu* m_seznamy[4] = {};
    QLabel* m_pocty[4] = {};
    QPushButton* m_podrobnosti[4] = {};
    QPushButton* m_pridat[4] = {};
    QPushButton* m_odstranit[4] = {};
    QLabel* m_narozeniny[4] = {};
    QLabel* m_uzivatel = nullptr;
    QHash<StrankaId, QPushButton*> m_oznameni;
};
