#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Lets a field take only some typed characters. Keys that type nothing
// (Backspace, Delete, arrows, Tab, Enter, shortcuts) pass as they are.
class KlavesovyFiltr : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kCislice = "0123456789";

    // Installs a filter on pole that lets through only the characters of povolene.
    static KlavesovyFiltr* povol(QWidget* pole, const QString& povolene);
    // Swallows every typed character (lists that are chosen from, never typed into).
    static KlavesovyFiltr* zakazPsani(QWidget* pole);

    bool propusti(QChar znak) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KlavesovyFiltr(QWidget* pole, const QString& povolene);
    QString m_povolene;
};
