// The attribute run and its undo on real temporary trees: what changes, what the record holds,
// and that the undo puts back exactly what the run changed.
#include "core/attributes/AttributeRecord.h"
#include "core/attributes/AttributeTask.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnelle;
namespace fa = varnelle::platform;

namespace {

class AttributeRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/tree/";
        QDir().mkpath(root);
        QDir().mkpath(dir.path() + "/work");
        s.protocolPath = dir.path() + "/work/Protokoll.txt";
        s.language = lgEnglish;
    }

    /// A file with a last write and access time (seconds since 1970, UTC).
    QString MakeFile(const QString &name, qint64 mtime = 1000000000, mode_t mode = 0644)
    {
        const QString path = root + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const struct timespec ts[2] = {{time_t(mtime + 7), 250000000}, {time_t(mtime), 125000000}};
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ts, 0), 0);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    static fa::FileTimes Times(const QString &path)
    {
        const auto t = fa::GetFileTimes(path);
        EXPECT_TRUE(t.has_value()) << path.toStdString();
        return t.value_or(fa::FileTimes{});
    }
    static quint32 Attrs(const QString &path) { return fa::GetFileAttributes(path).value_or(0xFFFF); }
    static QDateTime Local(int y, int mo, int d, int h, int mi, int sec)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, sec), Qt::LocalTime);
    }

    QStringList Record() const
    {
        QStringList lines;
        ProtocolFile::Read(s.protocolPath, &lines);
        return lines;
    }

    AttributeRunReport Run(const QStringList &targets)
    {
        JobControl control;
        return ApplyAttributes(s, targets, control);
    }
    AttributeUndoReport Undo()
    {
        JobControl control;
        auto undo = UndoAttributes(s.protocolPath, control);
        EXPECT_TRUE(undo.hasValue());
        return undo ? *undo : AttributeUndoReport{};
    }

    /// Grid rows at 15.06.2005 10:00:00, the hours incremented by one per target.
    void DateTimeWithHourSteps(TAttrChangeMode mode)
    {
        s.mode = mode;
        for (StampRow *r : {&s.created, &s.lastWrite, &s.lastAccess}) {
            r->day = 15;
            r->month = 6;
            r->year = 2005;
            r->hour = 10;
        }
        s.incCreated.hours = s.incLastWrite.hours = 1;
        s.incCreated.applyHours = s.incLastWrite.applyHours = true;
    }

    QTemporaryDir dir;
    QString root;
    TAttributeSettings s;
};

} // namespace

TEST_F(AttributeRun, DateTimeRunStepsEachTargetAndUndoRestoresEveryStamp)
{
    const QStringList files = {MakeFile("a.txt", 1000000000), MakeFile("b.txt", 1100000000),
                               MakeFile("c.txt", 1200000000)};
    std::vector<fa::FileTimes> before;
    for (const QString &f : files)
        before.push_back(Times(f));
    DateTimeWithHourSteps(acmDateTime);
    const AttributeRunReport report = Run(files);
    ASSERT_FALSE(report.stopped);
    EXPECT_EQ(report.items.done(), 3);
    for (int i = 0; i < 3; ++i) {
        const fa::FileTimes t = Times(files[i]);
        EXPECT_EQ(t.creation.toLocalTime(), Local(2005, 6, 15, 10 + i, 0, 0)) << i;
        EXPECT_EQ(t.lastWrite.toLocalTime(), Local(2005, 6, 15, 10 + i, 0, 0)) << i;
        // the access time gets the date only and keeps its own time of day
        EXPECT_EQ(t.lastAccess.toLocalTime().date(), QDate(2005, 6, 15));
        EXPECT_EQ(t.lastAccess.toLocalTime().time(), before[i].lastAccess.toLocalTime().time());
    }
    // mode line, then path and the three old times per target
    const QStringList lines = Record();
    ASSERT_EQ(lines.size(), 1 + 3 * 4);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], files[0]);
    QDateTime stored;
    ASSERT_TRUE(ParseStampNumber(lines[3], QTimeZone::systemTimeZone(), &stored));
    EXPECT_EQ(stored.toUTC(), before[0].lastWrite);
    EXPECT_EQ(ReadProtocolOwner(s.protocolPath), FileAttributesOwner);

    const AttributeUndoReport undo = Undo();
    EXPECT_EQ(undo.items.done(), 3);
    for (int i = 0; i < 3; ++i) {
        const fa::FileTimes t = Times(files[i]);
        EXPECT_EQ(t.creation, before[i].creation) << i;
        EXPECT_EQ(t.lastWrite, before[i].lastWrite) << i;
        EXPECT_EQ(t.lastAccess, before[i].lastAccess) << i;
    }
    // a spent record: a second undo finds nothing to restore
    EXPECT_TRUE(Record().isEmpty());
    JobControl control;
    const auto again = UndoAttributes(s.protocolPath, control);
    ASSERT_TRUE(again.hasValue());
    EXPECT_TRUE(again->unreadable);
    EXPECT_TRUE(again->items.items.empty());
}

