#pragma once

#include "RodinaLogika.h"

#include <QWidget>

class DatumEdit;
class QComboBox;
class QLineEdit;

// The fields of one household member, shared by the add, edit, detail and
// delete dialogs. Editable: what the add and edit dialogs type into, each
// field limited to its width in rodina.dbf. Read-only: what the detail and
// delete dialogs show.
class ClenFormular : public QWidget
{
    Q_OBJECT
public:
    enum class Rezim
    {
        Upravy,
        Cteni
    };

    explicit ClenFormular(Rezim rezim, QWidget* parent = nullptr);

    void setClen(const Rodina::Clen& clen);
    Rodina::Clen clen() const;
    void vymaz();
    // "Jméno" and "Datum narození" both hold text: the rule of the action buttons.
    bool vyplneno() const;

    QLineEdit* jmeno() const { return m_jmeno; }
    QComboBox* pohlavi() const { return m_pohlavi; }
    DatumEdit* narozeniny() const { return m_narozeniny; }
    QLineEdit* svatek() const { return m_svatek; }
    // Every text field by the field it is stored in ("OSOBA", "PIN3", ...);
    // "POHLAVI" is the combo box, not listed here.
    QLineEdit* pole(const QByteArray& nazev) const { return m_pole.value(nazev); }

Q_SIGNALS:
    void zmeneno();

private:
    QLineEdit* radek(const QByteArray& nazev);

    Rezim m_rezim;
    QLineEdit* m_jmeno;
    QComboBox* m_pohlavi;
    DatumEdit* m_narozeniny;
    QLineEdit* m_svatek;
    QHash<QByteArray, QLineEdit*> m_pole;
};
