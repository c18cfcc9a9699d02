/*
 * Tests how GetFileAttributes and SetFileAttributes map DOS-style attribute bits onto a POSIX
 * file. The directory bit comes from the file type, hidden from a leading dot or the stored
 * user.DOSATTRIB text, read-only from the write permission bits, and archive and system from that
 * text alone. Setting rewrites the text and the mode together and keeps stored bits it does not
 * manage. When the attribute cannot be stored, setting fails without changes; a ramfs mount and a
 * run as user nobody cover these failure paths.
 */
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/FileAttributes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

struct FileAttributesTest : ::testing::Test
{
    QTemporaryDir tmp;
    QString p(const QString &name) const { return tmp.path() + "/" + name; }
    mode_t modeOf(const QString &path) const
    {
        // Zeroed so a failed stat yields mode 0 instead of garbage.
        struct stat st = {};
        ::stat(path.toUtf8().constData(), &st);
        // Keeps the permission, setuid, setgid and sticky bits and drops the file type.
        return st.st_mode & 07777;
    }
};

TEST_F(FileAttributesTest, PlainEntries)
{
    ASSERT_TRUE(writeFile(p("plain"), ""));
    ASSERT_TRUE(writeFile(p(".dot"), ""));
    ASSERT_TRUE(QDir().mkdir(p("dir")));
    ASSERT_TRUE(writeFile(p("locked"), "", 0444));
    EXPECT_EQ(GetFileAttributes(p("plain")), quint32(faNormal));
    EXPECT_EQ(GetFileAttributes(p(".dot")), quint32(faHidden));
    EXPECT_EQ(GetFileAttributes(p("dir")), quint32(faDirectory));
    // A trailing slash still names the folder.
    EXPECT_EQ(GetFileAttributes(p("dir/")), quint32(faDirectory));
    EXPECT_EQ(GetFileAttributes(p("locked")), quint32(faReadOnly));
    // the text head of Samba's binary form counts as well
    ASSERT_TRUE(setXattr(p("plain"), "user.DOSATTRIB", QByteArray("0x22\0\3\0\0\0\x11\x22", 10)));
    // Only the text before the first NUL is parsed: 0x22 is hidden (0x2) plus archive (0x20), as
    // the table below pairs them; "plain" has no dot, so hidden comes from the text.
    EXPECT_EQ(GetFileAttributes(p("plain")), quint32(faHidden | faArchive));
}

TEST_F(FileAttributesTest, SetAndReadBack)
{
    ASSERT_TRUE(writeFile(p("f"), "", 0664));
    ASSERT_TRUE(QDir().mkdir(p("d")));
    struct Case { quint32 set; const char *stored; };
    const Case cases[] = {
        {faReadOnly, "0x1"},
        {faHidden, "0x2"},
        {faSystem | faArchive, "0x24"},
        {faReadOnly | faHidden | faSystem | faArchive, "0x27"},
        {faArchive | faNormal, "0x20"},  // normal on its own means "no bits"
        {0, "<none>"},
    };
    for (const QString &path : {p("f"), p("d")}) {
        // Folders report faDirectory on top of whatever was set, yet the stored texts are the same
        // as for the file, so that bit is never written.
        const quint32 dirBit = path == p("d") ? quint32(faDirectory) : 0u;
        for (const Case &c : cases) {
            QString err;
            ASSERT_TRUE(SetFileAttributes(path, c.set, &err)) << err.toStdString();
            // faNormal is dropped from the expectation, and an empty result reads back as
            // faNormal: set 0 gives faNormal on the file but faDirectory on the folder.
            const quint32 want = (c.set & ~quint32(faNormal)) | dirBit;
            EXPECT_EQ(GetFileAttributes(path), want ? want : quint32(faNormal)) << c.stored;
            EXPECT_EQ(getXattr(path, "user.DOSATTRIB"), c.stored);
            // Read-only must match the absence of every write bit.
            EXPECT_EQ((modeOf(path) & 0222) == 0, (c.set & faReadOnly) != 0) << c.stored;
        }
    }
    // Started at 0664: the group write bit that read-only removed does not come back.
    EXPECT_EQ(modeOf(p("f")), 0644u) << "clearing read-only gives write back to the owner only";
}

TEST_F(FileAttributesTest, UnknownStoredBitsAreKept)
{
    ASSERT_TRUE(writeFile(p("f"), ""));
    ASSERT_TRUE(setXattr(p("f"), "user.DOSATTRIB", "0x2022"));  // not indexed | archive | hidden
    ASSERT_TRUE(SetFileAttributes(p("f"), faSystem));
    // Only the managed bits are replaced: 0x22 (hidden, archive) goes, 0x4 (system) comes, and the
    // unmanaged 0x2000 stays.
    EXPECT_EQ(getXattr(p("f"), "user.DOSATTRIB"), "0x2004");
    // The getter ignores the unknown 0x2000.
    EXPECT_EQ(GetFileAttributes(p("f")), quint32(faSystem));
}

TEST_F(FileAttributesTest, Errors)
{
    QString err;
    EXPECT_FALSE(GetFileAttributes(p("missing"), &err));
    EXPECT_TRUE(err.contains("missing"));
    err.clear();
    EXPECT_FALSE(SetFileAttributes(p("missing"), faHidden, &err));
    EXPECT_FALSE(err.isEmpty());
    // The error output is optional; an empty path still fails.
    EXPECT_FALSE(GetFileAttributes(QString()));

    // Lets nobody enter the root-owned folder, so the refusal comes from ownership of the file
    // rather than from the path lookup.
    ASSERT_EQ(::chmod(tmp.path().toUtf8().constData(), 0755), 0);
    ASSERT_TRUE(writeFile(p("roots"), "", 0644));
    bool ran = false;
    const bool changed = runAsNobody([&] { return SetFileAttributes(p("roots"), faReadOnly | faHidden); }, &ran);
    if (!ran)
        GTEST_SKIP() << "cannot switch to user nobody (tests not run as root)";
    // A user who does not own the file changes neither the stored text nor the mode.
    EXPECT_FALSE(changed);
    EXPECT_EQ(GetFileAttributes(p("roots")), quint32(faNormal));
}

TEST_F(FileAttributesTest, FileSystemWithoutXattrs)
{
    VARNELLE_SCRATCH_MOUNT(ram, "ramfs", "");
    const QString f = ram.path() + "/f";
    ASSERT_TRUE(writeFile(f, "", 0644));
    QString err;
    // Hidden needs the extended attribute, which ramfs cannot hold, so the whole call fails and
    // the mode is left as it was.
    EXPECT_FALSE(SetFileAttributes(f, faReadOnly | faHidden, &err));
    EXPECT_TRUE(err.contains("cannot store")) << err.toStdString();
    EXPECT_EQ(modeOf(f), 0644u) << "nothing changed";
    // Read-only alone lives in the mode bits, so it needs no attribute and succeeds here.
    EXPECT_TRUE(SetFileAttributes(f, faReadOnly, &err)) << err.toStdString();
    EXPECT_EQ(GetFileAttributes(f), quint32(faReadOnly));
    // faNormal clears read-only again without an attribute.
    EXPECT_TRUE(SetFileAttributes(f, faNormal, &err)) << err.toStdString();
    EXPECT_EQ(GetFileAttributes(f), quint32(faNormal));
}

} // namespace
