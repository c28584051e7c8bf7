#include "BlockWorkers.h"

#include <algorithm>

#include <libdeflate.h>

#include "FastDeflate.h"

namespace {

// Blocks in the ring with workers at least: a few per worker run dry often
// when there is only one, and a worker that ran dry must be woken again.
constexpr int kMinDepth = 16;

// zlib's levels on libdeflate's scale, which follows zlib's from 0 to 9.
int libdeflateLevel(int zlibLevel)
{
    return zlibLevel < 0 ? 6 : std::min(zlibLevel, 9);
}

} // namespace

struct BlockWorkers::Stream
{
    libdeflate_compressor* compressor = nullptr;
    libdeflate_decompressor* decompressor = nullptr;
    // The fastest level has its own maker: libdeflate's level 1 spends half
    // its time indexing the bytes inside long matches of table data.
    std::unique_ptr<FastDeflate> fastest;
    bool ready = false;

    Stream(Direction d, int level)
    {
        if (d == Direction::Deflate && level == 1)
            ready = (fastest = std::make_unique<FastDeflate>())->ready();
        else if (d == Direction::Deflate)
            ready = (compressor = libdeflate_alloc_compressor(libdeflateLevel(level))) != nullptr;
        else
            ready = (decompressor = libdeflate_alloc_decompressor()) != nullptr;
    }
    ~Stream()
    {
        libdeflate_free_compressor(compressor);
        libdeflate_free_decompressor(decompressor);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void deflate(Block& block);
    void inflate(Block& block);
};

BlockWorkers::BlockWorkers(Direction direction, int level, int threads)
    : m_direction(direction), m_level(level),
      m_depth(std::uint64_t(threads > 0 ? std::max(kMinDepth, 4 * threads) : 1)), m_blocks(new Block[m_depth]),
      m_done(new bool[m_depth]()), m_waitFirst(m_depth), m_waitLast(m_depth)
{
    if (threads <= 0) {
        m_own = std::make_unique<Stream>(direction, level);
        return;
    }
    m_threads.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

BlockWorkers::~BlockWorkers()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workReady.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

BlockWorkers::Block& BlockWorkers::add()
{
    Q_ASSERT(!full()); // callers drain the oldest block first
    Block& b = m_blocks[m_submitted % m_depth];
    b.result = 0;
    b.raw = false;
    b.error = nullptr;
    return b;
}

void BlockWorkers::submit()
{
    const std::uint64_t slot = m_submitted % m_depth;
    Block& b = m_blocks[slot];
    if (m_threads.empty() || b.raw) {
        if (!b.raw)
            run(*m_own, b);
        std::lock_guard lock(m_mutex);
        m_done[slot] = true;
        ++m_submitted;
        return;
    }
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(slot);
        ++m_submitted;
        wake = m_idle > 0;
    }
    // A worker that is busy takes the block when it is done; waking one costs a system call per block.
    if (wake)
        m_workReady.notify_one();
}

BlockWorkers::Block& BlockWorkers::oldest()
{
    Q_ASSERT(!empty());
    const std::uint64_t slot = m_head % m_depth;
    std::unique_lock lock(m_mutex);
    // Rather than wait, the calling thread does the oldest blocks no worker
    // has begun: on a machine with few cores it then works as one more worker
    // while the others are behind, and sleeps less often.
    while (!m_done[slot] && !m_jobs.empty()) {
        const std::uint64_t job = m_jobs.front();
        m_jobs.pop_front();
        lock.unlock();
        if (!m_own)
            m_own = std::make_unique<Stream>(m_direction, m_level);
        run(*m_own, m_blocks[job]);
        lock.lock();
        m_done[job] = true;
    }
    if (!m_done[slot]) {
        // Workers take blocks in order, so waiting for half the ring's blocks
        // at once costs little and wakes this thread once for all of them.
        const std::uint64_t batch = std::min(m_submitted - m_head, std::max<std::uint64_t>(1, m_depth / 2));
        m_waitFirst = slot;
        m_waitLast = (m_head + batch - 1) % m_depth;
        m_blockDone.wait(lock, [&] { return m_done[m_waitFirst] && m_done[m_waitLast]; });
        m_waitFirst = m_waitLast = m_depth;
    }
    return m_blocks[slot];
}

void BlockWorkers::pop()
{
    std::lock_guard lock(m_mutex);
    m_done[m_head % m_depth] = false;
    ++m_head;
}

void BlockWorkers::clear()
{
    std::unique_lock lock(m_mutex);
    m_jobs.clear(); // what no worker has begun is not begun any more
    m_clearing = true;
    m_blockDone.wait(lock, [&] { return m_busy == 0; });
    m_clearing = false;
    for (std::uint64_t i = 0; i < m_depth; ++i)
        m_done[i] = false;
    m_head = m_submitted;
}

void BlockWorkers::work()
{
    Stream stream(m_direction, m_level);
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_stopping && m_jobs.empty()) {
            ++m_idle;
            m_workReady.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            --m_idle;
        }
        if (m_stopping)
            return;
        const std::uint64_t slot = m_jobs.front();
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        if (predBlokem)
            predBlokem();
        run(stream, m_blocks[slot]);
        lock.lock();
        --m_busy;
        m_done[slot] = true;
        if ((m_waitFirst < m_depth && m_done[m_waitFirst] && m_done[m_waitLast]) || (m_clearing && m_busy == 0))
            m_blockDone.notify_one();
    }
}

void BlockWorkers::run(Stream& stream, Block& block)
{
    if (!stream.ready) {
        block.error = "not enough memory to compress";
        return;
    }
    if (m_direction == Direction::Deflate)
        stream.deflate(block);
    else
        stream.inflate(block);
}

void BlockWorkers::Stream::deflate(Block& block)
{
    // The output room is larger than a block, so that a stream of up to one
    // block always comes out whatever room the library keeps for itself; a
    // longer one goes raw.
    const size_t n =
        fastest ? fastest->compress(block.in, size_t(block.inSize), block.out, sizeof block.out)
                : libdeflate_zlib_compress(compressor, block.in, size_t(block.inSize), block.out, sizeof block.out);
    block.result = n > 0 && n <= size_t(ArchivFormat::kBlok) ? int(n) : -block.inSize;
}

void BlockWorkers::Stream::inflate(Block& block)
{
    size_t used = 0;
    size_t produced = 0;
    const libdeflate_result rc = libdeflate_zlib_decompress_ex(decompressor, block.in, size_t(block.inSize), block.out,
                                                               ArchivFormat::kBlok, &used, &produced);
    block.result = rc == LIBDEFLATE_SUCCESS ? int(produced) : 0;
    // One whole stream (header, data, Adler-32), nothing after it, and no more than one block of output.
    if (rc == LIBDEFLATE_INSUFFICIENT_SPACE)
        block.error = "more than 16384 bytes";
    else if (rc != LIBDEFLATE_SUCCESS)
        block.error = "not a whole zlib stream";
    else if (used != size_t(block.inSize))
        block.error = "data after the end of the stream";
}
