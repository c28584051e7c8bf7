#include "FastDeflate.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <new>

#include <libdeflate.h>

namespace {

constexpr int kHashBits = 14;
constexpr int kMinMatch = 4; // the hash covers 4 bytes
constexpr int kMaxMatch = 258;
constexpr int kLitLenSymbols = 286;
constexpr int kDistSymbols = 30;
constexpr int kCodeLenSymbols = 19;
constexpr int kEndOfBlock = 256;

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                         33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kCodeLenOrder[kCodeLenSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
constexpr std::uint8_t kCodeLenExtra[kCodeLenSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};

// Slots of lengths 3..258 and of distances (d - 1 below 256, else (d - 1) >> 7).
struct Slots
{
    std::uint8_t length[256];
    std::uint8_t nearDist[256];
    std::uint8_t farDist[256];

    Slots()
    {
        for (int c = 0; c < 29; ++c) // code 28 (258) comes last and so wins over 284's range end
            for (int l = kLengthBase[c]; l < kLengthBase[c] + (1 << kLengthExtra[c]) && l <= kMaxMatch; ++l)
                length[l - 3] = std::uint8_t(c);
        for (int c = 0; c < 30; ++c)
            for (int d = kDistBase[c]; d < kDistBase[c] + (1 << kDistExtra[c]); ++d) {
                if (d - 1 < 256)
                    nearDist[d - 1] = std::uint8_t(c);
                else
                    farDist[(d - 1) >> 7] = std::uint8_t(c);
            }
    }
};

const Slots kSlots;

inline int distSlot(unsigned dist)
{
    return dist <= 256 ? kSlots.nearDist[dist - 1] : kSlots.farDist[(dist - 1) >> 7];
}

inline std::uint32_t load32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline std::uint64_t load64(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The index of the first differing byte of two loads whose XOR is x (not 0).
inline int firstDifferingByte(std::uint64_t x)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(x) >> 3;
    else
        return std::countl_zero(x) >> 3;
}

inline std::uint32_t hash(std::uint32_t fourBytes)
{
    return (fourBytes * 0x9E3779B1u) >> (32 - kHashBits);
}

inline void storeLE64(std::uint8_t* p, std::uint64_t v)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = std::uint8_t(v >> (8 * i));
    }
}

} // namespace

