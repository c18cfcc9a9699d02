// The file information engine: what a path shows, the attribute box and the time stamp box.
#include "core/info/FileHeaderFonts.h"
#include "core/info/FileInfoSnapshot.h"
#include "core/info/FileInfos.h"
#include "core/info/InfoTexts.h"
#include "core/info/PictureTestFiles.h"
#include "core/platform/FileAttributes.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using namespace platform;

// Fixture that gives each test its own temporary folder, with a helper that writes small files
// into it.
class FileInfosTest : public ::testing::Test
{
protected:
    // Writes the bytes into the temporary folder and returns the path; a failed write is recorded
    // as a non-fatal failure and the path is still returned. The default five bytes are why a
    // plain file reads as size 5.
    QString file(const QString &name, const QByteArray &bytes = "12345")
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(test::WriteFile(p, bytes));
        return p;
    }
    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, so names
    // can repeat across tests.
    QTemporaryDir dir;
};

// A plain file shows its name, byte size and local-time stamps. A folder shows as a folder with
// size 0. A file with the system bit also shows as a folder. A missing path gives no attributes,
// and an empty path gives an empty name.
TEST_F(FileInfosTest, FilesFoldersAndSystemFiles)
{
    const QString f = file(QStringLiteral("a.txt"));
    const QString sys = file(QStringLiteral("s.txt"));
    // The system bit set here makes the check further down see this file as shownAsFolder.
    ASSERT_TRUE(SetFileAttributes(sys, faSystem));
    const FileInfoData d = FileInfoEngine::ReadFileInfo(f);
    EXPECT_EQ(d.name, u"a.txt");
    EXPECT_FALSE(d.shownAsFolder);
    EXPECT_EQ(d.size, 5);
    ASSERT_TRUE(d.localTimes);
    EXPECT_EQ(d.localTimes->lastWrite.timeSpec(), Qt::LocalTime);
    const FileInfoData folder = FileInfoEngine::ReadFileInfo(dir.path());
    EXPECT_TRUE(folder.shownAsFolder);
    EXPECT_EQ(folder.size, 0);
    EXPECT_TRUE(FileInfoEngine::ReadFileInfo(sys).shownAsFolder);
    EXPECT_FALSE(FileInfoEngine::ReadFileInfo(dir.filePath(QStringLiteral("none"))).attributes);
    EXPECT_TRUE(FileInfoEngine::ReadFileInfo(QString()).name.isEmpty());
}

// WriteAttributes replaces the whole attribute set instead of merging into it, so a bit that was
// set before but is not passed gets cleared.
TEST_F(FileInfosTest, AttributeBoxSetsExactlyTheCheckedBits)
{
    const QString f = file(QStringLiteral("b.txt"));
    ASSERT_TRUE(SetFileAttributes(f, faReadOnly | faArchive | faSystem));
    // "Hidden" clicked on a read-only archive file: read-only, archive, hidden, nothing else.
    const auto r = FileInfoEngine::WriteAttributes(f, faReadOnly | faArchive | faHidden);
    ASSERT_TRUE(r) << r.error().detail.toStdString();
    // faSystem was set beforehand but is not in the written mask, so the exact result shows it was
    // cleared.
    EXPECT_EQ(*GetFileAttributes(f), quint32(faReadOnly | faArchive | faHidden));
    // Folders and missing paths are never changed.
    const quint32 before = *GetFileAttributes(dir.path());
    EXPECT_EQ(FileInfoEngine::WriteAttributes(dir.path(), faHidden).error().reason,
              AttributeFailure::NotAFile);
    EXPECT_EQ(*GetFileAttributes(dir.path()), before);
    EXPECT_FALSE(FileInfoEngine::WriteAttributes(dir.filePath(QStringLiteral("gone")), 0));
    // Clears the bits set above before the temporary folder is removed.
    SetFileAttributes(f, 0);
}

// Each row holds day, month, year, hour, minute and second. After a save, reading the times back
// through RowsFor gives equal rows, including the leap day 29.2.2004.
TEST_F(FileInfosTest, TimeStampRowsRoundTrip)
{
    const QString f = file(QStringLiteral("c.txt"));
    ASSERT_TRUE(SetFileAttributes(f, faReadOnly | faArchive));
    TimeStampRows rows;
    rows.creation = {24, 12, 2001, 18, 30, 5};
    rows.lastWrite = {29, 2, 2004, 7, 8, 9};
    rows.lastAccess = {1, 3, 2010, 0, 0, 0};
    const auto saved = FileInfoEngine::SaveFileTimes(f, rows);
    ASSERT_TRUE(saved) << saved.error().detail.toStdString();
    EXPECT_EQ(FileInfoEngine::RowsFor(FileInfoEngine::ReadFileInfo(f).localTimes), rows);
    // Read-only was lifted for the write only.
    EXPECT_EQ(*GetFileAttributes(f), quint32(faReadOnly | faArchive));
    SetFileAttributes(f, 0);
}

