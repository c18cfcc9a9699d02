// JPEG reducer: the segments it takes, the linked data it cuts, decoy pairs inside segment data,
// copies, and a rewrite that keeps the file's mode and times, follows links, keeps hard links one
// file, refuses write-protected files and copies onto the original.
#include "CleanupTestFiles.h"
#include "core/cleanup/JpegReducer.h"
#include "core/cleanup/CleanupMessages.h"
#include "core/cleanup/JpegSegments.h"
#include "core/platform/PathNames.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// An APP1 segment counted as program data; its size is what a run saves when it goes.
const QByteArray Exif = segment(0xE1, "Exif\0\0" + QByteArray(600, 'e'));
// An APP14 segment, which also goes with program data.
const QByteArray Adobe = segment(0xEE, "Adobe" + QByteArray(7, 'a'));
// A COM segment, used wherever comments are chosen.
const QByteArray Comment = segment(0xFE, "a comment");

// The flags go to ReduceJpegData in the order programs, comments, linked data. It shrinks data in
// place and returns the bytes saved.
qint64 reduce(QByteArray &data, bool programs, bool comments, bool linked)
{
    return ReduceJpegData(data, {programs, comments, linked});
}

} // namespace

TEST(JpegReducer, RemovesWhatIsChosen)
{
    const QByteArray tail(300, 't');
    // Every APP1, APP13 and APP14 segment goes while APP0 (JFIF) stays. Of two comments early in
    // the file one goes, and a comment is kept when the file is so short that it starts after its
    // first tenth.
    const struct
    {
        const char *name;
        QByteArray in;
        bool programs, comments, linked;
        QByteArray out;
    } cases[] = {
        {"EXIF and Adobe go, JFIF stays", jpegStream(jfif() + Exif + Adobe, 8000), true, false, false,
         jpegStream(jfif(), 8000)},
        {"repeated program segments", jpegStream(jfif() + Exif + Exif + segment(0xED, "ps"), 8000), true, false,
         false, jpegStream(jfif(), 8000)},
        {"only the first comment", jpegStream(jfif() + Comment + Comment, 2000), false, true, false,
         jpegStream(jfif() + Comment, 2000)},
        {"comment after the first tenth stays", jpegStream(jfif() + Comment, 10), false, true, false,
         jpegStream(jfif() + Comment, 10)},
        {"appended data is cut", jpegStream(jfif(), 2000) + tail, false, false, true, jpegStream(jfif(), 2000)},
        {"ending in FF D9 is unchanged", jpegStream(jfif(), 2000), false, false, true, jpegStream(jfif(), 2000)},
        {"all three", jpegStream(jfif() + Exif + Comment, 9000) + tail, true, true, true,
         jpegStream(jfif(), 9000)},
    };
    for (const auto &c : cases) {
        QByteArray data = c.in;
        // Each case checks both the bytes left and that the saving equals the drop in size.
        const qint64 saved = reduce(data, c.programs, c.comments, c.linked);
        EXPECT_EQ(data, c.out) << c.name;
        EXPECT_EQ(saved, c.in.size() - c.out.size()) << c.name;
    }
    QByteArray withTail = jpegStream(jfif(), 2000) + tail;
    // The cut tail counts as exactly its 300 bytes.
    EXPECT_EQ(reduce(withTail, false, false, true), 300);
    QByteArray both = jpegStream(jfif() + Exif + Adobe, 8000);
    // Both program segments count in full toward the saving.
    EXPECT_EQ(reduce(both, true, false, false), Exif.size() + Adobe.size());
}

