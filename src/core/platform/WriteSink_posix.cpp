/*
 * Routes writes through one replaceable sink held in an atomic pointer, which defaults to
 * SystemSink. WriteAll uses whichever sink was current when it began, so a swap during a call does
 * not change that call.
 */
#include "core/platform/WriteSink.h"

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace varnelle::platform {

namespace {

class SystemSink final : public WriteSink
{
public:
    qint64 write(int fd, const char *data, qint64 size, qint64 offset, int *err) override
    {
        const ssize_t n = offset < 0 ? ::write(fd, data, size_t(size)) : ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0)
            *err = errno;
        return qint64(n);
    }
};

SystemSink systemSink;
std::atomic<WriteSink *> current{&systemSink};

} // namespace

WriteSink &CurrentWriteSink()
{
    return *current.load(std::memory_order_acquire);
}

WriteSink *SetWriteSink(WriteSink *sink)
{
    // A null sink puts the system one back, and the old pointer is returned so a test can restore
    // it.
    return current.exchange(sink ? sink : &systemSink, std::memory_order_acq_rel);
}

bool WriteSinkReplaced()
{
    return current.load(std::memory_order_acquire) != &systemSink;
}

int WriteAll(int fd, const char *data, qint64 size, qint64 offset)
{
    WriteSink &sink = CurrentWriteSink();
    for (qint64 done = 0; done < size;) {
        int err = 0;
        // A positioned write advances its offset with each chunk, while a negative offset stays -1
        // for the file position.
        const qint64 n = sink.write(fd, data + done, size - done, offset < 0 ? -1 : offset + done, &err);
        if (n < 0 && err == EINTR)
            continue;
        if (n < 0)
            return err;
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

} // namespace varnelle::platform