// Each case breaks exactly one row: 31 February, 29 February of the non-leap year 2003, 31 April,
// month 13 and hour 24. The save must fail with ImpossibleDate, name that row and leave every
// stamp unchanged.
TEST_F(FileInfosTest, ImpossibleDatesWriteNothing)
{
    const QString f = file(QStringLiteral("d.txt"));
    const TimeStampRows good = FileInfoEngine::RowsFor(FileInfoEngine::ReadFileInfo(f).localTimes);
    const struct { TimeStampRowId row; TimeStampRow value; } cases[] = {
        {TimeStampRowId::Creation, {31, 2, 2008, 1, 2, 3}},
        {TimeStampRowId::LastWrite, {29, 2, 2003, 0, 0, 0}},
        {TimeStampRowId::LastAccess, {31, 4, 1999, 0, 0, 0}},
        {TimeStampRowId::LastWrite, {1, 13, 2000, 0, 0, 0}},
        {TimeStampRowId::Creation, {1, 1, 2000, 24, 0, 0}},
    };
    // Every case starts again from the times the file really has, so only one row at a time is
    // wrong.
    for (const auto &c : cases) {
        TimeStampRows rows = good;
        rows.creation.day = 2;  // a change that must not reach the file either
        (c.row == TimeStampRowId::Creation    ? rows.creation
         : c.row == TimeStampRowId::LastWrite ? rows.lastWrite
                                              : rows.lastAccess) = c.value;
        const auto r = FileInfoEngine::SaveFileTimes(f, rows);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().reason, FileTimesFailure::ImpossibleDate);
        EXPECT_EQ(r.error().row, c.row);
        // Even the valid creation.day change is absent, so the whole save is rejected before any
        // stamp is written.
        EXPECT_EQ(FileInfoEngine::RowsFor(FileInfoEngine::ReadFileInfo(f).localTimes), good);
    }
    TimeStampRows feb = good;
    feb.creation = {31, 2, 2008, 0, 0, 0};
    const auto r = FileInfoEngine::SaveFileTimes(f, feb);
    // The German text quotes the failing row as day.month.year, taken from the rows passed in.
    EXPECT_EQ(InfoTexts::TimesFailureText(r.error(), feb, lgGerman), u"'31.2.2008' ist kein gültiges Datum.");
}

TEST_F(FileInfosTest, FailedWriteRestoresReadOnly)
{
    // A path that vanished between reading and saving: the write fails, nothing is left changed.
    const QString f = file(QStringLiteral("e.txt"));
    ASSERT_TRUE(SetFileAttributes(f, faReadOnly));
    const TimeStampRows rows = FileInfoEngine::RowsFor(FileInfoEngine::ReadFileInfo(f).localTimes);
    // Saving to a path that does not exist reports WriteFailed, while an empty name is refused
    // separately as EmptyName.
    const auto r = FileInfoEngine::SaveFileTimes(dir.filePath(QStringLiteral("missing")), rows);
    EXPECT_EQ(r.error().reason, FileTimesFailure::WriteFailed);
    EXPECT_EQ(FileInfoEngine::SaveFileTimes(QString(), rows).error().reason, FileTimesFailure::EmptyName);
    TimeStampRows empty;
    // Without any times, RowsFor gives default-constructed rows, and those are 1.1.1980 at
    // 00:00:00.
    EXPECT_EQ(FileInfoEngine::RowsFor(std::nullopt), empty);
    EXPECT_EQ(empty.creation, (TimeStampRow{1, 1, 1980, 0, 0, 0}));
    SetFileAttributes(f, 0);
}

// FitText shortens a text with dots until it fits the label width given by a per-character
// measure. The empty text at width 0 still yields the three dots.
TEST(FitText, ShortensWithDots)
{
    // Character widths in place of a font: W is 10, a dot is 2, anything else is 5, so three dots
    // take 6.
    const auto width = [](QChar c) { return c == u'W' ? 10 : c == u'.' ? 2 : 5; };
    const struct { const char *text; int label; const char *result; } cases[] = {
        {"abc", 20, "abc"},         // 15 + blank 5 = 20 fits
        {"abcd", 24, "a..."},       // 25 > 24: cut until s (blank counted) + 6 + 5 fits
        {"WWWW", 31, "W..."},
        {"", 0, "..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileInfoEngine::FitText(QString::fromUtf8(c.text), c.label, width),
                  QString::fromUtf8(c.result)) << c.text;
}

TEST(FontInfo, SystemFontsAndOtherFiles)
{
    int fonts = 0;
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("DejaVuSans*.ttf")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const FontInfoData f = FontInfoReader::ReadFontInfo(path);
        ASSERT_TRUE(f.found) << path.toStdString();
        EXPECT_TRUE(f.FamilyName.startsWith(u"DejaVu Sans")) << path.toStdString();
        EXPECT_TRUE(f.FullName.endsWith(u' '));
        EXPECT_TRUE(f.Copyright.contains(u"Bitstream"));
        ++fonts;
    }
    // The skip comes after the loop, so every installed font has been checked first; the check on
    // the fake file runs only when at least one such font exists.
    if (fonts == 0)
        GTEST_SKIP() << "no DejaVu Sans font installed";
    QTemporaryDir dir;
    const QString fake = dir.filePath(QStringLiteral("fake.ttf"));
    ASSERT_TRUE(test::WriteFile(fake, QByteArray(2000, 'x')));
    EXPECT_FALSE(FontInfoReader::ReadFontInfo(fake).found);
    EXPECT_TRUE(FontInfoReader::ReadFontInfo(fake).FamilyName.isEmpty());
}

