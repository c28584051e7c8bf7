#include "BlockWorkers.h"

#include <algorithm>

#include <zlib.h>

struct BlockWorkers::Stream
{
    z_stream z{};
    bool ready = false;
    Direction direction;

    Stream(Direction d, int level) : direction(d)
    {
        if (d == Direction::Deflate)
            ready = deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        else
            ready = inflateInit(&z) == Z_OK;
    }
    ~Stream()
    {
        if (!ready)
            return;
        if (direction == Direction::Deflate)
            deflateEnd(&z);
        else
            inflateEnd(&z);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
};

BlockWorkers::BlockWorkers(Direction direction, int level, int threads)
    : m_direction(direction), m_level(level), m_depth(std::uint64_t(threads > 0 ? 4 * threads : 1)),
      m_blocks(new Block[m_depth]), m_done(new bool[m_depth]()), m_waitFirst(m_depth), m_waitLast(m_depth)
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
        block.error = "not enough memory for zlib";
        return;
    }
    if (m_direction == Direction::Deflate)
        deflateBlock(&stream.z, block);
    else
        inflateBlock(&stream.z, block);
}

void BlockWorkers::deflateBlock(void* zstream, Block& block)
{
    z_stream& z = *static_cast<z_stream*>(zstream);
    z.next_in = reinterpret_cast<Bytef*>(block.in);
    z.avail_in = uInt(block.inSize);
    z.next_out = reinterpret_cast<Bytef*>(block.out);
    z.avail_out = uInt(ArchivFormat::kBlok);
    // One call finishes the stream; one that does not fit the buffer stops with Z_OK or Z_BUF_ERROR.
    const int rc = deflate(&z, Z_FINISH);
    if (rc == Z_STREAM_END)
        block.result = ArchivFormat::kBlok - int(z.avail_out);
    else if (rc == Z_OK || rc == Z_BUF_ERROR)
        block.result = -block.inSize;
    else
        block.error = z.msg ? z.msg : "deflate failed";
    if (deflateReset(&z) != Z_OK && !block.error)
        block.error = "deflateReset failed";
}

void BlockWorkers::inflateBlock(void* zstream, Block& block)
{
    z_stream& z = *static_cast<z_stream*>(zstream);
    z.next_in = reinterpret_cast<Bytef*>(block.in);
    z.avail_in = uInt(block.inSize);
    z.next_out = reinterpret_cast<Bytef*>(block.out);
    z.avail_out = uInt(ArchivFormat::kBlok);
    const int rc = inflate(&z, Z_FINISH);
    block.result = ArchivFormat::kBlok - int(z.avail_out);
    // One whole stream, nothing after it, and no more than one buffer of output.
    if (rc == Z_STREAM_END && z.avail_in != 0)
        block.error = "data after the end of the stream";
    else if (rc == Z_BUF_ERROR && z.avail_out == 0)
        block.error = "more than 16384 bytes";
    else if (rc != Z_STREAM_END)
        block.error = z.msg ? z.msg : "stream cut short";
    if (inflateReset(&z) != Z_OK && !block.error)
        block.error = "inflateReset failed";
}
