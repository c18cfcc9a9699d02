// The file information panel on real files: name and size rows, preview, page switching, the
// attribute box and the time stamp box.
#include "support/ScriptedMessageSink.h"

#include "core/info/InfoTexts.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "gui/common/UpDownLong.h"
#include "gui/info/FileAttributes.h"
#include "gui/info/FileDates.h"
#include "gui/info/FileInfos.h"
#include "../../core/info/PictureTestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using namespace platform;

// Fixture with one shown panel and its message sink; each test writes files into a temporary
// folder and shows them.
class FileInfosPanel : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    test::ScriptedMessageSink sink;
    std::unique_ptr<TFileInfos> panel;

    void SetUp() override
    {
        panel = std::make_unique<TFileInfos>();
        panel->setMessageSink(&sink);
        // Shown and exposed before each test, so clicks and grabs reach real on-screen widgets.
        panel->resize(900, 210);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Writes the bytes under the temporary folder and returns the full path; a failed write is
    // reported, but the path is still returned.
    QString Make(const QString &name, const QByteArray &bytes = "some bytes")
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::WriteFile(path, bytes));
        return path;
    }

    /// Shows a path and waits until the worker's read is on screen.
    void Show(const QString &path)
    {
        panel->setFilename(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->reading() && panel->shownPath() == path; }, 10000))
            << path.toStdString();
    }
};

TEST_F(FileInfosPanel, FolderHidesTheSizeRowAndAFileBringsItBack)
{
    panel->setLanguage(lgEnglish);
    const QString file = Make("notes.txt", QByteArray(1234, 'x'));
    QDir().mkpath(dir.filePath("Sub"));
    Show(dir.filePath("Sub"));
    EXPECT_EQ(panel->nameCaption()->text(), " Folder Name: ");
    EXPECT_TRUE(panel->sizeLabel()->isHidden());
    EXPECT_TRUE(panel->sizeLabel()->text().isEmpty());
    EXPECT_EQ(panel->nameLabel()->text(), "Sub ");
    Show(file);
    EXPECT_EQ(panel->nameCaption()->text(), " File Name: ");
    EXPECT_FALSE(panel->sizeLabel()->isHidden());
    EXPECT_EQ(panel->sizeLabel()->text(), "1234 ");
    // Page 0 is the page for files without a page of their own, such as .txt.
    EXPECT_EQ(panel->NoteBook()->currentIndex(), 0);

    // A file with the system attribute is shown like a folder.
    const QString system = Make("system.dat");
    ASSERT_TRUE(SetFileAttributes(system, faSystem));
    Show(system);
    EXPECT_EQ(panel->nameCaption()->text(), " Folder Name: ");
    EXPECT_TRUE(panel->sizeLabel()->isHidden());

    // German captions.
    panel->setLanguage(lgGerman);
    // Captions change with the language at once, without showing the file again.
    EXPECT_EQ(panel->nameCaption()->text(), " Ordnername: ");
    EXPECT_EQ(panel->sizeCaption()->text(), QString::fromUtf8(" Dateigrösse [Byte]: "));
}

TEST_F(FileInfosPanel, EmptyNameEmptiesThePanel)
{
    const QString file = Make("a.txt");
    Show(file);
    EXPECT_TRUE(panel->attributeBox()->box(faArchive)->isEnabled());
    // An empty name clears the panel at once, so there is no read to wait for.
    panel->setFilename(QString());
    EXPECT_TRUE(panel->nameLabel()->text().isEmpty());
    EXPECT_TRUE(panel->sizeLabel()->isHidden());
    EXPECT_EQ(panel->NoteBook()->currentIndex(), 0);
    // The read-only box, enabled while a file was shown, is now disabled and unchecked.
    EXPECT_FALSE(panel->attributeBox()->box(faReadOnly)->isEnabled());
    EXPECT_FALSE(panel->attributeBox()->box(faReadOnly)->isChecked());
    EXPECT_EQ(panel->datesBox()->rows(), TimeStampRows{});
    EXPECT_FALSE(panel->datesBox()->edit(0, 0)->isEnabled());
    EXPECT_TRUE(panel->iconBox()->pixmap().isNull());
}

