// The rewrite rule of every in-place writer: links, hard links, write protection, a file changed
// meanwhile, a full disk, names that are not UTF-8, and the leftovers of a killed run.
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileRewrite.h"
#include "core/platform/PathNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/file.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

// lstat describes a symlink itself; the value-initialized struct gives zeros for a missing path.
struct stat statOf(const QByteArray &path)
{
    struct stat st {};
    ::lstat(path.constData(), &st);
    return st;
}

TEST(FileRewrite, LinksKeepOneContentUnderEveryName)
{
    QTemporaryDir tmp;
    const QByteArray d = EncodePath(tmp.path());
    // Makes a symlink named d+name whose target text is resolved relative to d.
    auto link = [&](const char *target, const char *name) { ::symlink(target, QByteArray(d + name).constData()); };
    // In every case d/f holds the content and the name written stays as it was. A single-link file
    // gets a new inode, while a file with two hard links is written in place so both names see the
    // change.
    struct Case
    {
        const char *name;
        std::function<void()> make;   // d/f is the file; written is the name given to the writer
        const char *written;
        // Whether the given name is still a symbolic link after the rewrite.
        bool writtenStaysLink;
        bool sameInode;               // the file keeps its inode (written in place)
    } cases[] = {
        {"single link", [] {}, "/f", false, false},
        {"symbolic link", [&] { link("f", "/n"); }, "/n", true, false},
        {"link to a link", [&] { link("f", "/m"); link("m", "/n"); }, "/n", true, false},
        {"two hard links", [&] { ::link(QByteArray(d + "/f").constData(), QByteArray(d + "/n").constData()); }, "/n", false, true},
        {"link to one of two hard links", [&] { ::link(QByteArray(d + "/f").constData(), QByteArray(d + "/h").constData()); link("h", "/n"); },
         "/n", true, true},
    };
    for (const Case &c : cases) {
        // Clears every name an earlier case may have made.
        for (const char *n : {"/f", "/h", "/m", "/n"})
            ::unlink(QByteArray(d + n).constData());
        ASSERT_TRUE(writeBytes(d + "/f", "old"));
        c.make();
        // A longer then a shorter content, so an in-place write must also shorten the file.
        for (const QByteArray &content : {QByteArray("new, and longer than before"), QByteArray("s")}) {
            const struct stat before = statOf(d + "/f");
            QString err;
            // Default options; err receives the reason on failure.
            EXPECT_EQ(RewriteFile(DecodePath(QByteArray(d + c.written)), content, {}, &err), RewriteStatus::Done)
                << c.name << ": " << err.toStdString();
            EXPECT_EQ(readBytes(d + "/f"), content) << c.name;
            EXPECT_EQ(readBytes(d + c.written), content) << c.name;
            EXPECT_EQ(S_ISLNK(statOf(d + c.written).st_mode), c.writtenStaysLink) << c.name;
            // The inode check tells replacement by a new file apart from writing in place.
            EXPECT_EQ(statOf(d + "/f").st_ino == before.st_ino, c.sameInode) << c.name;
        }
        // No .varnelle-* temporary may stay beside the file.
        EXPECT_TRUE(QDir(tmp.path()).entryList({".varnelle-*"}, QDir::Files | QDir::Hidden).isEmpty()) << c.name;
    }
}

