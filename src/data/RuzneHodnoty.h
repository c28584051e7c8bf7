#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

class DbfTable;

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

// The distinct values of the fields (by index) among the records that are
// not deleted and that `bere` accepts (it gets a record's bytes, flag
// first), in one pass over the table in chunks. A table of at least `prah`
// records is read by two threads, half each; the second half's values are
// added after the first's, so the result is that of one pass.
std::vector<RuzneHodnoty> sberRuznych(const DbfTable& tabulka, const std::vector<int>& pole,
                                      const std::function<bool(const char*)>& bere, int prah = 200000);
