/*
 * Gathers distinct raw field values with a hash set whose slots point into one block of bytes.
 * pridej finds a value by hash and linear probing, appends it when it is new and has zvetsi double
 * the slots when they fill up. sberRuznych feeds one such set per field from the table's records
 * and, for a large table, merges the sets of two threads.
 */
#include "RuzneHodnoty.h"

#include "DbfTable.h"

#include <QHashFunctions>

#include <cstring>
#include <thread>

RuzneHodnoty::RuzneHodnoty(int delka) : m_delka(qMax(0, delka))
{
    // The slot count stays a power of two, 256 and then doubled, so `& m_maska` can stand in for a
    // modulo.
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
    // A free slot ends the probing, and the fill limit below guarantees that there is one.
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

// The 129th value makes 258 > 256 and brings 512 slots. Each value is placed anew because the mask
// changed; no bytes are compared, as the stored values all differ.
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

std::vector<RuzneHodnoty> sberRuznych(const DbfTable& t, const std::vector<int>& pole,
                                      const std::function<bool(const char*)>& bere, int prah)
{
    std::vector<RuzneHodnoty> videne, dalsi;
    std::vector<int> posuny;
    for (int i : pole) {
        videne.emplace_back(t.fields()[i].length);
        dalsi.emplace_back(t.fields()[i].length);
        posuny.push_back(t.fields()[i].offset);
    }
    const auto sber = [&](int od, int po, std::vector<RuzneHodnoty>& sady) {
        t.projdi(od, po, [&](int, const char* rec) {
            if (rec[0] == '*' || (bere && !bere(rec)))
                return;
            for (size_t j = 0; j < sady.size(); ++j)
                sady[j].pridej(rec + posuny[j]);
        });
    };
    const int pocet = t.physicalCount();
    // The lower bound of 2 gives each half at least one record, however small prah is.
    if (pocet < qMax(2, prah)) {
        sber(0, pocet, videne);
        return videne;
    }
    // Most of a large pass is bringing the file's pages in: two threads do it
    // in not much more than half the time.
    const int pul = pocet / 2;
    // `bere` now runs in both threads at once, so it must bear concurrent calls; the sets are
    // separate for each thread.
    std::thread druhy([&] { sber(pul, pocet, dalsi); });
    sber(0, pul, videne);
    druhy.join();
    // Only after the join may dalsi be read. A, B from the first half and B, C from the second
    // give A, B, C.
    for (size_t j = 0; j < videne.size(); ++j)
        for (qsizetype i = 0; i < dalsi[j].size(); ++i)
            videne[j].pridej(dalsi[j].hodnota(i));
    return videne;
}
