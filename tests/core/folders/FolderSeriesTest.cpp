// The folder series: number texts, the preview and the folders it makes.
#include "core/common/Job.h"
#include "core/folders/FolderSeriesEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// endText is the end number's decimal text; with zeros set it gives the width the numbers are
// padded to.
FolderSeriesParams Series(qint64 start, qint64 end, bool zeros, const QString &root = {})
{
    FolderSeriesParams p;
    p.stem = "Photos";
    p.start = start;
    p.end = end;
    p.zeros = zeros;
    p.endText = QString::number(end);
    p.root = root;
    return p;
}

QStringList Folders(const QString &root)
{
    // Only folders are listed, so a file with a series name does not show up.
    QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

TEST(FolderSeries, NumbersAndPreview)
{
    struct Case
    {
        FolderSeriesParams params;
        qint64 n;
        const char *number;
        const char *preview;
    } cases[] = {
        {Series(1, 12, true), 1, "01", "Photos01...Photos12"},
        {Series(8, 10, false), 8, "8", "Photos8...Photos10"},
        {Series(5, 1000, true), 5, "0005", "Photos0005...Photos1000"},
        {Series(100, 120, true), 100, "100", "Photos100...Photos120"},
    };
    // Traced: Series(5, 1000, true) has the four-character end text "1000", so 5 becomes "0005";
    // Series(100, 120, true) starts at three digits already and gets no zeros; with zeros off, 8
    // stays "8".
    for (const Case &c : cases) {
        EXPECT_EQ(SeriesNumberText(c.params, c.n), c.number) << c.preview;
        EXPECT_EQ(SeriesPreviewText(c.params), c.preview);
    }
    // The end field as it stands gives the width, also when typed with leading zeros.
    FolderSeriesParams typed = Series(3, 7, true);
    // The width comes from the text, not from the number: end 7 typed as "007" pads 3 to "003".
    typed.endText = "007";
    EXPECT_EQ(SeriesNumberText(typed, 3), "003");
    typed.suffix = "_x";
    EXPECT_EQ(SeriesPreviewText(typed), "Photos003_x...Photos007_x");
}

TEST(FolderSeries, CreatesMissingFoldersAndNeverReplaces)
{
    QTemporaryDir dir;
    // Neither "in" nor "deeper" exists yet; the series creates the missing parents too.
    const QString root = dir.path() + "/in/deeper/";
    JobControl control;
    // Numbers 8 to 10: Photos9 is already a folder and Photos10 is a file.
    FolderSeriesParams p = Series(8, 10, false, root);
    ASSERT_TRUE(QDir().mkpath(root + "Photos9"));
    QFile file(root + "Photos10");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();

    // Photos8 is created, Photos9 counts as existing, and Photos10 fails without the file being
    // replaced; its bytes are checked right after.
    const FolderSeriesReport report = CreateFolderSeries(p, control);
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(report.existing, 1);
    ASSERT_EQ(report.items.failed(), 1);
    EXPECT_EQ(report.items.items[0].path, root + "Photos10");
    EXPECT_EQ(Folders(root), (QStringList{"Photos8", "Photos9"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");

    // A start above the end yields no numbers, so nothing is created, counted as existing, or
    // failed.
    const FolderSeriesReport none = CreateFolderSeries(Series(5, 3, false, root), control);
    EXPECT_EQ(none.created + none.existing + none.items.failed(), 0);
}

TEST(FolderSeries, AStemThatIsNoFolderNameFailsForEveryNumber)
{
    QTemporaryDir dir;
    JobControl control;
    // "a/b" and "c/" hold a slash, and the empty stem gets the suffix "/x"; every one of the three
    // numbers fails as InvalidName and no folder appears.
    for (const char *stem : {"a/b", "c/", ""}) {
        FolderSeriesParams p = Series(1, 3, false, dir.path() + "/");
        p.stem = stem;
        p.suffix = QString(stem) == "" ? "/x" : "";
        const FolderSeriesReport report = CreateFolderSeries(p, control);
        EXPECT_EQ(report.items.failed(), 3) << stem;
        for (const auto &item : report.items.items)
            EXPECT_EQ(item.reason, FolderSeriesFailure::InvalidName);
    }
    EXPECT_TRUE(Folders(dir.path()).isEmpty());
}

} // namespace
