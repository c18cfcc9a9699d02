// The APP13 writer and the picture save: segment layout, the copied picture data, read-back
// through exiv2, the overwrite rule and the temporary file.
#include "core/info/ExifListing.h"
#include "core/info/IptcReader.h"
#include "core/info/IptcWriter.h"
#include "core/info/PictureSave.h"
#include "core/info/PictureTestFiles.h"
#include "core/platform/PathNames.h"
#include "../platform/ScratchMount.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle {
namespace {

using namespace test;

// Builds an entry from a field's tag name by looking up its index in the IPTC field table, so the
// tests name fields rather than indices.
IptcEntry E(const char *tag, const QString &value)
{
    return {IptcFieldIndex(QLatin1String(tag)), value};
}

const QByteArray &Scanned()
{
    // A picture body shared by the tests: a 40x30 SOF0, a 65-byte segment with marker 0xDB, and
    // the fake scan through EOI. It is built once as a function-local static and returned by
    // reference.
    static const QByteArray scan = Sof0(40, 30) + Segment(0xDB, QByteArray(65, '\x02')) + Scan();
    return scan;
}

// Writes EXIF tags into a file through exiv2, as a camera would have.
void AddExif(const QString &path)
{
    // The metadata is read first, so that writeMetadata keeps what the file already has and adds
    // these tags. The pixel dimensions 4000x3000 differ from the 40x30 frame in Scanned(); this
    // lets ExifIsCopiedWithTheRealSize tell whether the saved file carries the frame's size.
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = "Acme";
    exif["Exif.Image.Model"] = "Box 1";
    exif["Exif.Photo.PixelXDimension"] = uint32_t(4000);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(3000);
    exif["Exif.Photo.MeteringMode"] = uint16_t(5);
    image->writeMetadata();
}

TEST(IptcWriter, KeywordsAndCategoriesSplitAtCommas)
{
    const auto entries = std::vector<IptcEntry>{
        E("Keywords", QStringLiteral("sea, sun,,beach")), E("SuppCategory", QStringLiteral(" a ,b")),
        E("City", QStringLiteral("a, b"))};
    const QByteArray iim = IptcWriter::IimDatasets(entries);
    // Each dataset is 1C, record 02, dataset number, a two-byte big-endian length, then the value.
    // The record version (dataset 0, value 00 02) comes first. Keywords (0x19) are split at commas
    // with spaces trimmed and empty parts dropped, so "sea, sun,,beach" gives three datasets.
    // SuppCategory (0x14) " a ,b" gives "a" and "b". City (0x5A) is not split and keeps "a, b"
    // whole.
    const QByteArray expected = QByteArray("\x1C\x02\x00\x00\x02\x00\x02", 7)
                                + QByteArray("\x1C\x02\x19\x00\x03sea\x1C\x02\x19\x00\x03sun", 16)
                                + QByteArray("\x1C\x02\x19\x00\x05" "beach", 10)
                                + QByteArray("\x1C\x02\x14\x00\x01" "a\x1C\x02\x14\x00\x01" "b", 12)
                                + QByteArray("\x1C\x02\x5A\x00\x04" "a, b", 9);
    // The bytes are compared as spaced hex, so a failure shows exactly which bytes differ.
    EXPECT_EQ(iim.toHex(' '), expected.toHex(' '));
}

TEST(IptcWriter, SegmentLayoutAndLimits)
{
    const auto seg = IptcWriter::App13Segment({E("ObjectName", QStringLiteral("odd"))});
    ASSERT_TRUE(seg);
    const QByteArray &s = *seg;
    EXPECT_TRUE(s.startsWith(QByteArray("\xFF\xED", 2)));
    // The big-endian length field counts itself but not the FF ED marker, hence the +2.
    EXPECT_EQ((quint8(s[2]) << 8 | quint8(s[3])) + 2, s.size());
    // Offsets 4 to 17 hold the NUL-terminated "Photoshop 3.0" signature. Offsets 18 to 25 hold the
    // 8BIM tag, resource id 0x0404 and two zero bytes for the empty name.
    EXPECT_EQ(s.mid(4, 14), QByteArray("Photoshop 3.0\0", 14));
    EXPECT_EQ(s.mid(18, 8), QByteArray("8BIM\x04\x04\x00\x00", 8));
    // 7 + 8 data bytes: padded to even, then the empty 0x040B resource.
    EXPECT_EQ(s.mid(26, 4), QByteArray("\x00\x00\x00\x0F", 4));
    // The segment ends with the second resource: 8BIM, id 0x040B, an empty name and a four-byte
    // size of zero.
    EXPECT_EQ(s.right(12), QByteArray("8BIM\x04\x0B\x00\x00\x00\x00\x00\x00", 12));
    // The data starting at offset 30 is 15 bytes: 7 for the record version and 5 + 3 for "odd". So
    // offset 45 is the zero pad that makes the resource even, and the trailer starts at 46. That
    // gives a 58-byte segment with length field 56.
    EXPECT_EQ(s[30 + 15], '\0');
    // Values are cut to the field's maximum; too much data for one segment is refused.
    const auto cut = IptcWriter::ParseApp13Payload(
        IptcWriter::App13Segment({E("Urgency", QStringLiteral("123"))})->mid(4));
    // Urgency holds a single character, so "123" comes back as one entry with the value "1".
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].value, u"1");
    // The segment's length field has two bytes, so one segment cannot grow past 65535 bytes after
    // its marker. Forty 2000-character captions must be refused with SegmentTooLarge rather than
    // written.
    std::vector<IptcEntry> many(40, E("ImageCaption", QString(2000, u'x')));
    EXPECT_EQ(IptcWriter::App13Segment(many).error(), IptcWriteError::SegmentTooLarge);
}

