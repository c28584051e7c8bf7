#pragma once

#include <QDialog>
#include <QRect>

// A balloon of the assistant: a frameless window with a rounded body and,
// while it stands beside the character, a tail that points at it.
//
// Positions around the character, numbered as the character's gestures know
// them: 1 and 2 above it (reaching left, right), 3 and 4 at its right
// (reaching up, down), 5 and 6 below it (reaching right, left), 7 and 8 at
// its left (reaching down, up). 0: no character shown, the balloon stands
// in the middle of the main window.
class BublinaOkno : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kOcas = 16;  // pixels the tail adds on its side
    static constexpr int kOkraj = 10; // inner margin of the body

    struct Umisteni
    {
        int pozice = 0;
        QRect okno;    // the whole window, tail included
        QPoint spicka; // where the tail points, global; null without a tail
    };
    // Where a balloon whose body has size telo stands beside a character
    // whose window is postava, on the screen area plocha: the first position
    // of 1, 8, 2, 7, 3, 4, 6, 5 that fits, else position 1 pushed onto the area.
    static Umisteni umisti(QSize telo, const QRect& postava, const QRect& plocha);
    // In the middle of okno (the main window), or of plocha when okno is empty.
    static Umisteni umistiDoOkna(QSize telo, const QRect& okno, const QRect& plocha);

    explicit BublinaOkno(QWidget* parent = nullptr);

    // What the balloon is attached to: the character's window while it is
    // shown (postava), else the main window (okno). Takes effect at once.
    void nastavKotvu(const QRect& postava, const QRect& okno);
    // Measures the contents again and moves the balloon to its place.
    void umisti();
    int pozice() const { return m_umisteni.pozice; }

Q_SIGNALS:
    void ukazana(int pozice);
    void skryta();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPainterPath obrys() const;

    QRect m_postava;
    QRect m_okno;
    Umisteni m_umisteni;
};
