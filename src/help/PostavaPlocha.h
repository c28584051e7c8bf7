#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

class Prehravac;

// Paints the frame a player stands in, centred and scaled down to fit when
// the widget is smaller than the character. Each frame is drawn once and
// kept.
class PostavaPlocha : public QWidget
{
    Q_OBJECT
public:
    explicit PostavaPlocha(Prehravac* prehravac, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    Prehravac* prehravac() const { return m_prehravac; }
    QSize sizeHint() const override;
    QPixmap pixmapa(int snimek); // empty without a character

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void snimekZmenen(int snimek);

private:
    void postavaZmenena();

    Prehravac* m_prehravac;
    const void* m_postava = nullptr; // the character the kept frames belong to
    QHash<int, QPixmap> m_pixmapy;
};