TEST(IptcWriter, ComposeKeepsTheRightSegmentsAndCopiesTheRest)
{
    const QByteArray jfif = Jfif(1, 96, 96, 2, 1);
    const QByteArray exif = Segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(20, '\x07'));
    const QByteArray com = Com("a note");
    const QByteArray oldIptc = *IptcWriter::App13Segment({E("City", QStringLiteral("Old"))});
    // The JFIF segment expected when the source has none: length 16, version 1.02, unit 1, density
    // 300 x 300 (0x012C) and no thumbnail.
    const QByteArray defaultApp0("\xFF\xE0\x00\x10JFIF\x00\x01\x02\x01\x01\x2C\x01\x2C\x00\x00", 18);
    // Each case gives the source, the segment expected right after SOI, and the bytes expected
    // after the new APP13. When EXIF is present, the JFIF segment and the old APP13 are dropped
    // and the EXIF segment leads.
    const struct { const char *name; QByteArray src; QByteArray head; QByteArray rest; } cases[] = {
        {"jfif", Jpeg({jfif, Scanned()}), jfif, Scanned()},
        {"jfif+exif+iptc+com", Jpeg({jfif, exif, oldIptc, com, Scanned()}), exif, Scanned()},
        {"bare", Jpeg({Scanned()}), defaultApp0, Scanned()},
        // A comment after other segments is not leading: it stays where it is.
        {"late com", Jpeg({jfif, Segment(0xE2, "icc"), com, Scanned()}), jfif,
         Segment(0xE2, "icc") + com + Scanned()},
    };
    const auto entries = std::vector<IptcEntry>{E("City", QStringLiteral("Köln"))};
    const QByteArray app13 = *IptcWriter::App13Segment(entries);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = IptcWriter::ComposePicture(c.src, entries, false);
        ASSERT_TRUE(out);
        // Only the jfif+exif+iptc+com source holds the old APP13, and only there is the comment
        // among the leading segments. There it is expected right behind the new APP13; in the
        // "late com" case it stays in rest.
        const bool leadingCom = c.src.contains(oldIptc);
        EXPECT_EQ(*out, QByteArray("\xFF\xD8", 2) + c.head + app13 + (leadingCom ? com : QByteArray())
                            + c.rest);
    }
    // A source that does not start with SOI is refused with NotJPEG. This call leaves out the last
    // argument, so it relies on its default.
    EXPECT_EQ(IptcWriter::ComposePicture("GIF89a", entries).error(), IptcWriteError::NotJPEG);
}

