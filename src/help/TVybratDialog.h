#pragma once

#include "KvDialog.h"

#include <memory>

class Pomocnik;
class Postava;
class PostavaPlocha;
class Prehravac;
class QLabel;
class QListWidget;
class QPushButton;

// Choosing the assistant character: the character files of the Pomocnik
// folder, a preview of the selected one with its name and author, and
// "Vybrat", which stores the choice and shows the character.
class TVybratDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TVybratDialog(Pomocnik* pomocnik, QWidget* parent = nullptr);
    ~TVybratDialog() override;

    QListWidget* seznam() const { return m_seznam; }
    QString jmeno() const; // of the previewed character
    QString autor() const;
    Prehravac* nahled() const { return m_nahled; }

    // "Vybrat" and a double click in the list.
    void vybrat();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ukazNahled();
    QString vybranySoubor() const; // empty when no file is selected

    Pomocnik* m_pomocnik;
    QListWidget* m_seznam;
    Prehravac* m_nahled;
    PostavaPlocha* m_plocha;
    QLabel* m_jmeno;
    QLabel* m_autor;
    QPushButton* m_vybrat;
    QPushButton* m_zpet;
};
