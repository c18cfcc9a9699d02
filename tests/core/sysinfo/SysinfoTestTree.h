#pragma once
// Small folder trees for the statistics tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace varnelle::test {

inline void WriteFile(const QString &path, qint64 size)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    if (size > 0) {
        ASSERT_TRUE(f.resize(size));  // sparse: sizes of gigabytes cost nothing
    }
}

} // namespace varnelle::test
