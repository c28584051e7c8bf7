#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A zlib stream maker for the fastest level, for buffers of at most one
// archive block (16384 bytes). It parses greedily with one hash table entry
// per 4-byte hash and does not index the bytes inside a match, then writes one
// deflate block with dynamic Huffman codes. On table data full of long repeats
// this is about twice as fast as libdeflate's level 1, which indexes every
// byte, at a similar size; what it writes is plain zlib data that any zlib reads.
class FastDeflate
{
public:
    static constexpr size_t kMaxInput = 16384;

    FastDeflate();
    ~FastDeflate();
    FastDeflate(const FastDeflate&) = delete;
    FastDeflate& operator=(const FastDeflate&) = delete;

    // Huffman code lengths of at most maxBits (up to 15) for freq[0..n), n at
    // most 286, zero for unused symbols; with two or more used symbols the
    // code is complete. Public for its tests.
    static void codeLengths(const std::uint32_t* freq, int n, int maxBits, std::uint8_t* lengths);

    bool ready() const { return m_state != nullptr; } // false: no memory for its tables

    // One complete zlib stream of in[0..inSize) into out; its length, or 0
    // when it would be longer than outRoom. inSize at most kMaxInput.
    size_t compress(const void* in, size_t inSize, void* out, size_t outRoom);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