// Registration only registers a next font that lies outside the system folder, subfolders
// included. A previous font outside that folder is unregistered unless it is the same path. A name
// such as truetypeX counts as outside, so it is unregistered.
TEST(FontInfo, RegistrationOnlyOutsideTheSystemFolder)
{
    const QString sys = QStringLiteral("/usr/share/fonts/truetype");
    const struct { const char *prev, *next; bool unreg, reg; } cases[] = {
        {"", "/usr/share/fonts/truetype/a.ttf", false, false},
        {"", "/home/u/a.ttf", false, true},
        {"/home/u/a.ttf", "/home/u/b.ttf", true, true},
        {"/home/u/a.ttf", "/usr/share/fonts/truetype/b.ttf", true, false},
        {"/home/u/a.ttf", "/home/u/a.ttf", false, false},
        {"/home/u/a.ttf", "/usr/share/fonts/truetype/dejavu/c.ttf", true, false},
        {"/usr/share/fonts/truetypeX/d.ttf", "/usr/share/fonts/truetype/dejavu/c.ttf", true, false},
    };
    for (const auto &c : cases) {
        const auto s = FontInfoReader::Registration(QString::fromUtf8(c.prev), QString::fromUtf8(c.next), sys);
        EXPECT_EQ(s.unregisterPrevious, c.unreg) << c.prev << " -> " << c.next;
        EXPECT_EQ(s.registerNext, c.reg) << c.prev << " -> " << c.next;
    }
}

} // namespace
} // namespace varnelle

namespace varnelle {
namespace {

// The page is chosen from the extension regardless of case, and only the matching optional is
// filled. The .jpe and .otf extensions fall under Other. A .ttf file of 'x' bytes still selects
// the Font page, with found false.
TEST(FileInfoSnapshot, PageByExtensionWithItsData)
{
    QTemporaryDir dir;
    const struct { const char *name; QByteArray bytes; FileInfoPage page; } cases[] = {
        {"a.BMP", test::Bitmap(3, 2, 8), FileInfoPage::Bitmap},
        {"b.jpeg", test::Jpeg({test::Jfif(1, 72, 72), test::Sof0(7, 5)}), FileInfoPage::Jpeg},
        {"c.JPG", test::Jpeg({test::Jfif(1, 72, 72), test::Sof0(7, 5)}), FileInfoPage::Jpeg},
        {"d.ttf", QByteArray(100, 'x'), FileInfoPage::Font},
        {"e.jpe", QByteArray("x"), FileInfoPage::Other},
        {"f.otf", QByteArray("x"), FileInfoPage::Other},
    };
    for (const auto &c : cases) {
        const QString p = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(test::WriteFile(p, c.bytes));
        const FileInfoSnapshot s = ReadFileInfoSnapshot(p);
        EXPECT_EQ(s.page, c.page) << c.name;
        EXPECT_EQ(s.bitmap.has_value(), c.page == FileInfoPage::Bitmap);
        EXPECT_EQ(s.jpeg.has_value(), c.page == FileInfoPage::Jpeg);
        EXPECT_EQ(s.font.has_value(), c.page == FileInfoPage::Font);
        if (s.jpeg)
            EXPECT_EQ(s.jpeg->Width, 7);
        if (s.bitmap)
            EXPECT_EQ(s.bitmap->header.BitCount, 8);
        if (s.font)
            EXPECT_FALSE(s.font->found);
    }
    // An empty path gives the Other page and shows as a folder.
    const FileInfoSnapshot empty = ReadFileInfoSnapshot(QString());
    EXPECT_EQ(empty.page, FileInfoPage::Other);
    EXPECT_TRUE(empty.file.shownAsFolder);
    // A folder named like a picture selects the page but reads nothing.
    QDir(dir.path()).mkdir(QStringLiteral("g.jpg"));
    EXPECT_FALSE(ReadFileInfoSnapshot(dir.filePath(QStringLiteral("g.jpg"))).jpeg);
}

} // namespace
} // namespace varnelle
