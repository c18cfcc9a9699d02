// The sorting plan without a disk: each criterion's folders and filters, the order of the folders
// made before the question, and the checks that end a run.
#include "core/sort/SortPlan.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Builds a SortFile with a default size of 100 and a modified time of 0, so cases for criteria
// that ignore size and date need only a path.
SortFile File(const QString &path, qint64 size = 100, qint64 modifiedMs = 0)
{
    return SortFile{path, size, modifiedMs};
}

// The stamp is built in local time, so 23:00 on 5 March is still 5 March for the date criterion,
// and the expected folder does not depend on the offset from UTC.
qint64 LocalMs(int y, int m, int d, int h = 12)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0)).toMSecsSinceEpoch();
}

TSortParams Params(TSortCriterion criterion)
{
    TSortParams p;
    p.criterion = criterion;
    // The root ends in a slash, so each expected folder reads as root, key, slash, as in "/dest/"
    // + "a" + "/".
    p.root = QStringLiteral("/dest/");
    return p;
}

} // namespace

TEST(SortPlan, TargetFolderPerCriterion)
{
    TSortParams initialAC = Params(scInitialSign);
    initialAC.allInitials = false;
    initialAC.fromSign = u'A';
    initialAC.toSign = u'C';
    TSortParams minLength4 = Params(scInitialSign);
    minLength4.minNameLength = 4;
    TSortParams series = Params(scSymbolSeries);
    series.series = QStringLiteral("2008");
    // The series is left at its default, which the table expects to match no file.
    TSortParams emptySeries = Params(scSymbolSeries);
    TSortParams upSeries = Params(scSymbolSeries);
    upSeries.series = QStringLiteral("../s");
    TSortParams subSeries = Params(scSymbolSeries);
    subSeries.series = QStringLiteral("s/x");
    TSortParams size = Params(scFileSize);
    size.minSize = 1024;
    size.maxSize = 2048;
    TSortParams bigSize = Params(scFileSize);
    // This band runs from 3 GiB to 5 GiB, beyond 32 bits; the folder is named by the lower bound
    // in bytes, 3 << 30 = 3221225472.
    bigSize.minSize = 3LL << 30;
    bigSize.maxSize = 5LL << 30;
    TSortParams dateMdy = Params(scFileDate);
    dateMdy.dateFormat = dfMMDDYYYY;
    // The date format is left at its default, which the table expects to write the day first.
    TSortParams dateDmy = Params(scFileDate);

    // An empty expected folder means that the file gets no target and stays where it is.
    struct Case { const char *what; const TSortParams &p; SortFile file; const char *folder; };
    const Case cases[] = {
        {"initial in range", initialAC, File("/s/apple.txt"), "/dest/a/"},
        {"initial above range", initialAC, File("/s/Delta.txt"), ""},
        {"digit below range", initialAC, File("/s/1.txt"), ""},
        {"upper-case initial folds to lower", Params(scInitialSign), File("/s/Zoo.txt"), "/dest/z/"},
        {"non-letter initial keeps its sign", Params(scInitialSign), File("/s/_x.txt"), "/dest/_/"},
        {"nothing before the extension, all", Params(scInitialSign), File("/s/.txt"), "/dest/"},
        {"nothing before the extension, range", initialAC, File("/s/.txt"), ""},
        {"minimum length drops abc even with all", minLength4, File("/s/abc.txt"), ""},
        {"minimum length keeps abcd", minLength4, File("/s/abcd.txt"), "/dest/a/"},
        {"type folds case", Params(scFileType), File("/s/Photo.JPG"), "/dest/jpg/"},
        {"type cut to six", Params(scFileType), File("/s/archive.torrent"), "/dest/torren/"},
        {"no extension goes to the root", Params(scFileType), File("/s/README"), "/dest/"},
        {"series in a folder name", series, File("/s/Photos 2008/img.jpg"), "/dest/2008/"},
        {"series is case-sensitive", series, File("/s/x.txt"), ""},
        {"empty series matches nothing", emptySeries, File("/s/x.txt"), ""},
        {"a series never leads out of the root", upSeries, File("/a/../s/x.txt"), ""},
        {"a series with a slash makes subfolders", subSeries, File("/s/x.txt"), "/dest/s/x/"},
        {"size in band", size, File("/s/a.bin", 1500), "/dest/1024/"},
        {"size bounds inclusive", size, File("/s/a.bin", 2048), "/dest/1024/"},
        {"size above band stays", size, File("/s/a.bin", 3000), ""},
        {"size unreadable stays", size, File("/s/a.bin", SortFile::kUnknown), ""},
        {"sizes beyond 2 GiB compare truly", bigSize, File("/s/big.iso", 4LL << 30), "/dest/3221225472/"},
        {"4 GiB + 1 KiB is no small file", size, File("/s/big.iso", (4LL << 30) + 1500), ""},
        {"date month first", dateMdy, File("/s/a.jpg", 1, LocalMs(2008, 3, 5)), "/dest/03-05-2008/"},
        {"date day first", dateDmy, File("/s/a.jpg", 1, LocalMs(2008, 3, 5, 23)), "/dest/05-03-2008/"},
    };
    // Each failure prints its case label, so one broken row is named without stopping the rest.
    for (const Case &c : cases)
        EXPECT_EQ(SortTargetFolder(c.p, c.file), QString::fromUtf8(c.folder)) << c.what;
}

