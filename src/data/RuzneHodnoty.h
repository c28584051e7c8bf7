#pragma once

#include <QtGlobal>

#include <vector>

// The distinct raw values of one fixed-width field, gathered in one pass over
// a table: each value is stored once in one block, and the set is an open
// addressed table of indexes into it, so a million records cost no
// allocation per record. Values keep the order in which they were first met.
class RuzneHodnoty
{
public:
    explicit RuzneHodnoty(int delka);

    // Adds the value of delka bytes; true when it was not there yet.
    bool pridej(const char* hodnota);
    qsizetype size() const { return qsizetype(m_pocet); }
    const char* hodnota(qsizetype i) const { return m_data.data() + size_t(i) * size_t(m_delka); }
    int delka() const { return m_delka; }

private:
    void zvetsi();
    size_t hash(const char* hodnota) const;

    int m_delka;
    size_t m_pocet = 0;
    std::vector<char> m_data;     // the values, one after another
    std::vector<quint32> m_sloty; // index + 1 of a value, 0 = free
    size_t m_maska = 0;
    // Records often repeat the value before them (one person's entries).
    qsizetype m_posledni = -1;
};
