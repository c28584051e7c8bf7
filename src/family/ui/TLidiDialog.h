#pragma once

#include "Dataset.h"
#include "KvDialog.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The person picker of the person fields in other modules: lists the
// household members through a cursor of its own, whatever the Family page's
// filter is, and writes the chosen name into the field of the dialog that
// opened it. "Zpět" and Esc leave that field alone.
class TLidiDialog : public KvDialog
{
    Q_OBJECT
public:
    // Caller codes.
    static inline const QString kAutaE = QStringLiteral("1");      // driver of TAutaEDialog
    static inline const QString kAutaZ = QStringLiteral("2");      // driver of TAutaZDialog
    static inline const QString kPenezenkaE = QStringLiteral("3"); // person of TPenezenkaEDialog
    static inline const QString kPenezenkaN = QStringLiteral("4"); // person of TPenezenkaNDialog
    static inline const QString kUctyN = QStringLiteral("5");      // holder of TUctyNDialog

    explicit TLidiDialog(QWidget* parent = nullptr);

    // The calling dialogs name their receiving field once, when they are
    // built: the picker knows nothing of their modules.
    using Vlozit = std::function<void(const QString& jmeno)>;
    static void prihlas(const QString& kod, QWidget* volajici, const Vlozit& vlozit);

    // Sets the caller code, then shows the picker with the members' names.
    // An unknown code shows nothing.
    void otevri(const QString& kod);
    QString kod() const { return m_kod; }

    QListWidget* seznam() const { return m_seznam; }
    QPushButton* vlozit() const { return m_vlozit; }
    QPushButton* zpet() const { return m_zpet; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void zvolen(QListWidgetItem* polozka);
    void vloz();

    struct Prijemce
    {
        QPointer<QWidget> volajici;
        Vlozit vlozit;
    };
    static QHash<QString, Prijemce>& prijemci();

    Dataset m_rodina;
    QString m_kod;
    QPointer<QWidget> m_volajici;
    QListWidget* m_seznam;
    QPushButton* m_vlozit;
    QPushButton* m_zpet;
};
