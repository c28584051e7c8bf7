#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ArchivFormat.h"

// Compresses or inflates archive blocks on worker threads, while the calling
// thread reads and writes them in their order. Every block is a zlib stream of
// its own, so the bytes do not depend on which thread made them. The streams
// are made and read with libdeflate, several times faster than zlib on whole
// buffers, and those of the fastest level with FastDeflate; what they write
// is plain zlib data that any zlib reads.
//
// The blocks live in a ring of a few per thread (16 at least): memory stays the same
// whatever the file size. With no worker threads, submit() does the work at
// once on the calling thread; with workers, oldest() does blocks not yet
// begun itself instead of waiting for them.
//
// Use: add() a block, fill it, submit(); oldest() waits for the first block
// not yet taken, pop() gives it back. Only the creating thread calls these.
class BlockWorkers
{
public:
    enum class Direction
    {
        Deflate,
        Inflate
    };

    struct Block
    {
        char in[ArchivFormat::kBlok];
        char out[ArchivFormat::kBlok + 256]; // inflate uses the first kBlok
        int inSize = 0;
        // Deflate: the stream's length (> 0) or -inSize when it is longer
        // than one block (the block goes raw). Inflate: the bytes produced into `out`.
        int result = 0;
        bool raw = false;            // inflate: nothing to do, `in` holds the file's bytes
        const char* error = nullptr; // compressing or inflating failed: its reason
    };

    // threads 0: no worker threads. level: zlib level for Deflate (-1 the default, 0 to 9).
    BlockWorkers(Direction direction, int level, int threads);
    ~BlockWorkers(); // waits for blocks in work, then ends the threads
    BlockWorkers(const BlockWorkers&) = delete;
    BlockWorkers& operator=(const BlockWorkers&) = delete;

    int threads() const { return int(m_threads.size()); }
    bool full() const { return m_submitted - m_head >= m_depth; }
    bool empty() const { return m_submitted == m_head; }
    // True while more than half the ring is in use. A caller that found the
    // ring full drains it to here before adding again, so that it and the
    // workers wake once per few blocks rather than once per block.
    bool busy() const { return 2 * (m_submitted - m_head) > m_depth; }

    Block& add();    // the next free block; only while !full()
    void submit();   // hands the block from add() over
    Block& oldest(); // waits until the oldest submitted block is done; only while !empty()
    void pop();
    void clear(); // drops every submitted block (waits for those in work)

    // Called on a worker thread before it works on a block; a test slows some
    // blocks down there so that later blocks are done first.
    static inline void (*predBlokem)() = nullptr;

private:
    struct Stream;
    void work();
    void run(Stream& stream, Block& block);

    const Direction m_direction;
    const int m_level;
    const std::uint64_t m_depth; // blocks in the ring
    std::unique_ptr<Block[]> m_blocks;
    std::unique_ptr<bool[]> m_done;
    std::unique_ptr<Stream> m_own; // the stream of the calling thread

    // Sequence numbers of blocks: handed over and given back; block n lives in slot n % m_depth.
    std::uint64_t m_submitted = 0;
    std::uint64_t m_head = 0;
    std::deque<std::uint64_t> m_jobs; // slots waiting for a worker, oldest first
    int m_busy = 0;                   // blocks a worker is on
    int m_idle = 0;                   // workers waiting for a block
    // The calling thread waits for these two slots (the oldest block and a
    // few after it) to be done; m_depth when it does not wait.
    std::uint64_t m_waitFirst;
    std::uint64_t m_waitLast;
    bool m_clearing = false; // the calling thread waits for the workers to finish
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_blockDone;
    std::vector<std::thread> m_threads;
};