void FastDeflate::codeLengths(const std::uint32_t* freq, int n, int maxBits, std::uint8_t* lengths)
{
    // Used symbols by rising frequency, as frequency << 9 | symbol; ties by
    // symbol. Sorted by the frequency's two low bytes, stable, when they are
    // all of it: a block's frequencies are, and this is quicker than a
    // comparison sort for a few hundred symbols.
    std::uint32_t sorted[kLitLenSymbols];
    std::uint32_t unsorted[kLitLenSymbols];
    int used = 0;
    std::uint32_t highest = 0;
    for (int s = 0; s < n; ++s) {
        lengths[s] = 0;
        if (freq[s]) {
            unsorted[used++] = freq[s] << 9 | std::uint32_t(s);
            highest = std::max(highest, freq[s]);
        }
    }
    if (used <= 32) { // the distance and code length codes: an insertion sort is quickest
        for (int i = 0; i < used; ++i) {
            const std::uint32_t v = unsorted[i];
            int j = i;
            for (; j > 0 && sorted[j - 1] > v; --j)
                sorted[j] = sorted[j - 1];
            sorted[j] = v;
        }
    } else if (highest < 0x10000) {
        int low[257] = {}, high[257] = {};
        for (int i = 0; i < used; ++i) {
            ++low[((unsorted[i] >> 9) & 0xFF) + 1];
            ++high[(unsorted[i] >> 17) + 1];
        }
        for (int b = 0; b < 256; ++b) {
            low[b + 1] += low[b];
            high[b + 1] += high[b];
        }
        std::uint32_t byLow[kLitLenSymbols];
        for (int i = 0; i < used; ++i)
            byLow[low[(unsorted[i] >> 9) & 0xFF]++] = unsorted[i];
        for (int i = 0; i < used; ++i)
            sorted[high[byLow[i] >> 17]++] = byLow[i];
    } else {
        std::copy(unsorted, unsorted + used, sorted);
        std::sort(sorted, sorted + used);
    }
    if (used < 2) { // not met by the callers; one symbol alone gets one bit
        if (used == 1)
            lengths[sorted[0] & 0x1FF] = 1;
        return;
    }

    // Minimum-redundancy lengths computed in place (Moffat and Katajainen).
    std::uint32_t a[kLitLenSymbols];
    for (int i = 0; i < used; ++i)
        a[i] = sorted[i] >> 9;
    a[0] += a[1];
    int root = 0, leaf = 2;
    for (int next = 1; next < used - 1; ++next) {
        if (leaf >= used || a[root] < a[leaf]) {
            a[next] = a[root];
            a[root++] = std::uint32_t(next);
        } else {
            a[next] = a[leaf++];
        }
        if (leaf >= used || (root < next && a[root] < a[leaf])) {
            a[next] += a[root];
            a[root++] = std::uint32_t(next);
        } else {
            a[next] += a[leaf++];
        }
    }
    a[used - 2] = 0;
    for (int next = used - 3; next >= 0; --next)
        a[next] = a[a[next]] + 1;
    int avail = 1, nodes = 0, depth = 0;
    root = used - 2;
    int next = used - 1;
    while (avail > 0) {
        while (root >= 0 && int(a[root]) == depth) {
            ++nodes;
            --root;
        }
        while (avail > nodes) {
            a[next--] = std::uint32_t(depth);
            --avail;
        }
        avail = 2 * nodes;
        ++depth;
        nodes = 0;
    }

    // Lengths past maxBits are cut to it; then codes are moved down a level
    // until the lengths describe a complete code again.
    int count[32] = {};
    for (int i = 0; i < used; ++i)
        ++count[std::min<int>(int(a[i]), maxBits)];
    std::uint32_t kraft = 0;
    for (int b = 1; b <= maxBits; ++b)
        kraft += std::uint32_t(count[b]) << (maxBits - b);
    while (kraft > (1u << maxBits)) {
        --count[maxBits];
        for (int b = maxBits - 1; b > 0; --b)
            if (count[b]) {
                --count[b];
                count[b + 1] += 2;
                break;
            }
        --kraft;
    }
    // The least frequent symbols get the longest codes.
    int i = 0;
    for (int b = maxBits; b > 0; --b)
        for (int k = count[b]; k > 0; --k)
            lengths[sorted[i++] & 0x1FF] = std::uint8_t(b);
}

namespace {

struct ReversedBytes
{
    std::uint8_t byte[256];

    ReversedBytes()
    {
        for (int v = 0; v < 256; ++v) {
            int r = 0;
            for (int b = 0; b < 8; ++b)
                r |= ((v >> b) & 1) << (7 - b);
            byte[v] = std::uint8_t(r);
        }
    }
};

const ReversedBytes kReversed;

// Canonical codes for the lengths, bit-reversed as deflate sends them.
void canonicalCodes(const std::uint8_t* lengths, int n, std::uint16_t* codes)
{
    int count[16] = {};
    for (int s = 0; s < n; ++s)
        ++count[lengths[s]];
    count[0] = 0;
    unsigned next[16] = {};
    unsigned code = 0;
    for (int b = 1; b < 16; ++b) {
        code = (code + unsigned(count[b - 1])) << 1;
        next[b] = code;
    }
    for (int s = 0; s < n; ++s) {
        const int len = lengths[s];
        if (!len) {
            codes[s] = 0;
            continue;
        }
        const unsigned c = next[len]++;
        const unsigned r = unsigned(kReversed.byte[c & 0xFF]) << 8 | kReversed.byte[c >> 8];
        codes[s] = std::uint16_t(r >> (16 - len));
    }
}

// The fixed Huffman codes of deflate.
struct FixedCodes
{
    // All 288 symbols: the two never used still take their places among the codes of 8 bits.
    std::uint8_t litLenLen[288];
    std::uint16_t litLenCode[288];
    std::uint8_t distLen[kDistSymbols];
    std::uint16_t distCode[kDistSymbols];