TEST(JpegReducer, ADecoyPairInsideSegmentDataIsNoMarker)
{
    // an FF FE pair inside the EXIF data, then a real comment: a raw byte scan would cut the
    // middle of the EXIF segment
    QByteArray exifData = "Exif\0\0" + QByteArray(200, 'e');
    // FF FE followed by the length bytes 00 08 spells a comment header inside the EXIF data.
    exifData[50] = char(0xFF);
    exifData[51] = char(0xFE);
    exifData[52] = 0;
    exifData[53] = 8;
    const QByteArray exif = segment(0xE1, exifData);
    QByteArray data = jpegStream(jfif() + exif + Comment, 8000);
    // Only the real comment after the EXIF segment goes, so the walk moves from segment to segment
    // by length and never reads the pair inside.
    EXPECT_EQ(reduce(data, false, true, false), Comment.size());
    EXPECT_EQ(data, jpegStream(jfif() + exif, 8000));
    // a segment whose length runs past the end is left in place
    QByteArray cut = jpegStream(jfif() + Exif, 8000).left(300);
    const QByteArray before = cut;
    // 300 bytes end inside the EXIF segment, so even with every option chosen nothing is removed
    // or saved.
    EXPECT_EQ(reduce(cut, true, true, false), 0);
    EXPECT_EQ(cut, before);
}

TEST(JpegReducer, SegmentWalk)
{
    // The FF FF between JFIF and the comment is a fill byte.
    const QByteArray data = jpegStream(jfif() + QByteArray("\xFF\xFF", 2) + Comment);
    const JpegWalk walk = WalkJpegSegments(data);
    ASSERT_TRUE(walk.reachedScan);
    // Four segments up to the scan start; the last one is SOS, 0xDA.
    ASSERT_EQ(walk.segments.size(), 4u);
    EXPECT_EQ(walk.segments[0].marker, 0xE0);
    EXPECT_EQ(walk.segments[1].marker, 0xFE);   // after a fill byte
    // A segment spans from offset to end over its marker, length and data, the same bytes
    // segment() built.
    EXPECT_EQ(walk.segments[1].end - walk.segments[1].offset, Comment.size());
    EXPECT_EQ(walk.segments[3].marker, 0xDA);
    // Bytes without a JPEG start never reach a scan.
    EXPECT_FALSE(WalkJpegSegments(QByteArray("not a jpeg")).reachedScan);
}

TEST(JpegReducer, FilesAndCopies)
{
    QTemporaryDir dir;
    // Mode 0640 and a fixed time are set so the later in-place rewrite can be checked to keep
    // both.
    const QString original = writeFile(dir.path() + "/a.jpg", jpegStream(jfif() + Exif, 8000) + "tail");
    ::chmod(QFile::encodeName(original).constData(), 0640);
    const QDateTime mtime = QDateTime::fromSecsSinceEpoch(1500000000);
    {
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(mtime, QFileDevice::FileModificationTime);
    }
    // The fields are files, options (program data only), copies on, destination folder, and a last
    // field left empty.
    JpegReduceParams params{{original}, {true, false, false}, true, dir.path() + "/copies", {}};
    // With no option chosen, the check fails before any file is touched.
    EXPECT_EQ(CheckJpegReduce({{original}, {}, false, {}, {}}).error(), JpegReduceCheck::NothingChosen);
    EXPECT_TRUE(CheckJpegReduce(params).hasValue());
    // A destination that is only a space counts as none.
    EXPECT_EQ(CheckJpegReduce({{original}, {true, false, false}, true, " ", {}}).error(),
              JpegReduceCheck::NoDestination);
    QDir().mkpath(params.destination);
    JobControl control;
    JpegReduceReport r = ReduceJpegs(params, control);
    // In copy mode the copy loses the EXIF segment but keeps the tail, because linked data was not
    // chosen.
    EXPECT_EQ(r.savings, Exif.size());
    EXPECT_EQ(readFile(original), jpegStream(jfif() + Exif, 8000) + "tail");   // untouched
    const QString copy = params.destination + "/a.jpg";
    EXPECT_EQ(readFile(copy), jpegStream(jfif(), 8000) + "tail");
    // a second run reduces the existing copy again instead of copying over it
    params.options = {false, false, true};
    r = ReduceJpegs(params, control);
    EXPECT_EQ(r.savings, 4);
    EXPECT_EQ(readFile(copy), jpegStream(jfif(), 8000));

    params.copies = false;
    params.options = {true, false, true};
    // Now in place: the EXIF segment and the four tail bytes go from the original.
    r = ReduceJpegs(params, control);
    EXPECT_EQ(r.savings, Exif.size() + 4);
    EXPECT_EQ(readFile(original), jpegStream(jfif(), 8000));
    const QFileInfo info(original);
    EXPECT_EQ(info.lastModified(), mtime);
    // The mask keeps Qt's four permission nibbles; the expected flags are 0640 as seen by the
    // file's owner.
    EXPECT_EQ(int(info.permissions() & 0x7777), int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                    QFile::WriteUser | QFile::ReadGroup));
    // Only a.jpg is left among the files, hidden ones included, so the rewrite leaves no temporary
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size(), 1);   // no temporary left
    // A third run finds nothing left to take and marks the file Skipped.
    r = ReduceJpegs(params, control);
    EXPECT_EQ(r.savings, 0);
    EXPECT_EQ(r.items[0].outcome, ItemOutcome::Skipped);
}

