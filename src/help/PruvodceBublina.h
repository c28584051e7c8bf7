#pragma once

#include "BublinaOkno.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The help guide balloon: the title "Nápověda", a description, the list of
// topics, a box for a keyword and the buttons Zavřít, Tipy and Vyhledat.
// It shows what it is given; the assistant decides what that is.
class PruvodceBublina : public BublinaOkno
{
    Q_OBJECT
public:
    static constexpr int kSirka = 300;        // pixels of the contents
    static constexpr int kVyskaSeznamu = 150; // pixels at most for the topic list

    explicit PruvodceBublina(QWidget* parent = nullptr);

    void nastavPopis(const QString& popis);
    void nastavSeznam(const QStringList& temata);
    QString popis() const;
    QStringList seznam() const;
    QLineEdit* pozadavek() const { return m_pozadavek; }
    QListWidget* temata() const { return m_temata; }
    QPushButton* tlacitko(const QString& popisek) const;

Q_SIGNALS:
    void tema(int index);
    void hledat(const QString& pozadavek);
    void tipy();
    void psani(); // the user changed the keyword box

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_popis;
    QListWidget* m_temata;
    QLineEdit* m_pozadavek;
    QList<QPushButton*> m_tlacitka;
};
