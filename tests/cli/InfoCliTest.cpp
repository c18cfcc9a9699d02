// varnelle-cli info, jpeg-header, bmp-header, iptc set and font-info end to end.
#include "core/info/PictureTestFiles.h"

#include "cli/CliRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using namespace test;
using CliRun = CliResult;

// Every command in this file goes through this wrapper. Its result holds the exit code and the
// standard output and error text, which the checks below read.
CliRun InfoCli(const QStringList &args)
{
    return RunCliProcess(args);
}

// The JPEG is built once, as a function-local static, and each test reuses it. 0xDB is the JPEG
// quantisation-table marker. Its 65 bytes are one precision/id byte and 64 table values. The
// 320x200 frame and the "note" comment are what the info checks look for.
const QByteArray &Picture()
{
    static const QByteArray jpg = Jpeg({Jfif(1, 72, 72, 2, 2), Com("note"), Sof0(320, 200),
                                        Segment(0xDB, QByteArray(65, '\x03')), Scan()});
    return jpg;
}

TEST(InfoCli, InfoAndHeaders)
{
    QTemporaryDir dir;
    const QString jpg = dir.filePath(QStringLiteral("p.jpg"));
    const QString bmp = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(WriteFile(jpg, Picture()));
    ASSERT_TRUE(WriteFile(bmp, Bitmap(5, 3, 4)));
    // One run lists two files and their folder together, so the output is one mixed text and each
    // line is checked with contains rather than by position.
    const CliRun info = InfoCli({QStringLiteral("info"), jpg, bmp, dir.path()});
    EXPECT_EQ(info.code, 0) << info.err.toStdString();
    // Bitmap(5, 3, 4) gives a 4-bit image, so max colors is 2^4 = 16.
    for (const char *l : {"file name: p.jpg", "width: 320", "height: 200", "comment: note",
                          "resolution unit: dpi", "bits per pixel: 4", "max colors: 16",
                          "header version: 3", "attributes: normal"})
        EXPECT_TRUE(info.out.contains(QLatin1String(l))) << l;
    // The folder line uses the temporary folder's last path component, which is random, so it is
    // built at run time.
    EXPECT_TRUE(info.out.contains(QStringLiteral("folder name: ") + QFileInfo(dir.path()).fileName()));

    const CliRun bh = InfoCli({QStringLiteral("bmp-header"), bmp});
    EXPECT_EQ(bh.code, 0);
    EXPECT_TRUE(bh.out.contains(u"15\t45\t30\t15\n"));  // palette entry 15: red 45, green 30, blue 15

    // A file that does not exist is a run-time failure and gives 1. A command with no file at all
    // is a usage error and gives 64.
    const CliRun missing = InfoCli({QStringLiteral("jpeg-header"), dir.filePath(QStringLiteral("no.jpg"))});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(InfoCli({QStringLiteral("jpeg-header")}).code, 64);
}

TEST(InfoCli, IptcSetWritesAndAsksBeforeReplacing)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("s.jpg"));
    const QString out = dir.filePath(QStringLiteral("o.jpg"));
    ASSERT_TRUE(WriteFile(src, Picture()));
    // The empty item in "sea,sun,,beach" is dropped, so three Keywords entries come out. The
    // lower-case "city" is accepted and shown as "City".
    const CliRun set = InfoCli({QStringLiteral("iptc"), QStringLiteral("set"), QStringLiteral("--field"),
                             QStringLiteral("Keywords=sea,sun,,beach"), QStringLiteral("--field"),
                             QStringLiteral("city=Köln"), QStringLiteral("--out"), out, src});
    ASSERT_EQ(set.code, 0) << set.err.toStdString();
    // --language en fixes the language of the listing for the exact text compared below.
    const CliRun shown = InfoCli({QStringLiteral("jpeg-header"), QStringLiteral("--iptc"),
                               QStringLiteral("--language"), QStringLiteral("en"), out});
    EXPECT_TRUE(shown.out.contains(u"Keywords = sea\nKeywords = sun\nKeywords = beach\nCity = Köln\n"))
        << shown.out.toStdString();
    // No terminal, no --yes: the existing file stays as it is.
    const QByteArray before = ReadFile(out);
    const QStringList again = {QStringLiteral("iptc"), QStringLiteral("set"), QStringLiteral("--field"),
                               QStringLiteral("City="), QStringLiteral("--out"), out, src};
    // Exit code 1 with the file byte-for-byte unchanged shows the question was declined before
    // anything was written.
    EXPECT_EQ(InfoCli(again).code, 1);
    EXPECT_EQ(ReadFile(out), before);
    // With --yes the replacement goes ahead. "City=" with an empty value clears the city, so Köln
    // no longer appears.
    EXPECT_EQ(InfoCli(again + QStringList{QStringLiteral("--yes")}).code, 0);
    EXPECT_FALSE(InfoCli({QStringLiteral("jpeg-header"), QStringLiteral("--iptc"), out}).out.contains(u"Köln"));
    // An unknown field name is rejected as a usage error (64) before any writing.
    EXPECT_EQ(InfoCli({QStringLiteral("iptc"), QStringLiteral("set"), QStringLiteral("--field"),
                       QStringLiteral("Nope=1"), QStringLiteral("--out"), out, src}).code, 64);
}

