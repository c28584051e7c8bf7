#pragma once

#include "Zpravy.h"

#include <QList>

// For tests: answers the program's messages from a queue and keeps every
// message it was asked. With the queue empty a message is closed without a
// button. Installed for its lifetime.
class ZpravySkript
{
public:
    ZpravySkript()
    {
        Zpravy::nastavOdpovidac([this](const Zpravy::Zprava& z) {
            zpravy.append(z);
            if (m_odpovedi.isEmpty())
                return Zpravy::zavrenaBezTlacitka(z.tlacitka);
            return m_odpovedi.takeFirst();
        });
    }
    ~ZpravySkript() { Zpravy::nastavOdpovidac({}); }
    ZpravySkript(const ZpravySkript&) = delete;
    ZpravySkript& operator=(const ZpravySkript&) = delete;

    void odpovez(Zpravy::Tlacitko tlacitko) { m_odpovedi.append(tlacitko); }

    QList<Zpravy::Zprava> zpravy;

private:
    QList<Zpravy::Tlacitko> m_odpovedi;
};
