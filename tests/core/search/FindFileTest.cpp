// TFindFile on real trees: criteria, edge cases, events and threaded stop.
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "core/common/FindFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

// readable failures
void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }

using namespace varnelle;

namespace {

// Fixture tree: "ABC," in a.txt, "xabc" in b.txt, "abc" and "ABCD" further down, a 2048-byte
// c.doc, hidden entries named with a leading dot, and a Temp folder.
class FindFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path() + u'/';
        write("a.txt", "hello ABC, world");
        write("b.txt", "xabc");
        write("c.doc", QByteArray(2048, 'c'));
        write(".hidden.txt", "");
        write("sub/d.txt", "abc");
        write("sub/deep/e.txt", "ABCD");
        write("Temp/f.txt", "");
        write("Temp/g.bak", "");
        QDir(root).mkpath(QStringLiteral(".hiddendir"));
    }

    // The parent folders are made first so nested paths such as "sub/deep/e.txt" can be written.
    void write(const QString &rel, const QByteArray &data)
    {
        QDir(root).mkpath(QFileInfo(root + rel).path());
        QFile f(root + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    /// Runs on this thread; the matches relative to root, in report order.
    QStringList run(TSearchCriteria c)
    {
        // Empty location and mask are filled with the root and "*", so a case sets only what it
        // tests.
        if (c.files.location.isEmpty())
            c.files.location = root;
        if (c.files.fileName.isEmpty())
            c.files.fileName = QStringLiteral("*");
        TFindFile find;
        find.setCriteria(c);
        QStringList out;
        find.OnFileMatch = [&](TFindFile *, const QString &folder, const FoundFile &f) {
            // Each match is stored relative to root, so expected lists stay short.
            out << QString(folder + f.name).mid(root.size());
        };
        // The search is not threaded here, so startSearch returns only after every match has been
        // delivered to out.
        find.startSearch();
        return out;
    }

    QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FindFileTest, MasksAndLevels)
{
    TSearchCriteria c;
    c.files.fileName = QStringLiteral("*.txt; *.TXT");
    c.files.subfolders = false;
    EXPECT_EQ(sorted(run(c)), (QStringList{".hidden.txt", "a.txt", "b.txt"}));

    // two masks list the folder twice, the later mask first
    c.files.fileName = QStringLiteral("a.txt;b.txt");
    // Each mask makes its own pass over the folder, so a.txt, which matches both masks, is
    // reported twice.
    EXPECT_EQ(run(c), (QStringList{"b.txt", "a.txt"}));
    c.files.fileName = QStringLiteral("*.txt;a*");
    EXPECT_EQ(run(c).count(QStringLiteral("a.txt")), 2);

    // Level 1 is the start folder and 0 means no limit. "?.txt" matches a single-letter name only,
    // so ".hidden.txt" and "g.bak" never appear. For example, MinLevel 2 and MaxLevel 2 keep Temp
    // and sub but drop "sub/deep/e.txt" at level 3.
    struct Case { const char *what; QString location; quint16 min, max; QStringList expected; };
    const Case cases[] = {
        {"MaxLevel 1: the start folder only", root, 0, 1, {"a.txt", "b.txt"}},
        {"MinLevel 2: nothing from the start folder", root, 2, 0, {"Temp/f.txt", "sub/d.txt", "sub/deep/e.txt"}},
        {"MinLevel 2, MaxLevel 2", root, 2, 2, {"Temp/f.txt", "sub/d.txt"}},
        {"\"<\" keeps out subfolders", u'<' + root, 0, 0, {"a.txt", "b.txt"}},
        {"\">\" takes them in", u'>' + root, 0, 0,
         {"Temp/f.txt", "a.txt", "b.txt", "sub/d.txt", "sub/deep/e.txt"}},
    };
    for (const Case &k : cases) {
        TSearchCriteria l;
        l.files.fileName = QStringLiteral("?.txt");
        l.files.location = k.location;
        l.files.minLevel = k.min;
        l.files.maxLevel = k.max;
        EXPECT_EQ(sorted(run(l)), k.expected) << k.what;
    }
}

// One folder named several ways is searched once; the masks it gets from each naming count once.
TEST_F(FindFileTest, OneFolderNamedTwiceIsSearchedOnce)
{
    // "link" points at "sub", so naming either one must lead to a single search of the same
    // folder.
    ASSERT_TRUE(QFile::link(root + "sub", root + "link"));
    const QString sub = root + "sub";
    struct Case { const char *what; QString location; QStringList included; QStringList expected; };
    const Case cases[] = {
        {"with and without a trailing slash", sub + ";" + sub + "/", {}, {"sub/d.txt"}},
        {"with a dot part", sub + ";" + root + "./sub", {}, {"sub/d.txt"}},
        {"through a link", sub + ";" + root + "link", {}, {"sub/d.txt"}},
        {"also named as an included entry", sub + "/", {sub + "/?.txt"}, {"sub/d.txt"}},
        {"two different folders stay two", sub + ";" + root + "Temp", {}, {"Temp/f.txt", "sub/d.txt"}},
    };
    for (const Case &k : cases) {
        TSearchCriteria c;
        c.files.fileName = QStringLiteral("?.txt");
        c.files.location = k.location;
        c.files.included = k.included;
        c.files.subfolders = false;
        EXPECT_EQ(sorted(run(c)), k.expected) << k.what;
    }
}

TEST_F(FindFileTest, Attributes)
{
    // Removing the write permissions makes b.txt the read-only file.
    QFile::setPermissions(root + "b.txt", QFile::ReadOwner | QFile::ReadGroup);
    QString error;
    // System and archive are stored as extended attributes. When the file system refuses them,
    // xattrs is false and the cases whose label mentions "system" are skipped.
    const bool xattrs = platform::SetFileAttributes(root + "c.doc", platform::faSystem | platform::faArchive, &error);
    struct Case { const char *what; quint32 set; bool exact; QStringList expected; };
    // Without exactMatch, an entry passes when it has no bits outside the set, so a.txt, which has
    // none, passes in every case. With exactMatch, its bits must equal the set. A leading dot
    // counts as hidden, which is why ".hiddendir" is missing where ffHidden is absent.
    const Case cases[] = {
        {"default: no folders", ffArchive | ffReadonly | ffHidden | ffSystem, false,
         {".hidden.txt", "a.txt", "b.txt", "c.doc"}},
        {"all five", ffArchive | ffReadonly | ffHidden | ffSystem | ffDirectory, false,
         {".hidden.txt", ".hiddendir", "Temp", "a.txt", "b.txt", "c.doc", "sub"}},
        {"directory alone: folders without other bits and files without any", ffDirectory, false,
         {"Temp", "a.txt", "sub"}},
        {"directory exactly", ffDirectory, true, {"Temp", "sub"}},
        {"read-only exactly", ffReadonly, true, {"b.txt"}},
        {"hidden left out", ffArchive | ffReadonly | ffSystem, false, {"a.txt", "b.txt", "c.doc"}},
        {"system and archive exactly", ffSystem | ffArchive, true, {"c.doc"}},
        {"nothing allowed: files without bits", 0, false, {"a.txt"}},
    };
    for (const Case &k : cases) {
        if (!xattrs && QString::fromUtf8(k.what).contains(u"system"))
            continue;  // no user xattrs on this file system
        TSearchCriteria c;
        c.files.subfolders = false;
        c.attribute.attributes = k.set;
        c.attribute.exactMatch = k.exact;
        EXPECT_EQ(sorted(run(c)), k.expected) << k.what;
    }
}

TEST_F(FindFileTest, SizesDatesAndExclusions)
{
    write("big.bin", QByteArray(10240, 'x'));
    write("small.bin", QByteArray(10239, 'x'));
    struct SizeCase { quint64 min, max; QStringList expected; };
    // Both bounds are inclusive and 0 leaves that side open. 10239 to 10240 takes both files.
    // Neither .bin file lies within 1 to 2048.
    const SizeCase sizes[] = {
        {10240, 0, {"big.bin"}},
        {0, 10239, {"small.bin"}},
        {10239, 10240, {"big.bin", "small.bin"}},
        {1, 2048, {}},
    };
    for (const SizeCase &k : sizes) {
        TSearchCriteria c;
        c.files.fileName = QStringLiteral("*.bin");
        c.size.min = k.min;
        c.size.max = k.max;
        EXPECT_EQ(sorted(run(c)), k.expected) << k.min << "-" << k.max;
    }

    // modified on one day at 23:30 and on the day before at 13:59 (local time)
    const QDate day(2024, 5, 10);
    auto touch = [&](const QString &name, const QDateTime &local) {
        platform::FileTimes t;
        t.lastWrite = local.toUTC();
        ASSERT_TRUE(platform::SetFileTimes(root + name, t));
    };
    touch("a.txt", QDateTime(day, QTime(23, 30)));
    touch("b.txt", QDateTime(day.addDays(-1), QTime(13, 59)));
    // Converts the local date to the day number used by the bounds, counted from 1899-12-30.
    const double d = double(QDate(1899, 12, 30).daysTo(day));
    const double h14 = 14.0 / 24;
    struct DateCase { const char *what; double before, after; QStringList expected; };
    // a.txt is at 23:30 on the day and b.txt at 13:59 on the day before. So only b is before 14:00
    // on any day, and only a is after the day at 14:00.
    const DateCase dates[] = {
        {"before a day: any time that day", d, 0, {"a.txt", "b.txt"}},
        {"before the day before", d - 1, 0, {"b.txt"}},
        {"after 14:00 on any day", 0, h14, {"a.txt"}},
        {"before 14:00", h14, 0, {"b.txt"}},
        {"after the day at 14:00", 0, d + h14, {"a.txt"}},
    };
    for (const DateCase &k : dates) {
        TSearchCriteria c;
        c.files.fileName = QStringLiteral("?.txt");
        c.files.subfolders = false;
        c.timeStamp.modifiedBefore = k.before;
        c.timeStamp.modifiedAfter = k.after;
        EXPECT_EQ(sorted(run(c)), k.expected) << k.what;
    }

    TSearchCriteria c;
    // "/temp/" removes everything under the Temp folder despite the different case. Folders are
    // not listed because the default attributes leave them out.
    c.files.excluded = {QStringLiteral("/temp/"), QStringLiteral("*.bin"), QStringLiteral(".hidden.*")};
    EXPECT_EQ(sorted(run(c)), (QStringList{"a.txt", "b.txt", "c.doc", "sub/d.txt", "sub/deep/e.txt"}));
}

TEST_F(FindFileTest, Content)
{
    // The bytes up to " Phrase " run to offset 61438. The word therefore starts at 61439 and
    // crosses the 61440 mark, and must still be found whole.
    QByteArray border(61440 - 2, 'z');
    border += " Phrase ";
    write("border.txt", border);
    struct Case { const char *phrase; bool ignoreCase, wholeWord; QStringList expected; };
    const Case cases[] = {
        {"ABC", true, false, {"a.txt", "b.txt", "sub/d.txt", "sub/deep/e.txt"}},
        {"ABC", true, true, {"a.txt", "sub/d.txt"}},   // not xabc, not ABCD; "ABC," and a file end do
        {"ABC", false, false, {"a.txt", "sub/deep/e.txt"}},
        {"phrase", true, true, {"border.txt"}},
    };
    for (const Case &k : cases) {
        TSearchCriteria c;
        c.attribute.attributes |= ffDirectory;  // dropped: a phrase never matches a folder
        c.content.setPhrase(QString::fromUtf8(k.phrase));
        c.content.setIgnoreCase(k.ignoreCase);
        c.content.setWholeWord(k.wholeWord);
        EXPECT_EQ(sorted(run(c)), k.expected) << k.phrase << k.ignoreCase << k.wholeWord;
    }
}

// The handler runs once per folder entered. Only the start folder, depth 1, gets the answer.
// maxLevel 2 keeps "sub/deep" out of every case.
TEST_F(FindFileTest, FolderChangeAnswers)
{
    struct Case { TFolderIgnore answer; QStringList expected; };
    const Case cases[] = {
        {fiNone, {"Temp/f.txt", "a.txt", "b.txt", "sub/d.txt"}},
        {fiJustThis, {"Temp/f.txt", "sub/d.txt"}},
        {fiJustSubfolders, {"a.txt", "b.txt"}},
        {fiThisAndSubfolders, {}},
    };
    for (const Case &k : cases) {
        TFindFile find;
        find.criteria().files.fileName = QStringLiteral("?.txt");
        find.criteria().files.location = root;
        find.criteria().files.maxLevel = 2;
        QStringList found, folders;
        find.OnFolderChange = [&](TFindFile *f, const QString &folder, TFolderIgnore &ignore) {
            folders << folder;
            if (f->depth() == 1)
                ignore = k.answer;
        };
        find.OnFileMatch = [&](TFindFile *, const QString &folder, const FoundFile &f) {
            found << QString(folder + f.name).mid(root.size());
        };
        find.startSearch();
        EXPECT_EQ(sorted(found), k.expected) << int(k.answer);
        // The report counts exactly the folders announced to OnFolderChange, including ones whose
        // files were ignored.
        EXPECT_EQ(find.lastReport().folders, quint32(folders.size()));
        EXPECT_FALSE(find.lastReport().stopped);
    }
}

TEST_F(FindFileTest, LinksAreReportedButNeverEntered)
{
    // A link back to the root would loop if followed. It is reported as a folder below but never
    // entered.
    ASSERT_TRUE(QFile::link(root, root + "sub/loop"));         // a link back to the start
    ASSERT_TRUE(QFile::link(root + "a.txt", root + "sub/to-a.txt"));
    // A link whose target is missing is still reported by name.
    ASSERT_TRUE(QFile::link(root + "gone", root + "sub/broken.txt"));
    TSearchCriteria c;
    c.files.fileName = QStringLiteral("*");
    EXPECT_EQ(sorted(run(c)).filter(QStringLiteral("sub/")),
              (QStringList{"sub/broken.txt", "sub/d.txt", "sub/deep/e.txt", "sub/to-a.txt"}));
    c.attribute.attributes = ffDirectory;
    c.attribute.exactMatch = true;
    EXPECT_EQ(sorted(run(c)), (QStringList{"Temp", "sub", "sub/deep", "sub/loop"}));
    // Resetting the criteria so only the mask and phrase apply. The phrase is then read through
    // the file link as well.
    c = {};
    c.files.fileName = QStringLiteral("*");
    c.content.setPhrase(QStringLiteral("hello"));
    EXPECT_EQ(sorted(run(c)), (QStringList{"a.txt", "sub/to-a.txt"}));  // content through the link
}

// Adds 20 folders of 250 empty .txt files, 5000 in all, so a threaded search runs long enough to
// batch its matches and be stopped partway.
class FindFileThreaded : public FindFileTest
{
protected:
    void SetUp() override
    {
        FindFileTest::SetUp();
        for (int d = 0; d < 20; ++d) {
            QDir(root).mkpath(QStringLiteral("many/%1").arg(d));
            for (int i = 0; i < 250; ++i)
                QFile(root + QStringLiteral("many/%1/f%2.txt").arg(d).arg(i)).open(QIODevice::WriteOnly);
        }
    }
};

TEST_F(FindFileThreaded, BatchesArriveInOrderBeforeFinish)
{
    TSearchCriteria c;
    c.files.fileName = QStringLiteral("*.txt");
    // The non-threaded run gives the reference order that the threaded batches must repeat. It
    // holds more than 5000 matches because of the fixture's own .txt files.
    const QStringList inline_ = run(c);
    ASSERT_GT(inline_.size(), 5000);

    TFindFile find;
    find.setThreaded(true);
    c.files.location = root;
    find.setCriteria(c);
    QStringList delivered;
    int batches = 0;
    bool finishedAfterAll = false;
    QEventLoop loop;
    // Batches arrive as signals on this thread, so they are only processed while loop.exec runs.
    QObject::connect(&find, &TFindFile::matchesFound, [&](const QList<FoundFile> &batch) {
        ++batches;
        for (const FoundFile &f : batch)
            delivered << f.path().mid(root.size());
    });
    quint32 progressFolders = 0, progressFiles = 0;
    QObject::connect(&find, &TFindFile::progress, [&](quint32 folders, quint32 files, const QString &) {
        EXPECT_GE(files, progressFiles);
        progressFolders = folders;
        progressFiles = files;
    });
    find.OnSearchFinish = [&](TFindFile *f) {
        // Checked at the moment of the finish: every batch is already delivered, the search still
        // counts as running, and no stop was requested.
        finishedAfterAll = delivered.size() == inline_.size() && f->searching() && !f->stopRequested();
        loop.quit();
    };
    find.startSearch();
    EXPECT_TRUE(find.searching());
    // A timeout quits the loop so a search that never finishes fails the test instead of hanging
    // it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(finishedAfterAll);
    EXPECT_FALSE(find.searching());
    EXPECT_EQ(delivered, inline_);
    EXPECT_LT(batches, inline_.size() / 10);   // batched, not one signal per match
    EXPECT_EQ(find.lastReport().files, quint32(inline_.size()));
    // the last progress before the finish counts everything
    EXPECT_EQ(progressFiles, quint32(inline_.size()));
    EXPECT_EQ(progressFolders, find.lastReport().folders);
}

TEST_F(FindFileThreaded, StopWaitsForTheThreadAndStillFinishes)
{
    TFindFile find;
    find.setThreaded(true);
    find.criteria().files.location = root;
    find.criteria().files.fileName = QStringLiteral("*");
    std::atomic<int> matches{0};
    std::atomic<bool> afterStop{false};
    std::atomic<int> lateMatches{0};
    // Called on the worker thread, which is why the counters are atomic. The 1 ms sleep keeps the
    // search running long enough to stop it partway.
    find.OnFileMatch = [&](TFindFile *, const QString &, const FoundFile &) {
        ++matches;
        if (afterStop)
            ++lateMatches;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));   // a slow handler keeps it running
    };
    int finishes = 0, aborts = 0;
    bool stoppedInFinish = false;
    find.OnSearchFinish = [&](TFindFile *f) {
        ++finishes;
        stoppedInFinish = f->stopRequested();
    };
    find.OnSearchAbort = [&](TFindFile *) { ++aborts; };
    find.startSearch();
    while (matches < 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QElapsedTimer timer;
    timer.start();
    // stopSearch waits for the thread. Within 100 ms it has ended the search, called the finish
    // and abort handlers once each, and marked the report as stopped.
    find.stopSearch();
    afterStop = true;
    EXPECT_LT(timer.elapsed(), 100);
    EXPECT_FALSE(find.searching());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(aborts, 1);
    EXPECT_TRUE(stoppedInFinish);
    EXPECT_TRUE(find.lastReport().stopped);
    EXPECT_LT(find.lastReport().files, 5000u);
    find.stopSearch();   // nothing runs: no second abort
    EXPECT_EQ(aborts, 1);

    // the queued end of the old thread must not finish the next search
    QEventLoop loop;
    // The slow handler is dropped so the second search runs through quickly.
    find.OnFileMatch = nullptr;
    find.OnSearchFinish = [&](TFindFile *) { ++finishes; loop.quit(); };
    find.startSearch();
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(find.lastReport().stopped);
    // No match handler ran after stopSearch returned.
    EXPECT_EQ(lateMatches, 0);
}

TEST_F(FindFileThreaded, DestroyingStopsWithoutFinishEvent)
{
    int finishes = 0;
    {
        // The destructor ends the running thread. No finish handler is called even though the
        // search was started.
        TFindFile find;
        find.setThreaded(true);
        find.criteria().files.location = root;
        find.criteria().files.fileName = QStringLiteral("*");
        find.OnSearchFinish = [&](TFindFile *) { ++finishes; };
        find.startSearch();
    }
    EXPECT_EQ(finishes, 0);
}

} // namespace