class PictureSaveTest : public ::testing::Test
{
protected:
    // Writes the bytes into the fixture's temporary folder and returns the full path. A failed
    // write fails the test, but the path is still returned.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(WriteFile(p, bytes));
        return p;
    }
    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(PictureSaveTest, Exiv2ReadsBackEveryFieldWritten)
{
    const QString src = file(QStringLiteral("src.jpg"), Jpeg({Jfif(1, 72, 72), Scanned()}));
    std::vector<IptcEntry> written;
    const auto &table = IptcFields();
    // Index 0 is skipped: it is the record version, which the reader returns first as "2" without
    // the test writing it.
    for (int i = 1; i < int(table.size()); ++i) {
        // Date fields get the eight digits 20240229 (a leap day) and time fields get 135501+0100.
        // Every other field gets its tag plus two non-ASCII letters, cut to the field's maximum
        // length.
        const bool digits = QByteArray(table[i].tag).contains("Date")
                            || QByteArray(table[i].tag).contains("Time");
        QString v = digits ? (QByteArray(table[i].tag).contains("Date") ? QStringLiteral("20240229")
                                                                        : QStringLiteral("135501+0100"))
                           : QStringLiteral("%1 äö").arg(table[i].tag).left(table[i].maxLength);
        // Keywords get a doubled comma and a space, to check that splitting survives the round
        // trip through a real file.
        if (table[i].tag == QByteArrayView("Keywords"))
            v = QStringLiteral("sea, sun,, beach");
        written.push_back({i, v});
    }
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    ASSERT_TRUE(PictureSave::Write(src, out, written, false));
    const auto read = IptcReader::ReadFile(out);
    ASSERT_TRUE(read);
    // The reader must return the record version first, then the written entries in table order,
    // with the keywords as three separate entries.
    std::vector<IptcEntry> expected{{0, QStringLiteral("2")}};
    for (const IptcEntry &e : written) {
        if (table[e.field].tag == QByteArrayView("Keywords")) {
            for (const char *k : {"sea", "sun", "beach"})
                expected.push_back({e.field, QString::fromLatin1(k)});
        } else {
            expected.push_back(e);
        }
    }
    ASSERT_EQ(read->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ((*read)[i], expected[i]) << table[expected[i].field].tag;
    // The source is untouched and the rest of the new file is the source's, byte for byte.
    EXPECT_EQ(ReadFile(src), Jpeg({Jfif(1, 72, 72), Scanned()}));
    EXPECT_TRUE(ReadFile(out).endsWith(Scanned()));
    // Every date field holds 20240229 and every time field holds 135501+0100, so the header's
    // right part must read "Feb-29-2024 13:55:01 ", without the zone.
    EXPECT_EQ(IptcReader::Header(*read).right, u"Feb-29-2024 13:55:01 ");
}

TEST_F(PictureSaveTest, ExifIsCopiedWithTheRealSize)
{
    const QString src = file(QStringLiteral("cam.jpg"), Jpeg({Jfif(1, 72, 72), Scanned()}));
    AddExif(src);
    const QString out = dir.filePath(QStringLiteral("cam2.jpg"));
    ASSERT_TRUE(PictureSave::Write(src, out, {E("ByLine", QStringLiteral("Me"))}, false));
    auto image = Exiv2::ImageFactory::open(out.toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    EXPECT_EQ(exif["Exif.Image.Make"].toString(), "Acme");
    // The EXIF pixel dimensions come back as 40 and 30, the frame size from Scanned(), not the
    // 4000x3000 that AddExif wrote.
    EXPECT_EQ(exif["Exif.Photo.PixelXDimension"].toLong(), 40);
    EXPECT_EQ(exif["Exif.Photo.PixelYDimension"].toLong(), 30);
    // exiv2 spells the ByLine key as "Byline".
    EXPECT_EQ(image->iptcData()["Iptc.Application2.Byline"].toString(), "Me");
    // With EXIF the JFIF segment is dropped: the EXIF segment follows SOI.
    EXPECT_EQ(ReadFile(out).mid(2, 2), QByteArray("\xFF\xE1", 2));
}

TEST_F(PictureSaveTest, TargetChecksAndOverwrite)
{
    const QByteArray bytes = Jpeg({Jfif(0, 1, 1), Scanned()});
    const QString src = file(QStringLiteral("pic.JPG"), bytes);
    const QString other = file(QStringLiteral("other.JPG"), "keep me");
    // Each case pairs a typed name with the expected check and path. A blank name counts as empty.
    // The typed extension is replaced by the source's ".JPG", so "new.png" becomes new.JPG.
    // "other.jpg" maps onto the existing other.JPG, and "pic" maps onto the source itself, which
    // also counts as existing.
    const struct { const char *name; PictureSaveCheck check; const char *path; } cases[] = {
        {"", PictureSaveCheck::NameEmpty, ""},
        {"  ", PictureSaveCheck::NameEmpty, ""},
        {"new", PictureSaveCheck::Accept, "new.JPG"},
        {"new.png", PictureSaveCheck::Accept, "new.JPG"},
        {"other.jpg", PictureSaveCheck::TargetExists, "other.JPG"},
        {"pic", PictureSaveCheck::TargetExists, "pic.JPG"},
    };
    for (const auto &c : cases) {
        const PictureSaveTarget t = PictureSave::CheckTarget(dir.path(), QString::fromUtf8(c.name), src);
        EXPECT_EQ(t.check, c.check) << c.name;
        // An empty expected path means no path is compared; this is used for the NameEmpty cases.
        if (*c.path)
            EXPECT_EQ(t.path, dir.filePath(QString::fromUtf8(c.path))) << c.name;
    }
    const auto entries = std::vector<IptcEntry>{E("City", QStringLiteral("Rom"))};
    // Without the user's Yes an existing file is never replaced.
    EXPECT_EQ(PictureSave::Write(src, other, entries, false).error().reason,
              PictureSaveFailure::TargetExists);
    // The refused write leaves the existing file's content untouched.
    EXPECT_EQ(ReadFile(other), "keep me");
    // The source itself, with Yes: read whole first, then replaced.
    ASSERT_TRUE(PictureSave::Write(src, src, entries, true));
    // The new City is the last entry read back from the replaced source.
    EXPECT_EQ(IptcReader::ReadFile(src)->back().value, u"Rom");
    EXPECT_TRUE(ReadFile(src).endsWith(Scanned()));
    // other.JPG holds "keep me", which is not a JPEG.
    EXPECT_EQ(PictureSave::Write(other, dir.filePath(QStringLiteral("x.jpg")), entries, false)
                  .error().reason, PictureSaveFailure::NotJPEG);
    // A missing source gives ReadFailed even with Yes. After all these calls the folder must hold
    // only pic.JPG and other.JPG.
    EXPECT_EQ(PictureSave::Write(dir.filePath(QStringLiteral("missing.jpg")), other, entries, true)
                  .error().reason, PictureSaveFailure::ReadFailed);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(PictureSaveTest, ExifListingSections)
{
    const QString plain = file(QStringLiteral("plain.jpg"), Jpeg({Jfif(1, 72, 72), Com("hi"), Scanned()}));
    const QString cam = file(QStringLiteral("cam.jpeg"), Jpeg({Jfif(1, 72, 72), Scanned()}));
    AddExif(cam);
    // cam is rewritten in place, so it then holds both EXIF and an IPTC City.
    ASSERT_TRUE(PictureSave::Write(cam, cam, {E("City", QStringLiteral("Bonn"))}, true));
    // A file that ends right after an APP1 holding an Exif header and a big-endian TIFF header,
    // with no complete directory and no end marker.
    const QString junk = file(QStringLiteral("junk.jpg"), "\xFF\xD8\xFF\xE1\x00\x10" "Exif\0\0MM\0*\0\0\0\x08" "zz");
    const QString png = file(QStringLiteral("x.png"), "png");

    // plain has no EXIF. Its comment segment and the comment text are still listed, and "No
    // Thumbnail" is reported.
    const QStringList p = ExifListing::Build(plain, false, lgEnglish);
    EXPECT_TRUE(p.contains(u"ErrStr = Not an EXIF file"));
    EXPECT_TRUE(p.contains(u" Comment Segment Available"));
    EXPECT_TRUE(p.contains(u"hi"));
    EXPECT_TRUE(p.contains(u"No Thumbnail"));

    // German labels: the City field is listed as "Stadt".
    const QStringList c = ExifListing::Build(cam, false, lgGerman);
    EXPECT_TRUE(c.contains(u"ErrStr = <none>"));
    EXPECT_TRUE(c.contains(u"Intel Byte Order") || c.contains(u"Motorola Byte Order"));
    EXPECT_TRUE(c.contains(u"Make = Acme"));
    EXPECT_TRUE(c.contains(u"\r\n IPTC Segment Available!\r\n"));
    EXPECT_TRUE(c.contains(u"Stadt = Bonn"));
    EXPECT_TRUE(c.contains(u" -- EXIF Summary -(short)--- "));
    // AddExif wrote a metering mode, and the summary reports it exactly once.
    EXPECT_TRUE(c.filter(QStringLiteral(" ** Light Meter mode is ")).size() == 1);

    // The verbose listing starts with a separator line and traces each section; SOI is section 1
    // with type $D8.
    const QStringList v = ExifListing::Build(cam, true, lgEnglish);
    EXPECT_EQ(v.first(), u" --------------------------- ");
    EXPECT_TRUE(v.contains(u"    Section[1].type = $D8 - SOI (0)"));
    EXPECT_FALSE(v.contains(u"Make = Acme"));  // the trace replaces the tag lines

    // The truncated file must give exactly one error line, not one per failed step.
    const QStringList j = ExifListing::Build(junk, false, lgEnglish);
    EXPECT_TRUE(j.filter(QStringLiteral("ErrStr = ")).size() == 1);
    EXPECT_EQ(ExifListing::Build(png, false, lgEnglish).last(), u"ErrStr = Not an EXIF file");
}

TEST_F(PictureSaveTest, OverwriteKeepsLinksAndRefusesWhatItMustNot)
{
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    // The source that every case writes from.
    const QByteArray bytes = Jpeg({Jfif(0, 1, 1), Scanned()});
    const QString src = file(QStringLiteral("src.jpg"), bytes);
    // The folder's path as raw bytes, so file names that are not UTF-8 can be made with POSIX
    // calls.
    const QByteArray d = platform::EncodePath(dir.path());
    const auto entries = std::vector<IptcEntry>{E("City", QStringLiteral("Rom"))};
    // Each case starts from a single t.jpg holding "old content", and make() then adds a link or
    // changes it. written is the name, relative to d, handed to Write. ok is whether Write must
    // succeed. writtenIsLink is whether that name must still be a symbolic link afterwards.
    const struct Case
    {
        const char *name;
        std::function<void()> make;   // the file is d/t.jpg; written is the target given
        const char *written;
        bool ok;
        bool writtenIsLink;
    } cases[] = {
        {"symbolic link", [&] { ::symlink("t.jpg", QByteArray(d + "/l.jpg").constData()); }, "/l.jpg", true, true},
        {"second hard link", [&] { ::link(QByteArray(d + "/t.jpg").constData(), QByteArray(d + "/h.jpg").constData()); }, "/h.jpg", true,
         false},
        {"write-protected", [&] { ::chmod(QByteArray(d + "/t.jpg").constData(), 0444); }, "/t.jpg", false, false},
        {"name that is not UTF-8", [&] { ::rename(QByteArray(d + "/t.jpg").constData(), QByteArray(d + "/t\xff.jpg").constData());
                                         ::link(QByteArray(d + "/t\xff.jpg").constData(), QByteArray(d + "/t.jpg").constData()); },
         "/t\xff.jpg", true, false},
    };
    for (const Case &c : cases) {
        // Clears every name any case can create, so each case starts fresh; unlink simply fails
        // for names that do not exist.
        for (const char *n : {"/t.jpg", "/l.jpg", "/h.jpg", "/t\xff.jpg"})
            ::unlink(QByteArray(d + n).constData());
        ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("t.jpg")), "old content"));
        c.make();
        // The target reaches Write as a QString decoded from the raw bytes. The non-UTF-8 case
        // passes only if Write opens the file through that decoded name.
        const QString target = platform::DecodePath(QByteArray(d + c.written));
        const auto written = PictureSave::Write(src, target, entries, true);
        EXPECT_EQ(bool(written), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(written.error().reason, PictureSaveFailure::WriteFailed) << c.name;
        }
        // t.jpg is read afterwards in every case. For the link cases it shows the new content, so
        // the write reached the file that t.jpg names rather than replacing only the name written
        // to.
        const QByteArray now = ReadFile(dir.filePath(QStringLiteral("t.jpg")));
        EXPECT_EQ(now.endsWith(Scanned()), c.ok) << c.name;
        // A failed write must leave exactly the old content, not a partial file.
        EXPECT_EQ(now == "old content", !c.ok) << c.name;
        // lstat does not follow links, so S_ISLNK shows whether the written name is still a link
        // or was replaced by a plain file.
        struct stat st;
        ::lstat(QByteArray(d + c.written).constData(), &st);
        EXPECT_EQ(S_ISLNK(st.st_mode), c.writtenIsLink) << c.name;
    }
    // read back through the same name
    const QString raw = platform::DecodePath(QByteArray(d + "/t\xff.jpg"));
    ASSERT_TRUE(IptcReader::ReadFile(raw));
    EXPECT_EQ(IptcReader::ReadFile(raw)->back().value, u"Rom");
    EXPECT_TRUE(ExifListing::Build(raw, false, lgEnglish).contains(u"City = Rom"));
    // No hidden ".varnelle-*" temporary file may remain after any case.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".varnelle-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PictureSaveTest, AFullDiskFailsAndKeepsTheOriginal)
{
    // A 64 KiB tmpfs, so that running out of space can be produced on purpose.
    VARNELLE_SCRATCH_MOUNT(mount, "tmpfs", "size=64k");
    // a source nearly half the disk: its new version does not fit beside it
    const QByteArray big = Jpeg({Jfif(0, 1, 1), Com(QByteArray(40000, 'c')), Scanned()});
    const QString path = mount.path() + QStringLiteral("/p.jpg");
    ASSERT_TRUE(WriteFile(path, big));
    const auto entries = std::vector<IptcEntry>{E("City", QStringLiteral("Rom"))};
    // The rewrite of the file onto itself must fail with WriteFailed, and the original must stay
    // byte for byte.
    const auto written = PictureSave::Write(path, path, entries, true);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().reason, PictureSaveFailure::WriteFailed);
    EXPECT_EQ(ReadFile(path), big);
    const QString copy = mount.path() + QStringLiteral("/copy.jpg");
    // A copy of the same size does not fit either. It must leave neither copy.jpg nor a temporary
    // file, so only p.jpg remains.
    EXPECT_FALSE(PictureSave::Write(path, copy, entries, false));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(QDir(mount.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.jpg")});
}

TEST(ExifListing, AnEntryTheReaderThrowsOnEndsTheListing)
{
    // an ASCII Make tag of count 0: the reader's structure trace throws a standard exception
    const QString crash = QStringLiteral(VARNELLE_FIXTURES "/fuzz/jpeg/crash-exif-make-count0.jpg");
    // Both the short and the verbose listing must end in an error line instead of letting the
    // exception escape.
    for (const bool verbose : {false, true}) {
        const QStringList l = ExifListing::Build(crash, verbose, lgEnglish);
        EXPECT_FALSE(l.filter(QStringLiteral("ErrStr = ")).isEmpty()) << verbose;
    }
}

} // namespace
} // namespace varnelle
