#include "RuzneHodnoty.h"

#include <QHashFunctions>

#include <cstring>

RuzneHodnoty::RuzneHodnoty(int delka) : m_delka(qMax(0, delka))
{
    m_sloty.assign(256, 0);
    m_maska = m_sloty.size() - 1;
}

size_t RuzneHodnoty::hash(const char* hodnota) const
{
    return qHashBits(hodnota, size_t(m_delka), 0);
}

bool RuzneHodnoty::pridej(const char* hodnota)
{
    if (m_posledni >= 0 && std::memcmp(this->hodnota(m_posledni), hodnota, size_t(m_delka)) == 0)
        return false;
    size_t i = hash(hodnota) & m_maska;
    while (const quint32 s = m_sloty[i]) {
        if (std::memcmp(this->hodnota(qsizetype(s - 1)), hodnota, size_t(m_delka)) == 0) {
            m_posledni = qsizetype(s - 1);
            return false;
        }
        i = (i + 1) & m_maska;
    }
    m_data.insert(m_data.end(), hodnota, hodnota + m_delka);
    m_sloty[i] = quint32(++m_pocet);
    m_posledni = qsizetype(m_pocet - 1);
    // Kept at most half full, so a search ends soon.
    if (m_pocet * 2 > m_sloty.size())
        zvetsi();
    return true;
}

void RuzneHodnoty::zvetsi()
{
    m_sloty.assign(m_sloty.size() * 2, 0);
    m_maska = m_sloty.size() - 1;
    for (size_t v = 0; v < m_pocet; ++v) {
        size_t i = hash(hodnota(qsizetype(v))) & m_maska;
        while (m_sloty[i])
            i = (i + 1) & m_maska;
        m_sloty[i] = quint32(v + 1);
    }
}
