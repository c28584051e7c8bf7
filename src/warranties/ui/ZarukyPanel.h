#pragma once

#include "ModulovaStranka.h"
#include "ZarukyLogika.h"

#include <QDate>

class QLabel;
class QTabWidget;

// The Záruky page: the warranties, the days left until the current one's
// warranty ends and its five repairs on tabs. The dialogs do the work; the
// page pattern opens them on Z and redraws when they report a change.
class ZarukyPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit ZarukyPanel(TDataModule1* data, QWidget* parent = nullptr);

    // What the page shows of the current record: the days left (empty when
    // none), and repair n's description and cost (n = 1..5).
    QString zbyva() const;
    QString opravaPopis(int n) const;
    QString opravaCena(int n) const;
    QTabWidget* opravy() const { return m_opravy; }

    // The main window's timer: the days left change at midnight too.
    void tik() override;

protected:
    void vstupModulu() override;
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;

private:
    void postavZaznam();
    // Shows the current record's days left and repairs, if anything changed.
    void ukazZaznam();

    struct Otisk
    {
        int radek;
        quint64 verze;
        QDate dnes;
        bool operator==(const Otisk&) const = default;
    };
    std::optional<Otisk> m_otisk; // what ukazZaznam() last showed

    QLabel* m_zbyva = nullptr;
    QTabWidget* m_opravy = nullptr;
    QLabel* m_opravaPopis[Zaruky::kOprav] = {};
    QLabel* m_opravaCena[Zaruky::kOprav] = {};
};