TEST_F(AttributeRun, AttributeWordIsSetAndUndoAfterModeFourRestoresTimesThenWord)
{
    const QString ro = MakeFile("ro.txt", 1000000000, 0444);
    const QString sys = MakeFile("sys.txt");
    ASSERT_TRUE(fa::SetFileAttributes(sys, fa::faSystem | fa::faArchive));
    const fa::FileTimes roBefore = Times(ro);
    const quint32 roWord = Attrs(ro), sysWord = Attrs(sys);

    s.mode = acmAttributes;
    s.attributes = fa::faHidden | fa::faArchive;
    ASSERT_FALSE(Run({ro, sys}).stopped);
    EXPECT_EQ(Attrs(ro), fa::faHidden | fa::faArchive);
    EXPECT_EQ(Attrs(sys), fa::faHidden | fa::faArchive);
    EXPECT_EQ(Record(), QStringList({"0", ro, QString::number(roWord), sys, QString::number(sysWord)}));
    Undo();
    EXPECT_EQ(Attrs(ro), roWord);
    EXPECT_EQ(Attrs(sys), sysWord);

    DateTimeWithHourSteps(acmAttributesDateTime);
    s.attributes = 0;
    ASSERT_FALSE(Run({ro}).stopped);
    EXPECT_EQ(Attrs(ro), quint32(fa::faNormal));
    EXPECT_EQ(Times(ro).lastWrite.toLocalTime(), Local(2005, 6, 15, 10, 0, 0));
    EXPECT_EQ(Record().size(), 1 + 5);
    Undo();
    EXPECT_EQ(Attrs(ro), roWord);
    EXPECT_TRUE(Attrs(ro) & fa::faReadOnly);
    EXPECT_EQ(Times(ro).lastWrite, roBefore.lastWrite);
    EXPECT_EQ(Times(ro).creation, roBefore.creation);
}

TEST_F(AttributeRun, ADateThatDoesNotExistKeepsTheStampsAndACompleteRecord)
{
    const QString a = MakeFile("a.txt"), b = MakeFile("b.txt");
    const fa::FileTimes before = Times(a);
    DateTimeWithHourSteps(acmAttributesDateTime);
    s.created.day = s.lastWrite.day = 31;
    s.created.month = s.lastWrite.month = 4;
    s.attributes = fa::faArchive;
    const AttributeRunReport report = Run({a, b});
    ASSERT_EQ(report.items.items.size(), 2u);
    EXPECT_EQ(report.items.items[0].reason, AttributeFailure::InvalidDate);
    EXPECT_EQ(Times(a).lastWrite, before.lastWrite);
    EXPECT_EQ(Attrs(a), quint32(fa::faArchive));  // the attributes still change
    // every target keeps its whole record, so the records after it stay in step
    const QStringList lines = Record();
    ASSERT_EQ(lines.size(), 1 + 2 * 5);
    EXPECT_EQ(lines[6], b);
    Undo();
    EXPECT_EQ(Attrs(b), quint32(fa::faNormal));
}

TEST_F(AttributeRun, TargetsComeFromTheSelectionOrFromAWalk)
{
    const QString file = MakeFile("photo.jpg");
    QDir().mkpath(root + "sub/deeper");
    QDir().mkpath(root + "archive.zip");
    AttributeSource source;
    source.currentFolder = QDir::cleanPath(root);
    source.selection = {{file, "photo.jpg", true, false},
                        {root + "archive.zip", "archive.zip", true, true},
                        {root + "sub", "sub", true, true}};
    JobControl control;
    s.useFor = uafFiles;
    EXPECT_EQ(CollectAttributeTargets(s, source, control).value(), QStringList({file, root + "archive.zip"}));
    s.useFor = uafFolders;
    EXPECT_EQ(CollectAttributeTargets(s, source, control).value(), QStringList({root + "sub"}));

    // nothing marked: the check of the kind
    const AttributeSource none{{}, source.currentFolder};
    EXPECT_EQ(CollectAttributeTargets(s, none, control).error().code, AttributeCheckCode::NoFolderMarked);
    s.useFor = uafFiles;
    EXPECT_EQ(CollectAttributeTargets(s, none, control).error().code, AttributeCheckCode::NoFileMarked);

    // a walk: a folder's files first, then its subfolders; dot, hidden folders and system files stay out
    const QString deep = MakeFile("sub/deeper/x.txt");
    const QString subFile = MakeFile("sub/y.txt");
    MakeFile(".git/config");
    QDir().mkpath(root + "hid");
    MakeFile("hid/h.txt");
    ASSERT_TRUE(fa::SetFileAttributes(root + "hid", fa::faHidden));
    ASSERT_TRUE(fa::SetFileAttributes(MakeFile("sub/sys.txt"), fa::faSystem));
    s.recursive = true;
    QStringList walked = CollectAttributeTargets(s, none, control).value();
    EXPECT_EQ(walked, QStringList({file, subFile, deep}));

    // folders below the first selected one, each before its subfolders; the root itself is no target
    s.useFor = uafFolders;
    const AttributeSource sub{{{root + "sub", "sub", true, true}}, source.currentFolder};
    EXPECT_EQ(CollectAttributeTargets(s, sub, control).value(), QStringList({root + "sub/deeper"}));

    // a folder without subfolders: no check, a record with the mode line alone, still undoable
    const AttributeSource leaf{{{root + "sub/deeper", "deeper", true, true}}, source.currentFolder};
    const auto targets = CollectAttributeTargets(s, leaf, control);
    ASSERT_TRUE(targets.hasValue());
    EXPECT_TRUE(targets->isEmpty());
    s.mode = acmDate;
    EXPECT_FALSE(Run(*targets).stopped);
    EXPECT_EQ(Record(), QStringList({"1"}));
    EXPECT_EQ(ReadProtocolOwner(s.protocolPath), FolderAttributesOwner);
    EXPECT_TRUE(Undo().items.items.empty());

    // files: an empty walk is a check
    s.useFor = uafFiles;
    const AttributeSource empty{{}, root + "sub/deeper/nothing"};
    QDir().mkpath(empty.currentFolder);
    EXPECT_EQ(CollectAttributeTargets(s, empty, control).error().code, AttributeCheckCode::NoFileFound);
}

