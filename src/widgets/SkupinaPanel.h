#pragma once

#include <QFrame>
#include <QTimer>

class QAction;
class QLabel;
class QToolButton;
class QVBoxLayout;

// One collapsible group of the side column: a caption bar with its own
// open/close button and a body of command buttons. Opening and closing run
// in a number of steps 10 ms apart, or at once with none.
class SkupinaPanel : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kKrokMs = 10;

    explicit SkupinaPanel(const QString& titulek, QWidget* parent = nullptr);

    QString titulek() const;
    QToolButton* pridejPrikaz(QAction* akce); // a button that shows and runs akce
    QToolButton* prepinac() const { return m_prepinac; }

    bool otevrena() const { return m_otevrena; }
    void setOtevrena(bool otevrena);
    void setAnimace(int kroky) { m_kroky = kroky; }
    int animace() const { return m_kroky; }
    bool animuje() const { return m_casovac.isActive(); }

Q_SIGNALS:
    // The caption bar or the body was clicked, or the group was opened:
    // the page collapses its other groups.
    void aktivovana(SkupinaPanel* skupina);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void krok();
    int vyskaTela() const;

    QWidget* m_hlavicka;
    QLabel* m_titulek;
    QToolButton* m_prepinac;
    QWidget* m_telo;
    QVBoxLayout* m_prikazy;
    QTimer m_casovac;
    bool m_otevrena = true;
    int m_kroky = 5;
    int m_krok = 0; // steps done of the running animation
    int m_odVysky = 0;
};