    FixedCodes()
    {
        for (int s = 0; s < 288; ++s)
            litLenLen[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        std::fill(distLen, distLen + kDistSymbols, std::uint8_t(5));
        canonicalCodes(litLenLen, 288, litLenCode);
        canonicalCodes(distLen, kDistSymbols, distCode);
    }
};

const FixedCodes kFixed;

// Code lengths of a complete code: inflaters refuse a code with gaps, which
// one used symbol alone would leave, so unused ones are added to make two.
// Their codes are never sent.
void completeLengths(const std::uint32_t* freq, int n, int maxBits, std::uint8_t* lengths)
{
    std::uint32_t counted[kLitLenSymbols];
    std::copy(freq, freq + n, counted);
    int used = 0;
    for (int s = 0; s < n && used < 2; ++s)
        used += freq[s] != 0;
    for (int s = 0; s < n && used < 2; ++s)
        if (!counted[s]) {
            counted[s] = 1;
            ++used;
        }
    FastDeflate::codeLengths(counted, n, maxBits, lengths);
}

class BitWriter
{
public:
    explicit BitWriter(std::uint8_t* out) : m_out(out) {}
    // Adds bits < 2^count; what is held stays below 64 bits: after flush()
    // fewer than 8 are held, and one token adds at most 48.
    void add(std::uint32_t bits, int count)
    {
        m_buffer |= std::uint64_t(bits) << m_count;
        m_count += count;
    }
    // Writes the whole bytes held, as one store of 8 bytes: the room checked
    // beforehand has 8 bytes to spare.
    void flush()
    {
        storeLE64(m_out, m_buffer);
        m_out += m_count >> 3;
        m_buffer >>= m_count & ~7;
        m_count &= 7;
    }
    void put(std::uint32_t bits, int count)
    {
        add(bits, count);
        flush();
    }
    std::uint8_t* finish()
    {
        flush();
        if (m_count > 0)
            *m_out++ = std::uint8_t(m_buffer);
        m_buffer = 0;
        m_count = 0;
        return m_out;
    }

private:
    std::uint8_t* m_out;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

} // namespace

struct FastDeflate::State
{
    // Positions are stored as base + offset, and base grows with every
    // buffer: entries of earlier buffers fall below it, so the table needs no
    // clearing between buffers and a buffer never matches into another.
    std::uint32_t table[1 << kHashBits] = {};
    std::uint32_t base = kMaxInput;
    // A literal is its byte; a match is length << 16 | distance.
    std::uint32_t tokens[kMaxInput];
    std::uint32_t litLenFreq[kLitLenSymbols];
    std::uint32_t distFreq[kDistSymbols];
};

FastDeflate::FastDeflate() : m_state(new (std::nothrow) State) {}

FastDeflate::~FastDeflate() = default;

size_t FastDeflate::compress(const void* input, size_t inSize, void* output, size_t outRoom)
{
    if (inSize > kMaxInput || !m_state)
        return 0;
    State& st = *m_state;
    const auto* in = static_cast<const std::uint8_t*>(input);
    const int n = int(inSize);
    if (st.base > 0xFFFFFFFFu - 2 * kMaxInput) {
        std::fill(std::begin(st.table), std::end(st.table), 0u);
        st.base = kMaxInput;
    }
    const std::uint32_t base = st.base;
    st.base += kMaxInput;

    std::uint32_t* litLenFreq = st.litLenFreq;
    std::uint32_t* distFreq = st.distFreq;
    std::fill(litLenFreq, litLenFreq + kLitLenSymbols, 0u);
    std::fill(distFreq, distFreq + kDistSymbols, 0u);
    std::uint32_t* tokens = st.tokens;
    int tokenCount = 0;

    // Greedy parse: take the match at the hashed earlier position when it
    // holds, and go on after it without indexing what it covers.
    int pos = 0;
    while (pos + kMinMatch <= n) {
        const std::uint32_t cur = load32(in + pos);
        const std::uint32_t h = hash(cur);
        const std::uint32_t cand = st.table[h];
        st.table[h] = base + std::uint32_t(pos);
        if (cand >= base && load32(in + (cand - base)) == cur) {
            const std::uint8_t* a = in + pos;
            const std::uint8_t* b = in + (cand - base);
            const int maxLen = std::min(kMaxMatch, n - pos);
            int len = kMinMatch;
            for (;;) {
                if (len + 8 <= maxLen) {
                    const std::uint64_t x = load64(a + len) ^ load64(b + len);
                    if (x) {
                        len += firstDifferingByte(x);
                        break;
                    }
                    len += 8;
                } else {
                    while (len < maxLen && a[len] == b[len])
                        ++len;
                    break;
                }
            }
            const unsigned dist = unsigned(a - b);
            tokens[tokenCount++] = std::uint32_t(len) << 16 | dist;
            ++litLenFreq[257 + kSlots.length[len - 3]];
            ++distFreq[distSlot(dist)];
            // One position near the match's end is indexed: the next record
            // of a table often repeats from there (5 % smaller, no slower).
            const int last = pos + len - 3;
            if (last + kMinMatch <= n)
                st.table[hash(load32(in + last))] = base + std::uint32_t(last);
            pos += len;
            continue;
        }
        tokens[tokenCount++] = in[pos];
        ++litLenFreq[in[pos]];
        ++pos;
    }
    for (; pos < n; ++pos) {
        tokens[tokenCount++] = in[pos];
        ++litLenFreq[in[pos]];
    }
    litLenFreq[kEndOfBlock] = 1;

    // The two codes of the block.
    std::uint8_t litLenLen[kLitLenSymbols];
    std::uint8_t distLen[kDistSymbols];
    completeLengths(litLenFreq, kLitLenSymbols, 15, litLenLen);
    completeLengths(distFreq, kDistSymbols, 15, distLen);
    int hlit = kLitLenSymbols;
    while (hlit > 257 && !litLenLen[hlit - 1])
        --hlit;
    int hdist = kDistSymbols;
    while (hdist > 1 && !distLen[hdist - 1])
        --hdist;

    // Their lengths, run-length coded as one sequence.
    std::uint8_t all[kLitLenSymbols + kDistSymbols];
    std::memcpy(all, litLenLen, size_t(hlit));
    std::memcpy(all + hlit, distLen, size_t(hdist));
    const int allCount = hlit + hdist;
    std::uint8_t clSymbols[kLitLenSymbols + kDistSymbols];
    std::uint8_t clExtra[kLitLenSymbols + kDistSymbols];
    int clCount = 0;
    std::uint32_t clFreq[kCodeLenSymbols] = {};
    auto emitCl = [&](int symbol, int extra) {
        clSymbols[clCount] = std::uint8_t(symbol);
        clExtra[clCount++] = std::uint8_t(extra);
        ++clFreq[symbol];
    };
    for (int i = 0; i < allCount;) {
        const std::uint8_t v = all[i];
        int run = 1;
        while (i + run < allCount && all[i + run] == v)
            ++run;
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const int r = std::min(run, 138);
                emitCl(18, r - 11);
                run -= r;
            }
            if (run >= 3) {
                emitCl(17, run - 3);
                run = 0;
            }
            for (; run > 0; --run)
                emitCl(0, 0);
        } else {
            emitCl(v, 0);
            --run;
            while (run >= 3) {
                const int r = std::min(run, 6);
                emitCl(16, r - 3);
                run -= r;
            }
            for (; run > 0; --run)
                emitCl(v, 0);
        }
    }
    std::uint8_t clLen[kCodeLenSymbols];
    completeLengths(clFreq, kCodeLenSymbols, 7, clLen);
    int hclen = kCodeLenSymbols;
    while (hclen > 4 && !clLen[kCodeLenOrder[hclen - 1]])
        --hclen;