TEST(SortPlan, DropsOrKeepsEntriesAndOrdersFolders)
{
    TSortParams initialAC = Params(scInitialSign);
    initialAC.allInitials = false;
    initialAC.fromSign = u'A';
    initialAC.toSign = u'C';
    // Delta lies above C and 1 lies below A, so both are dropped; the kept sources stay in input
    // order, not folder order.
    const auto plan = PlanSort(initialAC, {File("/s/apple.txt"), File("/s/Delta.txt"), File("/s/1.txt"),
                                           File("/s/cat.txt"), File("/s/banana.txt")});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->sources, QStringList({"/s/apple.txt", "/s/cat.txt", "/s/banana.txt"}));
    // Each destination is the target folder followed by the unchanged file name, as in "/dest/c/"
    // + "cat.txt".
    EXPECT_EQ(plan->destinations, QStringList({"/dest/a/apple.txt", "/dest/c/cat.txt", "/dest/b/banana.txt"}));
    // the first entry's folder, then from the last entry back
    EXPECT_EQ(plan->folders, QStringList({"/dest/a/", "/dest/b/", "/dest/c/"}));

    TSortParams size = Params(scFileSize);
    size.minSize = 1024;
    size.maxSize = 2048;
    // Unlike a dropped entry in the initial plan, a file outside the size band stays in the plan
    // with its own path as destination, and it adds no folder.
    const auto sized = PlanSort(size, {File("/s/a.bin", 1500), File("/s/b.bin", 3000)});
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->destinations, QStringList({"/dest/1024/a.bin", "/s/b.bin"}));  // b stays under its name
    EXPECT_EQ(sized->folders, QStringList({"/dest/1024/"}));
}

TEST(SortPlan, ChecksThatEndTheRun)
{
    // A minimum above the maximum ends the plan with SizeRangeInverted, although the file list is
    // not empty.
    TSortParams inverted = Params(scFileSize);
    inverted.minSize = 2048;
    inverted.maxSize = 1024;
    const auto a = PlanSort(inverted, {File("/s/a.bin")});
    ASSERT_FALSE(a);
    EXPECT_EQ(a.error().code, SortCheckCode::SizeRangeInverted);

    const auto b = PlanSort(Params(scSymbolSeries), {File("/s/a.bin")});  // empty series: nothing left
    ASSERT_FALSE(b);
    // Silent ends the run just like a shown check, but shown() is false, so no message is raised.
    EXPECT_EQ(b.error().code, SortCheckCode::Silent);
    EXPECT_FALSE(b.error().shown());
}