TEST_F(AttributeRun, UndoLeavesOtherRecordsAloneAndStopsAtAnUnreadableLine)
{
    const QString a = MakeFile("a.txt"), b = MakeFile("b.txt");
    ASSERT_TRUE(ProtocolFile::Write(s.protocolPath, {a, b}));
    WriteProtocolOwner(s.protocolPath, "FileRename");
    JobControl control;
    const auto refused = UndoAttributes(s.protocolPath, control);
    ASSERT_FALSE(refused.hasValue());
    EXPECT_EQ(refused.error().code, AttributeCheckCode::RecordOfOtherTool);
    EXPECT_EQ(Record(), QStringList({a, b}));  // untouched
    ClearProtocolOwner(s.protocolPath);
    EXPECT_FALSE(UndoAttributes(s.protocolPath, control).hasValue());  // no owner: the rename tool's

    // the walk ends at the first record it cannot read; the ones before it are restored
    ASSERT_TRUE(ProtocolFile::Write(s.protocolPath, {"0", a, "1", b, "x"}));
    WriteProtocolOwner(s.protocolPath, FileAttributesOwner);
    const AttributeUndoReport undo = Undo();
    EXPECT_TRUE(undo.brokenRecord);
    EXPECT_EQ(undo.items.items.size(), 1u);
    EXPECT_TRUE(Attrs(a) & fa::faReadOnly);
    EXPECT_FALSE(Attrs(b) & fa::faReadOnly);
}

TEST_F(AttributeRun, ARecordThatCannotBeWrittenOrIsInUseStopsBeforeAnythingChanges)
{
    const QString a = MakeFile("a.txt");
    s.mode = acmAttributes;
    s.attributes = fa::faReadOnly;
    const TAttributeSettings good = s;
    s.protocolPath = dir.path() + "/missing/Protokoll.txt";
    AttributeRunReport report = Run({a});
    ASSERT_TRUE(report.stopped);
    EXPECT_EQ(report.stopped->code, AttributeCheckCode::RecordNotWritten);
    EXPECT_EQ(Attrs(a), quint32(fa::faNormal));

    s = good;
    QLockFile other(s.protocolPath + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    report = Run({a});
    ASSERT_TRUE(report.stopped);
    EXPECT_EQ(report.stopped->code, AttributeCheckCode::RecordBusy);
    EXPECT_EQ(Attrs(a), quint32(fa::faNormal));
}

TEST_F(AttributeRun, KilledRunLeavesARecordThatRestoresEveryChangedTarget)
{
    constexpr int count = 3000;
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << MakeFile(QStringLiteral("f%1.dat").arg(i, 5, 10, QChar(u'0')), 1000000000 + i);
    std::vector<fa::FileTimes> before;
    for (const QString &f : files)
        before.push_back(Times(f));
    DateTimeWithHourSteps(acmAttributesDateTime);
    s.attributes = fa::faReadOnly | fa::faArchive;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JobControl control;
        ApplyAttributes(s, files, control);
        ::_exit(0);
    }
    // kill the run somewhere in the middle
    const QString mark = files[count / 3];
    for (int tries = 0; tries < 100000; ++tries) {
        if (Attrs(mark) & fa::faReadOnly)
            break;
        ::usleep(200);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int changed = 0;
    for (const QString &f : files)
        changed += (Attrs(f) & fa::faReadOnly) ? 1 : 0;
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, count) << "the run ended before the kill; the test proves nothing";

    const AttributeUndoReport undo = Undo();
    EXPECT_EQ(undo.items.failed(), 0);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(Attrs(files[i]), quint32(fa::faNormal)) << i;
        const fa::FileTimes t = Times(files[i]);
        ASSERT_EQ(t.lastWrite, before[i].lastWrite) << i;
        ASSERT_EQ(t.lastAccess, before[i].lastAccess) << i;
        ASSERT_EQ(t.creation, before[i].creation) << i;
    }
}