    // The exact sizes of the three kinds of block; the smallest is written,
    // as zlib does, and a stream that does not fit is not written at all.
    std::uint64_t dynamicBits = 3 + 5 + 5 + 4 + 3 * std::uint64_t(hclen);
    std::uint64_t fixedBits = 3;
    for (int s = 0; s < kCodeLenSymbols; ++s)
        dynamicBits += std::uint64_t(clFreq[s]) * (clLen[s] + kCodeLenExtra[s]);
    for (int s = 0; s < kLitLenSymbols; ++s) {
        const int extra = s > 256 ? kLengthExtra[s - 257] : 0;
        dynamicBits += std::uint64_t(litLenFreq[s]) * (litLenLen[s] + extra);
        fixedBits += std::uint64_t(litLenFreq[s]) * (kFixed.litLenLen[s] + extra);
    }
    for (int s = 0; s < kDistSymbols; ++s) {
        dynamicBits += std::uint64_t(distFreq[s]) * (distLen[s] + kDistExtra[s]);
        fixedBits += std::uint64_t(distFreq[s]) * (5 + kDistExtra[s]);
    }
    const std::uint64_t storedBits = 8 * (1 + 4 + std::uint64_t(n)); // header, padding, LEN, NLEN, data
    const std::uint64_t bits = std::min({dynamicBits, fixedBits, storedBits});
    if (2 + (bits + 7) / 8 + 4 + 8 > outRoom) // the bit writer's stores need 8 bytes to spare
        return 0;