TEST_F(FileInfosPanel, PreviewScalesLargePicturesIntoTheBox)
{
    // Anything wider or taller than 80 is scaled to fit 80 with its ratio kept, truncating: 81 ×
    // 80 gives 80 × (80 × 80 / 81) = 80 × 79, and 3000 × 10 gives 80 × 0; 60 × 60 stays, as
    // smaller pictures are not enlarged.
    const struct { int w, h, shownW, shownH; } cases[] = {
        {100, 50, 80, 40}, {50, 100, 40, 80}, {60, 60, 60, 60}, {81, 80, 80, 79}, {3000, 10, 80, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TFileInfos::PreviewSize({c.w, c.h}), QSize(c.shownW, c.shownH)) << c.w << "x" << c.h;
    // Only the first three cases are written as files; their shown previews must match
    // PreviewSize.
    for (const auto &c : {cases[0], cases[1], cases[2]}) {
        const QString path = dir.filePath(QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h));
        QImage image(c.w, c.h, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path));
        Show(path);
        EXPECT_EQ(panel->previewBox()->pixmap().size(), QSize(c.shownW, c.shownH)) << path.toStdString();
    }
    // Not a picture, or a picture that does not decode: the preview is cleared.
    Show(Make("broken.png", "not a png"));
    EXPECT_TRUE(panel->previewBox()->pixmap().isNull());
    // Extensions are stored with the leading dot.
    EXPECT_TRUE(panel->ImageExtensions().contains(".jpg"));
    EXPECT_TRUE(panel->ImageExtensions().contains(".bmp"));
}

TEST_F(FileInfosPanel, LongNamesEndInDotsWithTheWholeNameAsHint)
{
    // A 124-character name is too long for the label, which ends it with '... ' and keeps the
    // whole name in the tooltip.
    const QString name = QString(120, 'W') + ".txt";
    Show(Make(name));
    EXPECT_TRUE(panel->nameLabel()->text().endsWith("... "));
    EXPECT_LT(panel->nameLabel()->text().size(), name.size());
    EXPECT_EQ(panel->nameLabel()->toolTip(), name);
    // A short name after a long one is shown whole, so the cut is not carried over.
    Show(Make("short.txt"));
    EXPECT_EQ(panel->nameLabel()->text(), "short.txt ");
}

TEST_F(FileInfosPanel, PageFollowsTheExtension)
{
    // Pages: 1 bitmap, 2 JPEG, 3 font; png and tif have no page of their own and get 0. The
    // extension picks the page regardless of case (b.JPG) and of content (d.ttf is not a font).
    const struct { const char *name; QByteArray bytes; int page; } cases[] = {
        {"a.bmp", test::Bitmap(4, 4, 8), 1},
        {"b.JPG", test::Jpeg({test::Jfif(1, 72, 72), test::Sof0(16, 8)}), 2},
        {"c.jpeg", test::Jpeg({test::Jfif(1, 72, 72), test::Sof0(16, 8)}), 2},
        {"d.ttf", "not a font", 3},
        {"e.png", "x", 0},
        {"f.tif", "x", 0},
    };
    for (const auto &c : cases) {
        Show(Make(c.name, c.bytes));
        EXPECT_EQ(panel->NoteBook()->currentIndex(), c.page) << c.name;
    }
}

TEST_F(FileInfosPanel, AttributeBoxWritesExactlyTheCheckedBitsOnAClickOnly)
{
    const QString a = Make("a.txt");
    const QString b = Make("b.txt");
    // a and b get different attributes, so showing one after the other would change bits if the
    // box wrote on display.
    ASSERT_TRUE(SetFileAttributes(a, faReadOnly | faArchive));
    ASSERT_TRUE(SetFileAttributes(b, faSystem | faHidden));
    Show(a);
    FileInfos::TFileAttributes *box = panel->attributeBox();
    EXPECT_TRUE(box->box(faReadOnly)->isChecked());
    EXPECT_TRUE(box->box(faArchive)->isChecked());
    EXPECT_FALSE(box->box(faHidden)->isChecked());
    // Showing another file with other attributes changes nothing on disk.
    Show(b);
    // Only the bits under the 0x27 mask are compared, so other bits the system may set do not
    // matter.
    EXPECT_EQ(GetFileAttributes(a).value_or(0) & 0x27, quint32(faReadOnly | faArchive));
    EXPECT_EQ(GetFileAttributes(b).value_or(0) & 0x27, quint32(faSystem | faHidden));
    Show(a);
    // A click on the hidden box is what writes: the file keeps its read-only and archive bits and
    // gains hidden.
    QTest::mouseClick(box->box(faHidden), Qt::LeftButton);
    EXPECT_EQ(GetFileAttributes(a).value_or(0) & 0x27, quint32(faReadOnly | faArchive | faHidden));
    // A folder is never changed from the box.
    const QString folder = dir.filePath("Folder");
    QDir().mkpath(folder);
    const quint32 before = GetFileAttributes(folder).value_or(0);
    Show(folder);
    QTest::mouseClick(box->box(faSystem), Qt::LeftButton);
    EXPECT_EQ(GetFileAttributes(folder).value_or(0), before);
    // The box also stays unchecked after the click on a folder.
    EXPECT_FALSE(box->box(faSystem)->isChecked());
}

