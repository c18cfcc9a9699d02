/*
 * Checks that the path services accept a name holding a byte that is not UTF-8 when it is given in
 * the form DecodePath returns. Attributes, times and a copy to another such name are all set and
 * read back through that form. The lossy QString::fromUtf8 form of the same name must make every
 * call fail with an error showing the replacement character, and the raw file must keep its bytes.
 */
#include "PlatformTestUtil.h"

#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "core/platform/FileTimes.h"
#include "core/platform/PathNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

// A name with bytes that are not UTF-8, as another program may create it: every service works on
// the program's (escaped) form of it, and the lossy U+FFFD form is a clean error.
TEST(UndecodableNamesTest, EveryServiceHandlesBothForms)
{
    QTemporaryDir tmp;
    const QByteArray raw = EncodePath(tmp.path()) + "/Caf\xe9 (latin-1).txt";
    ASSERT_TRUE(writeBytes(raw, "bytes"));
    const QString good = DecodePath(raw);
    const QString lossy = QString::fromUtf8(raw);
    // Guards the premise: re-encoding the lossy form must not give back the raw bytes, or it would
    // reach the same file and the failure checks would mean nothing.
    ASSERT_NE(EncodePath(lossy), raw);

    QString err;
    EXPECT_EQ(GetFileAttributes(good, &err), quint32(faNormal)) << err.toStdString();
    EXPECT_TRUE(SetFileAttributes(good, faHidden | faArchive, &err)) << err.toStdString();
    EXPECT_EQ(GetFileAttributes(good), quint32(faHidden | faArchive));
    FileTimes t;
    t.creation = t.lastWrite = QDateTime(QDate(2003, 4, 5), QTime(6, 7, 8), Qt::UTC);
    EXPECT_TRUE(SetFileTimes(good, t, &err)) << err.toStdString();
    EXPECT_EQ(GetFileTimes(good)->lastWrite, t.lastWrite);
    EXPECT_EQ(GetFileTimes(good)->creation, t.creation);
    const QString copy = DecodePath(QByteArray(EncodePath(tmp.path()) + "/copy \xe9"));
    EXPECT_TRUE(CopyNoReplace(good, copy, &err)) << err.toStdString();
    EXPECT_EQ(readBytes(EncodePath(copy)), "bytes");

    auto failsCleanly = [&](bool ok, const char *what) {
        EXPECT_FALSE(ok) << what;
        // The error must show the U+FFFD that the lossy name carries. err is cleared so that each
        // call's message is judged on its own.
        EXPECT_TRUE(err.contains(QChar(QChar::ReplacementCharacter))) << what << ": " << err.toStdString();
        err.clear();
    };
    failsCleanly(GetFileAttributes(lossy, &err).has_value(), "GetFileAttributes");
    failsCleanly(SetFileAttributes(lossy, faNormal, &err), "SetFileAttributes");
    failsCleanly(GetFileTimes(lossy, &err).has_value(), "GetFileTimes");
    failsCleanly(SetFileTimes(lossy, t, &err), "SetFileTimes");
    failsCleanly(CopyNoReplace(lossy, tmp.path() + "/x", &err), "CopyNoReplace");
    failsCleanly(MoveToTrash(lossy, &err), "MoveToTrash");
    EXPECT_EQ(readBytes(raw), "bytes");

    ::unlink(raw.constData());
    ::unlink(EncodePath(copy).constData());
}

} // namespace