TEST(JpegReducer, LinksNamesAndWriteProtection)
{
    QTemporaryDir dir;
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    // Names are built as bytes, so a name that is not UTF-8 can be made and checked.
    const QByteArray d = platform::EncodePath(dir.path());
    const QByteArray full = jpegStream(jfif() + Exif, 8000);
    const QByteArray reduced = jpegStream(jfif(), 8000);
    // put unlinks first, so it writes a new file rather than through a link or into an inode that
    // another name shares.
    auto put = [](const QByteArray &path, const QByteArray &data, mode_t mode = 0644) {
        ::unlink(path.constData());
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        // ok holds only when every byte went out in one write.
        const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size();
        return ::close(fd) == 0 && ok;
    };
    // get returns what one read of up to 64 KiB gives, or an empty array when the file cannot be
    // opened.
    auto get = [](const QByteArray &path) {
        QByteArray out(1 << 16, '\0');
        const int fd = ::open(path.constData(), O_RDONLY);
        out.truncate(fd < 0 ? 0 : qsizetype(::read(fd, out.data(), size_t(out.size()))));
        ::close(fd);
        return out;
    };
    struct stat st;
    // Each case turns f.jpg into a variant and names the path handed to the run.
    const struct Case
    {
        const char *name;
        std::function<void()> make;   // the file is d/f.jpg; selected is what the run gets
        QByteArray selected;
        JpegReduceReason reason;
        bool selectedIsLink;
    } cases[] = {
        {"symbolic link", [&] { ::symlink("f.jpg", QByteArray(d + "/l.jpg").constData()); }, "/l.jpg", JpegReduceReason::None, true},
        {"second hard link", [&] { ::link(QByteArray(d + "/f.jpg").constData(), QByteArray(d + "/h.jpg").constData()); }, "/h.jpg",
         JpegReduceReason::None, false},
        {"write-protected", [&] { ::chmod(QByteArray(d + "/f.jpg").constData(), 0444); }, "/f.jpg",
         JpegReduceReason::WriteProtected, false},
        {"name that is not UTF-8", [&] { ::rename(QByteArray(d + "/f.jpg").constData(), QByteArray(d + "/a\xff.jpg").constData());
                                         ::symlink("a\xff.jpg", QByteArray(d + "/f.jpg").constData());
                                         // The U+FFFD spelling of the same name holds other data,
                                         // and its content must stay as it is.
                                         put(d + "/a\xef\xbf\xbd.jpg", "its U+FFFD spelling"); },
         "/a\xff.jpg", JpegReduceReason::None, false},
    };
    for (const Case &c : cases) {
        // Every name from every case is removed first, so each case starts from f.jpg alone.
        for (const char *n : {"/f.jpg", "/l.jpg", "/h.jpg", "/a\xff.jpg", "/a\xef\xbf\xbd.jpg"})
            ::unlink(QByteArray(d + n).constData());
        ASSERT_TRUE(put(d + "/f.jpg", full));
        c.make();
        // Records f.jpg's inode after the case's setup, for the hard-link check below.
        const ino_t inode = (::stat(QByteArray(d + "/f.jpg").constData(), &st), st.st_ino);
        JobControl control;
        const JpegReduceReport r =
            ReduceJpegs({{platform::DecodePath(QByteArray(d + c.selected))}, {true, false, false}, false, {}, {}}, control);
        ASSERT_EQ(r.items.size(), 1u) << c.name;
        EXPECT_EQ(r.items[0].reason, c.reason) << c.name;
        const bool done = c.reason == JpegReduceReason::None;
        // f.jpg and the selected path must read the same afterwards, whether the selected path is
        // a link, a hard link or the renamed file.
        EXPECT_EQ(get(d + "/f.jpg"), done ? reduced : full) << c.name;
        EXPECT_EQ(get(d + c.selected), done ? reduced : full) << c.name;
        EXPECT_EQ(r.savings, done ? Exif.size() : 0) << c.name;
        ::lstat(QByteArray(d + c.selected).constData(), &st);
        // A symbolic link stays a link, so the rewrite went to its target.
        EXPECT_EQ(S_ISLNK(st.st_mode), c.selectedIsLink) << c.name;
        if (QByteArray(c.name) == "second hard link") {
            ::stat(QByteArray(d + "/f.jpg").constData(), &st);
            // The file keeps its inode, so both hard-linked names still point at one file.
            EXPECT_EQ(st.st_ino, inode) << c.name;
        }
        if (QByteArray(c.name) == "name that is not UTF-8") {
            EXPECT_EQ(get(d + "/a\xef\xbf\xbd.jpg"), "its U+FFFD spelling");
        }
    }
    // A German message exists for a write-protected file.
    EXPECT_FALSE(JpegReduceMessage(ItemResult<JpegReduceReason>{"x", "x", ItemOutcome::Failed,
                                                                 JpegReduceReason::WriteProtected},
                                   lgGerman).isEmpty());
}