TEST(FileRewrite, RefusesWithoutChangingTheFile)
{
    QTemporaryDir tmp;
    const QByteArray f = EncodePath(tmp.path()) + "/f.jpg";
    struct Case
    {
        const char *name;
        mode_t mode;
        bool changeAfterRead;
        RewriteStatus status;
    } cases[] = {
        {"write-protected", 0444, false, RewriteStatus::WriteProtected},
        {"changed after it was read", 0644, true, RewriteStatus::Changed},
        {"unchanged", 0644, false, RewriteStatus::Done},
    };
    for (const Case &c : cases) {
        ::unlink(f.constData());
        ASSERT_TRUE(writeBytes(f, "original", c.mode));
        QByteArray data;
        FileStamp stamp;
        ASSERT_TRUE(ReadWholeFile(DecodePath(f), &data, &stamp));
        EXPECT_EQ(data, "original");
        if (c.changeAfterRead) {
            ASSERT_TRUE(writeBytes(f, "edited!!", c.mode));   // same size: the time tells
            // UTIME_OMIT leaves the access time alone while the write time moves 5 s past the
            // recorded stamp (mtimeNs is in nanoseconds), so the stamp no longer matches although
            // the size does.
            struct timespec later[2] = {{0, UTIME_OMIT}, {stamp.mtimeNs / 1000000000 + 5, 0}};
            ::utimensat(AT_FDCWD, f.constData(), later, 0);
        }
        RewriteOptions options;
        // With expected set, the file on disk is compared against the stamp taken when it was
        // read.
        options.expected = &stamp;
        EXPECT_EQ(RewriteFile(DecodePath(f), "rewritten", options), c.status) << c.name;
        // A refused rewrite leaves whatever content was on disk.
        EXPECT_EQ(readBytes(f), c.status == RewriteStatus::Done ? "rewritten" : c.changeAfterRead ? "edited!!" : "original")
            << c.name;
        // The mode is kept in every case, refused or done.
        EXPECT_EQ(statOf(f).st_mode & 07777, c.mode) << c.name;
    }
    // Only f.jpg remains: no temporary from any case.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(FileRewrite, KeepsModeTimesAndOnlyTheNameGiven)
{
    QTemporaryDir tmp;
    // a name that is not UTF-8, beside its U+FFFD spelling
    const QByteArray raw = EncodePath(tmp.path()) + "/a\xff.jpg";
    // Must stay untouched when the raw name is rewritten.
    const QByteArray lossy = EncodePath(tmp.path()) + "/a\xef\xbf\xbd.jpg";
    ASSERT_TRUE(writeBytes(raw, "raw", 0640));
    ASSERT_TRUE(writeBytes(lossy, "lossy"));
    const struct timespec old[2] = {{1400000000, 0}, {1500000000, 0}};
    ::utimensat(AT_FDCWD, raw.constData(), old, 0);
    QByteArray data;
    ASSERT_TRUE(ReadWholeFile(DecodePath(raw), &data));
    EXPECT_EQ(data, "raw");
    RewriteOptions keep;
    // keepTimes gives the new content the old write time; the next rewrite without it gets the
    // current time.
    keep.keepTimes = true;
    EXPECT_EQ(RewriteFile(DecodePath(raw), "RAW", keep), RewriteStatus::Done);
    EXPECT_EQ(readBytes(raw), "RAW");
    EXPECT_EQ(readBytes(lossy), "lossy");
    EXPECT_EQ(statOf(raw).st_mode & 07777, 0640u);
    EXPECT_EQ(statOf(raw).st_mtim.tv_sec, 1500000000);
    EXPECT_EQ(RewriteFile(DecodePath(raw), "again"), RewriteStatus::Done);
    EXPECT_NE(statOf(raw).st_mtim.tv_sec, 1500000000);

    const QString fresh = DecodePath(QByteArray(EncodePath(tmp.path()) + "/new\xfe.jpg"));
    EXPECT_TRUE(WriteNewFile(fresh, "fresh"));
    EXPECT_EQ(readBytes(EncodePath(fresh)), "fresh");
    // WriteNewFile refuses an existing name and leaves its content.
    EXPECT_FALSE(WriteNewFile(fresh, "never over an existing file"));
    EXPECT_EQ(readBytes(EncodePath(fresh)), "fresh");
    std::vector<DirEntry> entries;
    ASSERT_TRUE(ListDirectory(tmp.path(), &entries));
    // raw, lossy and fresh, with no temporary left.
    EXPECT_EQ(entries.size(), 3u);   // no temporary file left
    // a FIFO is never opened for reading (it would block)
    const QByteArray fifo = EncodePath(tmp.path()) + "/pipe.jpg";
    ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
    EXPECT_FALSE(ReadWholeFile(DecodePath(fifo), &data));
    // The FIFO makes the rewrite fail rather than block.
    EXPECT_EQ(RewriteFile(DecodePath(fifo), "x"), RewriteStatus::Failed);
    // QTemporaryDir cannot see these names to remove them
    ::unlink(raw.constData());
    ::unlink(EncodePath(fresh).constData());
}

TEST(FileRewrite, AFullDiskKeepsTheOriginal)
{
    // 64 KiB: the 30 KiB original fits, the 70 KiB replacement does not.
    VARNELLE_SCRATCH_MOUNT(mount, "tmpfs", "size=64k");
    const QByteArray d = EncodePath(mount.path());
    const QByteArray big(70 * 1024, 'n');
    struct Case
    {
        const char *name;
        bool hardLink;
    } cases[] = {{"single link", false}, {"two hard links", true}};
    for (const Case &c : cases) {
        ::unlink(QByteArray(d + "/f").constData());
        ::unlink(QByteArray(d + "/g").constData());
        ASSERT_TRUE(writeBytes(d + "/f", QByteArray(30 * 1024, 'o')));
        if (c.hardLink) {
            ASSERT_EQ(::link(QByteArray(d + "/f").constData(), QByteArray(d + "/g").constData()), 0);
        }
        QString err;
        // The write must fail on the full disk both for a single link and for two hard links,
        // where the earlier test showed the file is written in place.
        EXPECT_EQ(RewriteFile(DecodePath(QByteArray(d + "/f")), big, {}, &err), RewriteStatus::Failed) << c.name;
        EXPECT_FALSE(err.isEmpty()) << c.name;
        EXPECT_EQ(readBytes(d + "/f"), QByteArray(30 * 1024, 'o')) << c.name;
        // f alone, or f and g; no temporary left.
        EXPECT_EQ(QDir(mount.path()).entryList(QDir::Files | QDir::Hidden).size(), c.hardLink ? 2 : 1) << c.name;
    }
    // A new file that does not fit is removed, not left truncated.
    EXPECT_FALSE(WriteNewFile(DecodePath(QByteArray(d + "/h")), big));
    EXPECT_FALSE(exists(DecodePath(QByteArray(d + "/h"))));
}

TEST(FileRewrite, LeftoversOfAKilledRunGo)
{
    QTemporaryDir tmp;
    const QByteArray d = EncodePath(tmp.path());
    // Has the temporary name form and no lock, so it counts as a leftover; notours lacks that form
    // and link01 is a symbolic link, so both stay.
    ASSERT_TRUE(writeBytes(d + "/.varnelle-Ab12Zz", "left by a killed run"));
    ASSERT_TRUE(writeBytes(d + "/.varnelle-held01", "a running rewrite's"));
    ASSERT_TRUE(writeBytes(d + "/.varnelle-notours", "another name"));
    ASSERT_TRUE(writeBytes(d + "/photo.jpg", "photo"));
    ASSERT_EQ(::symlink("photo.jpg", QByteArray(d + "/.varnelle-link01").constData()), 0);
    // An exclusive flock marks a rewrite that is still running.
    const int held = ::open(QByteArray(d + "/.varnelle-held01").constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // flock locks belong to the open file, so this one counts like another process's
    RemoveRewriteLeftovers(tmp.path());
    ::close(held);
    QStringList left = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    // Only the unlocked leftover is gone.
    EXPECT_EQ(left, QStringList({".varnelle-held01", ".varnelle-link01", ".varnelle-notours", "photo.jpg"}));
}

} // namespace
