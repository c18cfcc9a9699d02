#pragma once
// A file name that is not UTF-8 and the name a decoding makes of it, and raw reads and writes by
// bytes, so that no Qt path conversion hides which of the two was touched.

#include <QByteArray>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace varnelle::test {

// 0xFF and a Latin-1 "é": neither is UTF-8
inline const QByteArray Foreign = "n\xff\xe9";
// the same name decoded and encoded again
inline const QByteArray Spelling = "n\xef\xbf\xbd\xef\xbf\xbd";

inline void put(const QByteArray &path, const QByteArray &data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
    ::close(fd);
}

inline QByteArray get(const QByteArray &path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "(missing)";
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        out.append(buf, n);
    ::close(fd);
    return out;
}

} // namespace varnelle::test
