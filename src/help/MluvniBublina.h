#pragma once

#include "BublinaOkno.h"
#include "Zpravy.h"

#include <QTimer>

class QLabel;
class QPushButton;
class QHBoxLayout;

// The character's speech balloon: a message with its title, icon, text and
// buttons, answered modally; or a text that closes by itself.
class MluvniBublina : public BublinaOkno
{
    Q_OBJECT
public:
    static constexpr int kSirkaTextu = 300; // pixels at most; longer texts wrap

    explicit MluvniBublina(QWidget* parent = nullptr);

    // Shows the message and waits for a button. Esc or closing the balloon
    // otherwise counts as Zpravy::zavrenaBezTlacitka().
    Zpravy::Tlacitko zeptej(const Zpravy::Zprava& zprava);

    // Shows the text without buttons for ms milliseconds; a click closes it sooner.
    void ukazText(const QString& text, int ms);

    QString titulek() const;
    QString text() const; // as shown, lines separated by '\n'

    QList<QPushButton*> tlacitka() const { return m_tlacitka; } // in their order

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void nastav(const QString& titulek, const QString& text, Zpravy::Typ typ, Zpravy::Tlacitka tlacitka);

    QLabel* m_titulek;
    QLabel* m_ikona;
    QLabel* m_text;
    QString m_obsah;
    QHBoxLayout* m_radekTlacitek;
    QList<QPushButton*> m_tlacitka;
    Zpravy::Tlacitko m_stisknuto = Zpravy::OK;
    QTimer m_casovac; // runs only while a timed text stands
};