TEST_F(FileInfosPanel, TimeStampBoxAsksAboutUnsavedChangesAndSavesOnYesOnly)
{
    const QString a = Make("a.txt");
    const QString b = Make("b.txt");
    const QString c = Make("c.txt");
    TFileDates *dates = panel->datesBox();
    Show(a);
    // Last write time before any edit, to prove that No leaves the file alone.
    const QDateTime writeBefore = GetFileTimes(a)->lastWrite;
    EXPECT_FALSE(dates->saveButton()->isEnabled());
    const TimeStampRows shown = dates->rows();
    // The rows hold local time, so the UTC file time is converted before the years are compared.
    EXPECT_EQ(shown.lastWrite.year, UtcToLocal(writeBefore).date().year());

    // Row 2, year one down: the save button comes on.
    dates->upDown(1, 2)->Step(btPrev);
    EXPECT_TRUE(dates->saveButton()->isEnabled());
    // The panel asks when a file with unsaved date changes is left; No drops the change.
    sink.Answer(mrNo);
    Show(b);
    ASSERT_EQ(sink.Count(), 1);
    // The panel's language was never set in this test, so the question is the German text.
    EXPECT_EQ(sink.LastText(), LangStr(InfoTexts::SaveQuestion, lgGerman));
    EXPECT_EQ(GetFileTimes(a)->lastWrite, writeBefore);
    EXPECT_FALSE(dates->saveButton()->isEnabled());

    // Yes writes the change to the previous file before the next one shows.
    dates->upDown(1, 2)->Step(btPrev);
    sink.Answer(mrYes);
    Show(c);
    EXPECT_EQ(sink.Count(), 2);
    // Row 1 is the last-write row: b's year is one below what was shown.
    EXPECT_EQ(UtcToLocal(GetFileTimes(b)->lastWrite).date().year(), shown.lastWrite.year - 1);
    EXPECT_EQ(dates->FileName(), c);
}

TEST_F(FileInfosPanel, ImpossibleDateIsReportedAndNothingWritten)
{
    const QString a = Make("a.txt");
    // The file is read-only from the start; the last check shows the attribute survives a refused
    // save.
    ASSERT_TRUE(SetFileAttributes(a, faReadOnly));
    panel->setLanguage(lgEnglish);
    Show(a);
    TFileDates *dates = panel->datesBox();
    const QDateTime before = GetFileTimes(a)->lastWrite;
    // Row 0 is set to day 31, month 2, year 2023 through the up-down controls; in the default
    // order the columns are day, month, year.
    dates->upDown(0, 0)->setPosition(31);
    dates->upDown(0, 1)->setPosition(2);
    dates->upDown(0, 2)->setPosition(2023);
    dates->upDown(0, 0)->Step(btNext);  // stays 31: the end of the range; the click counts
    QTest::mouseClick(dates->saveButton(), Qt::LeftButton);
    ASSERT_EQ(sink.Count(), 1);
    // The message quotes the date as day.month.year.
    EXPECT_EQ(sink.LastText(), "'31.2.2023' is not a valid date.");
    EXPECT_EQ(GetFileTimes(a)->lastWrite, before);
    EXPECT_EQ(GetFileAttributes(a).value_or(0) & faReadOnly, quint32(faReadOnly));

    // A possible date is written to the read-only file, which stays read-only.
    dates->upDown(0, 0)->setPosition(28);
    dates->upDown(1, 2)->setPosition(2001);
    dates->upDown(1, 0)->Step(btNext);
    QTest::mouseClick(dates->saveButton(), Qt::LeftButton);
    // Still one message: the second save asked nothing.
    EXPECT_EQ(sink.Count(), 1);
    EXPECT_EQ(UtcToLocal(GetFileTimes(a)->lastWrite).date().year(), 2001);
    // Row 0 is written as the creation time, 28.2.2023.
    EXPECT_EQ(UtcToLocal(GetFileTimes(a)->creation).date(), QDate(2023, 2, 28));
    EXPECT_EQ(GetFileAttributes(a).value_or(0) & faReadOnly, quint32(faReadOnly));
}

TEST_F(FileInfosPanel, DateFormatSwapsTheDayAndMonthColumns)
{
    TFileDates *dates = panel->datesBox();
    // Columns sit 36 pixels apart from x = 6, in day-month-year order.
    EXPECT_EQ(dates->edit(0, 0)->x(), 6);
    EXPECT_EQ(dates->edit(0, 1)->x(), 42);
    EXPECT_EQ(dates->edit(0, 2)->x(), 78);
    Show(Make("a.txt"));
    const TimeStampRows rows = dates->rows();
    panel->setDateFormat(dfMMDDYYYY);
    // The format change moves only positions: row 2's day column goes to 42 and its month to 6,
    // and the read values stay equal.
    EXPECT_EQ(dates->edit(2, 0)->x(), 42);
    EXPECT_EQ(dates->edit(2, 1)->x(), 6);
    EXPECT_EQ(dates->rows(), rows);
    EXPECT_EQ(dates->edit(0, 5)->x(), 208);
}

} // namespace
} // namespace varnelle
