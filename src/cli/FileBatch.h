#pragma once
// Helpers for commands that look at a few bytes of many files and print a line for some of them.

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace varnelle::cli {

/// Calls work(from, to) over [0, n) split into one range per core: each file costs an open and a
/// small read, so the time goes to system calls that two threads overlap. Short lists stay on
/// this thread. Results are to be stored by index, so the output keeps the given order.
template <typename Work>
void ForEachFileRange(qsizetype n, Work work)
{
    const int threads = n < 256 ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, n * t / threads, n * (t + 1) / threads);
    work(qsizetype(0), n / threads);
    for (std::thread &t : pool)
        t.join();
}

/// Standard output in large blocks instead of a write per line.
class BlockOutput
{
public:
    ~BlockOutput() { flush(); }
    QByteArray &buffer() { return m_buffer; }
    /// Writes the block once it is large.
    void lineDone()
    {
        if (m_buffer.size() >= Block)
            flush();
    }
    void flush()
    {
        std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), stdout);
        m_buffer.clear();
    }

private:
    static constexpr qsizetype Block = 1 << 16;
    QByteArray m_buffer;
};

} // namespace varnelle::cli