TEST(JpegReducer, CopiesNeverLandOnTheOriginal)
{
    QTemporaryDir dir;
    const QString original = writeFile(dir.path() + "/own/a.jpg", jpegStream(jfif() + Exif, 8000));
    ASSERT_EQ(::symlink("own", platform::EncodePath(QString(dir.path() + "/alias")).constData()), 0);
    // Four spellings of the original's own folder: plain, with a trailing slash, through a
    // symbolic link, and with "..".
    for (const QString &dest : QStringList{dir.path() + "/own", dir.path() + "/own/", dir.path() + "/alias",
                                dir.path() + "/own/../own"}) {
        JobControl control;
        const JpegReduceReport r = ReduceJpegs({{original}, {true, false, false}, true, dest, {}}, control);
        ASSERT_EQ(r.items.size(), 1u);
        // Each one is refused as OwnFolder and counted Failed, leaving the original as it was.
        EXPECT_EQ(r.items[0].reason, JpegReduceReason::OwnFolder) << dest.toStdString();
        EXPECT_EQ(r.items[0].outcome, ItemOutcome::Failed);
        EXPECT_EQ(readFile(original), jpegStream(jfif() + Exif, 8000)) << dest.toStdString();
        // The English message names the original.
        EXPECT_TRUE(JpegReduceMessage(r.items[0], lgEnglish).contains(original));
    }
}

TEST(JpegReducer, TheNextRunRemovesAKilledRunsTemporaryFile)
{
    QTemporaryDir dir;
    const QString photo = writeFile(dir.path() + "/p.jpg", jpegStream(jfif() + Exif, 8000));
    // A hidden file named like a run's temporary file sits in the photo's folder.
    writeFile(dir.path() + "/.varnelle-Qx31aZ", "half a photo");
    JobControl control;
    const JpegReduceReport r = ReduceJpegs({{photo}, {true, false, false}, false, {}, {}}, control);
    EXPECT_EQ(r.failed(), 0);
    // After the run only the photo is left: the old temporary file is gone and so is the run's
    // own.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.jpg"});
}
