// Every seed of the JPEG fuzz target through the segment walker, the tail test and the reducer,
// with the same invariants the fuzz target checks.
#include "core/cleanup/JpegReducer.h"
#include "core/cleanup/JpegSegments.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(JpegFuzzSeeds, ReadersKeepTheirInvariants)
{
    const QDir dir(QStringLiteral(VARNELLE_FIXTURES "/fuzz/jpegsegments"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_GE(names.size(), 8);
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const JpegWalk walk = WalkJpegSegments(bytes);
        qint64 last = 2;
        for (const JpegSegment &s : walk.segments) {
            EXPECT_GE(s.offset, last) << name.toStdString();
            EXPECT_LE(s.end, bytes.size()) << name.toStdString();
            last = s.end;
        }
        const qint64 eoi = LastEndOfImage(bytes);
        if (IsJpegCompleteData(bytes)) {
            EXPECT_GE(eoi, 0) << name.toStdString();
        }
        QByteArray reduced = bytes;
        const qint64 saved = ReduceJpegData(reduced, {true, true, true});
        EXPECT_EQ(reduced.size() + saved, bytes.size()) << name.toStdString();
    }
}
