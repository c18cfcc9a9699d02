#pragma once
// A write sink that fails at a chosen byte, like a disk that fills up in the middle of a write:
// the bytes before it reach the file, then the write fails with ENOSPC. Installed for its
// lifetime; counts the bytes of every guarded write from then on. The fault strikes once, so that
// a writer's own repair (putting old bytes back) is written as on a real disk.

#include "core/platform/WriteSink.h"

#include <cerrno>

namespace varnelle::test {

class WriteFault final : public platform::WriteSink
{
public:
    enum Kind {
        NoSpace,     ///< the write reaching failAt fails whole with ENOSPC
        ShortWrite,  ///< it writes only the bytes before failAt; the next write fails with ENOSPC
    };

    WriteFault(qint64 failAt, Kind kind) : m_failAt(failAt), m_kind(kind), m_next(platform::SetWriteSink(this)) {}
    ~WriteFault() override { platform::SetWriteSink(m_next); }
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;

    qint64 write(int fd, const char *data, qint64 size, qint64 offset, int *err) override
    {
        if (m_struck || m_seen + size <= m_failAt)
            return pass(fd, data, size, offset, err);
        const qint64 before = m_failAt - m_seen;
        if (m_kind == ShortWrite && before > 0)
            return pass(fd, data, before, offset, err);
        m_struck = true;
        *err = ENOSPC;
        return -1;
    }

    bool struck() const { return m_struck; }

private:
    qint64 pass(int fd, const char *data, qint64 size, qint64 offset, int *err)
    {
        const qint64 n = m_next->write(fd, data, size, offset, err);
        if (n > 0)
            m_seen += n;
        return n;
    }

    qint64 m_failAt;
    Kind m_kind;
    platform::WriteSink *m_next;
    qint64 m_seen = 0;
    bool m_struck = false;
};

} // namespace varnelle::test
