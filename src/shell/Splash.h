#pragma once

#include <QString>
#include <QWidget>

// The start-up window: title, maker, a gradient line, a status text and a
// gauge. Every step repaints it at once, so progress shows while the
// windows are created before the event loop runs.
class Splash : public QWidget
{
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    void ukaz(); // shows and paints it before anything else is loaded
    void setMaximum(int maximum);
    void setPozice(int pozice);
    void setText(const QString& text);
    void krok(const QString& text); // advances the gauge by one and sets the text

    int maximum() const { return m_maximum; }
    int pozice() const { return m_pozice; }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prekresli();

    int m_maximum = 100;
    int m_pozice = 0;
    QString m_text;
};