    auto* out = static_cast<std::uint8_t*>(output);
    out[0] = 0x78; // deflate, 32 KiB window
    out[1] = 0x01; // fastest level; 0x7801 is a multiple of 31
    BitWriter w(out + 2);
    auto emitTokens = [&](const std::uint16_t* litLenCode, const std::uint8_t* litLenBits,
                          const std::uint16_t* distCode, const std::uint8_t* distBits) {
        for (int i = 0; i < tokenCount; ++i) {
            const std::uint32_t t = tokens[i];
            if (t < 256) {
                w.put(litLenCode[t], litLenBits[t]);
                continue;
            }
            const unsigned len = t >> 16;
            const unsigned dist = t & 0xFFFF;
            const int ls = kSlots.length[len - 3];
            w.add(litLenCode[257 + ls] | (len - kLengthBase[ls]) << litLenBits[257 + ls],
                  litLenBits[257 + ls] + kLengthExtra[ls]);
            const int ds = distSlot(dist);
            w.add(distCode[ds] | (dist - kDistBase[ds]) << distBits[ds], distBits[ds] + kDistExtra[ds]);
            w.flush();
        }
        w.put(litLenCode[kEndOfBlock], litLenBits[kEndOfBlock]);
    };
    if (bits == storedBits && bits < fixedBits && bits < dynamicBits) {
        w.put(1, 3); // the final block, stored
        std::uint8_t* p = w.finish();
        const std::uint16_t len = std::uint16_t(n);
        p[0] = std::uint8_t(len);
        p[1] = std::uint8_t(len >> 8);
        p[2] = std::uint8_t(~len);
        p[3] = std::uint8_t(~len >> 8);
        if (n)
            std::memcpy(p + 4, in, inSize);
        w = BitWriter(p + 4 + n);
    } else if (bits == fixedBits && bits < dynamicBits) {
        w.put(1 | 1 << 1, 3); // the final block, fixed Huffman codes
        emitTokens(kFixed.litLenCode, kFixed.litLenLen, kFixed.distCode, kFixed.distLen);
    } else {
        std::uint16_t litLenCode[kLitLenSymbols];
        std::uint16_t distCode[kDistSymbols];
        std::uint16_t clCode[kCodeLenSymbols];
        canonicalCodes(litLenLen, kLitLenSymbols, litLenCode);
        canonicalCodes(distLen, kDistSymbols, distCode);
        canonicalCodes(clLen, kCodeLenSymbols, clCode);
        w.put(1 | 2 << 1, 3); // the final block, dynamic Huffman codes
        w.put(std::uint32_t(hlit - 257), 5);
        w.put(std::uint32_t(hdist - 1), 5);
        w.put(std::uint32_t(hclen - 4), 4);
        for (int i = 0; i < hclen; ++i)
            w.put(clLen[kCodeLenOrder[i]], 3);
        for (int i = 0; i < clCount; ++i) {
            const int s = clSymbols[i];
            w.put(clCode[s], clLen[s]);
            if (kCodeLenExtra[s])
                w.put(clExtra[i], kCodeLenExtra[s]);
        }
        emitTokens(litLenCode, litLenLen, distCode, distLen);
    }
    std::uint8_t* end = w.finish();
    const std::uint32_t adler = libdeflate_adler32(1, in, inSize);
    end[0] = std::uint8_t(adler >> 24);
    end[1] = std::uint8_t(adler >> 16);
    end[2] = std::uint8_t(adler >> 8);
    end[3] = std::uint8_t(adler);
    return size_t(end + 4 - out);
}