TEST(InfoCli, IptcSetWritesTheNameGiven)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("s.jpg"));
    ASSERT_TRUE(WriteFile(src, Picture()));
    // The names differ from the source's in extension or case, or have none at all. Each must be
    // written exactly as given and reported on a "written: " line.
    for (const char *name : {"other.jpeg", "noext", "pic.JPG"}) {
        const QString out = dir.filePath(QLatin1String(name));
        const CliRun set = InfoCli({QStringLiteral("iptc"), QStringLiteral("set"), QStringLiteral("--field"),
                                    QStringLiteral("City=Bonn"), QStringLiteral("--out"), out, src});
        EXPECT_EQ(set.code, 0) << name << set.err.toStdString();
        EXPECT_TRUE(set.out.contains(QStringLiteral("written: ") + out)) << name;
        // Each written file still ends with the source's scan data, so the image part is carried
        // over after the IPTC change.
        EXPECT_TRUE(ReadFile(out).endsWith(Scan())) << name;
    }
    // Hidden entries are listed too, so a leftover temporary file would also break this equality.
    // Sorting makes the comparison independent of directory order.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, QStringList({"noext", "other.jpeg", "pic.JPG", "s.jpg"}));
}

TEST(InfoCli, ProgressiveSizeAndAThrowingExifEntry)
{
    QTemporaryDir dir;
    QByteArray frame = Sof0(1024, 768);
    // Byte 1 of the frame segment is the marker's second byte. 0xC2 makes it a progressive-DCT
    // frame, so the size must be read from a frame that is not baseline.
    frame[1] = char(0xC2);
    const QString jpg = dir.filePath(QStringLiteral("progressive.jpg"));
    ASSERT_TRUE(WriteFile(jpg, Jpeg({Jfif(1, 72, 72), Segment(0xDB, QByteArray(65, '\x03')), frame, Scan()})));
    const CliRun info = InfoCli({QStringLiteral("info"), jpg});
    EXPECT_TRUE(info.out.contains(u"width: 1024\n")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(u"height: 768\n"));
    // This fixture holds an EXIF entry whose decoding fails.
    const QString crash = QStringLiteral(VARNELLE_FIXTURES "/fuzz/jpeg/crash-exif-make-count0.jpg");
    // Both the plain and the verbose listing must keep going past the failing entry. They report
    // it on an "ErrStr = " line and still exit with 0.
    for (const QStringList &flags : {QStringList{QStringLiteral("--exif")},
                                     QStringList{QStringLiteral("--exif"), QStringLiteral("--verbose")}}) {
        const CliRun listed = InfoCli(QStringList{QStringLiteral("jpeg-header")} + flags + QStringList{crash});
        EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
        EXPECT_TRUE(listed.out.contains(u"ErrStr = ")) << listed.out.toStdString();
    }
}

TEST(InfoCli, FontInfo)
{
    // The font is searched for recursively under the system font folder. The test is skipped
    // rather than failed where it is absent.
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("DejaVuSans.ttf")},
                    QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext())
        GTEST_SKIP() << "DejaVuSans.ttf not installed";
    const CliRun r = InfoCli({QStringLiteral("font-info"), it.next()});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(u"family: DejaVu Sans\n"));
    EXPECT_TRUE(r.out.contains(u"full name: DejaVu Sans\n"));
}

// A file that is no font says so and fails instead of printing empty names.
TEST(InfoCli, FontInfoOnAFileThatIsNoFont)
{
    QTemporaryDir dir;
    const QString text = dir.path() + QStringLiteral("/notes.txt");
    const QString fake = dir.path() + QStringLiteral("/fake.ttf");
    // Both files hold the same text, so only the .ttf extension separates "not a font file" from
    // "no name table".
    for (const QString &path : {text, fake}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no font here");
    }
    struct Case
    {
        QString path;
        const char *why;
    } cases[] = {{text, "not a font file"},
                 {fake, "no name table"},
                 {dir.path() + QStringLiteral("/gone.ttf"), "no such file"}};
    for (const Case &c : cases) {
        const CliRun r = InfoCli({QStringLiteral("font-info"), c.path});
        EXPECT_EQ(r.code, 1) << c.why;
        // Nothing may reach standard output. The message goes to standard error, prefixed with the
        // path and ": ".
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.path + QStringLiteral(": ")) && r.err.contains(QLatin1String(c.why)))
            << r.err.toStdString();
    }
}

} // namespace
} // namespace varnelle
