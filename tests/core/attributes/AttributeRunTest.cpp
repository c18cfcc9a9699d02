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
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

using namespace varnelle;
namespace fa = varnelle::platform;

namespace {

// Each test works in its own temporary tree/ folder, and the record lives in work/, which exists.
// The helpers Run, Undo and Record all share the settings s, so a test edits s and then calls
// them.
class AttributeRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/tree/";
        QDir().mkpath(root);
        QDir().mkpath(dir.path() + "/work");
        // The record goes into work/ so that writing it succeeds; a later test points it at a
        // missing folder instead.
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
        // utimensat takes the access time first and the write time second. With mtime 1000000000,
        // the file gets a write time of 1000000000.125 and an access time of 1000000007.25; the
        // fractions let tests check sub-second restoration.
        const struct timespec ts[2] = {{time_t(mtime + 7), 250000000}, {time_t(mtime), 125000000}};
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ts, 0), 0);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    static fa::FileTimes Times(const QString &path)
    {
        const auto t = fa::GetFileTimes(path);
        EXPECT_TRUE(t.has_value()) << path.toStdString();
        // A failed read has already failed the expectation above, and an empty FileTimes lets the
        // test go on.
        return t.value_or(fa::FileTimes{});
    }
    // A failed read yields 0xFFFF, so equality checks against real words fail.
    static quint32 Attrs(const QString &path) { return fa::GetFileAttributes(path).value_or(0xFFFF); }
    static QDateTime Local(int y, int mo, int d, int h, int mi, int sec)
    {
        // The time is built in the process's current zone, which ZoneScope can change.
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
        // A fresh JobControl is made on each call, so nothing cancels the run.
        JobControl control;
        return ApplyAttributes(s, targets, control);
    }
    AttributeUndoReport Undo()
    {
        JobControl control;
        auto undo = UndoAttributes(s.protocolPath, control);
        EXPECT_TRUE(undo.hasValue());
        // On error an empty report is returned, so the caller's checks fail instead of
        // dereferencing an empty result.
        return undo ? *undo : AttributeUndoReport{};
    }

    /// Grid rows at 15.06.2005 10:00:00, the hours incremented by one per target.
    void DateTimeWithHourSteps(TAttrChangeMode mode)
    {
        s.mode = mode;
        // All three rows get 15.06.2005 at 10 o'clock. Only the created and last-write rows step
        // by one hour per target, so the third target (index 2) gets 12:00 in both.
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
        // Target i gets 10 + i hours.
        EXPECT_EQ(t.creation.toLocalTime(), Local(2005, 6, 15, 10 + i, 0, 0)) << i;
        EXPECT_EQ(t.lastWrite.toLocalTime(), Local(2005, 6, 15, 10 + i, 0, 0)) << i;
        // the access time gets the date only and keeps its own time of day
        EXPECT_EQ(t.lastAccess.toLocalTime().date(), QDate(2005, 6, 15));
        // The access row receives no hour step, and its time of day stays the file's own.
        EXPECT_EQ(t.lastAccess.toLocalTime().time(), before[i].lastAccess.toLocalTime().time());
    }
    // mode line, then path and the three old times per target
    const QStringList lines = Record();
    // One mode line, then four lines per target: the path and three stored times, with the
    // last-write time as the second of these (lines[3] for the first target).
    ASSERT_EQ(lines.size(), 1 + 3 * 4);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], files[0]);
    QDateTime stored;
    // The stamps are stored as numbers in the system time zone, so they are parsed back with that
    // zone before being compared in UTC.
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
    // The word is replaced outright: the read-only bit of ro and the system bit of sys both go.
    EXPECT_EQ(Attrs(ro), fa::faHidden | fa::faArchive);
    EXPECT_EQ(Attrs(sys), fa::faHidden | fa::faArchive);
    // Attribute mode writes "0", then per target its path and its old word in decimal.
    EXPECT_EQ(Record(), QStringList({"0", ro, QString::number(roWord), sys, QString::number(sysWord)}));
    Undo();
    EXPECT_EQ(Attrs(ro), roWord);
    EXPECT_EQ(Attrs(sys), sysWord);

    DateTimeWithHourSteps(acmAttributesDateTime);
    s.attributes = 0;
    ASSERT_FALSE(Run({ro}).stopped);
    // An attribute value of 0 leaves the file with faNormal.
    EXPECT_EQ(Attrs(ro), quint32(fa::faNormal));
    EXPECT_EQ(Times(ro).lastWrite.toLocalTime(), Local(2005, 6, 15, 10, 0, 0));
    // In the combined mode, each target takes five lines: its path, its word and its three times.
    EXPECT_EQ(Record().size(), 1 + 5);
    Undo();
    EXPECT_EQ(Attrs(ro), roWord);
    // The read-only bit is back after the undo, and the stored times were still restored.
    EXPECT_TRUE(Attrs(ro) & fa::faReadOnly);
    EXPECT_EQ(Times(ro).lastWrite, roBefore.lastWrite);
    EXPECT_EQ(Times(ro).creation, roBefore.creation);
}

TEST_F(AttributeRun, ADateThatDoesNotExistKeepsTheStampsAndACompleteRecord)
{
    const QString a = MakeFile("a.txt"), b = MakeFile("b.txt");
    const fa::FileTimes before = Times(a);
    DateTimeWithHourSteps(acmAttributesDateTime);
    // The 31st of April does not exist, so both date rows are invalid for every target.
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
    // b was made with mode 0644, so its old word is faNormal.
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
    // With useFor set to files, the selection yields photo.jpg and archive.zip but not sub; with
    // folders it yields only sub.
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
    // .git, the hidden folder hid and the system file sub/sys.txt must all stay out of the walk
    // below.
    MakeFile(".git/config");
    QDir().mkpath(root + "hid");
    MakeFile("hid/h.txt");
    ASSERT_TRUE(fa::SetFileAttributes(root + "hid", fa::faHidden));
    ASSERT_TRUE(fa::SetFileAttributes(MakeFile("sub/sys.txt"), fa::faSystem));
    s.recursive = true;
    QStringList walked = CollectAttributeTargets(s, none, control).value();
    // archive.zip and hid give no files, so the order is the root's file, then sub's file, then
    // the file in deeper.
    EXPECT_EQ(walked, QStringList({file, subFile, deep}));

    // folders below the first selected one, each before its subfolders; the root itself is no target
    s.useFor = uafFolders;
    const AttributeSource sub{{{root + "sub", "sub", true, true}}, source.currentFolder};
    // Starting at sub, the walk yields deeper but not sub itself.
    EXPECT_EQ(CollectAttributeTargets(s, sub, control).value(), QStringList({root + "sub/deeper"}));

    // a folder without subfolders: no check, a record with the mode line alone, still undoable
    const AttributeSource leaf{{{root + "sub/deeper", "deeper", true, true}}, source.currentFolder};
    const auto targets = CollectAttributeTargets(s, leaf, control);
    ASSERT_TRUE(targets.hasValue());
    EXPECT_TRUE(targets->isEmpty());
    s.mode = acmDate;
    EXPECT_FALSE(Run(*targets).stopped);
    // A date-only run on no targets still writes its mode line, and the owner is the folder
    // variant because useFor is folders.
    EXPECT_EQ(Record(), QStringList({"1"}));
    EXPECT_EQ(ReadProtocolOwner(s.protocolPath), FolderAttributesOwner);
    EXPECT_TRUE(Undo().items.items.empty());

    // files: an empty walk is a check
    s.useFor = uafFiles;
    // An existing but empty folder gives no files, which is a check failure for files.
    const AttributeSource empty{{}, root + "sub/deeper/nothing"};
    QDir().mkpath(empty.currentFolder);
    EXPECT_EQ(CollectAttributeTargets(s, empty, control).error().code, AttributeCheckCode::NoFileFound);
}

TEST_F(AttributeRun, UndoLeavesOtherRecordsAloneAndStopsAtAnUnreadableLine)
{
    const QString a = MakeFile("a.txt"), b = MakeFile("b.txt");
    ASSERT_TRUE(ProtocolFile::Write(s.protocolPath, {a, b}));
    // The record is made to look like another tool's, so the attribute undo must refuse it and
    // leave it unchanged.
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
    // The record's folder does not exist, so the run must stop before it changes a's word.
    s.protocolPath = dir.path() + "/missing/Protokoll.txt";
    AttributeRunReport report = Run({a});
    ASSERT_TRUE(report.stopped);
    EXPECT_EQ(report.stopped->code, AttributeCheckCode::RecordNotWritten);
    EXPECT_EQ(Attrs(a), quint32(fa::faNormal));

    s = good;
    // The test holds the lock file next to the record, so the run finds the record busy and again
    // changes nothing.
    QLockFile other(s.protocolPath + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    report = Run({a});
    ASSERT_TRUE(report.stopped);
    EXPECT_EQ(report.stopped->code, AttributeCheckCode::RecordBusy);
    EXPECT_EQ(Attrs(a), quint32(fa::faNormal));
}

TEST_F(AttributeRun, KilledRunLeavesARecordThatRestoresEveryChangedTarget)
{
    // Enough files to make the run last long enough to be killed partway through.
    constexpr int count = 3000;
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << MakeFile(QStringLiteral("f%1.dat").arg(i, 5, 10, QChar(u'0')), 1000000000 + i);
    std::vector<fa::FileTimes> before;
    for (const QString &f : files)
        before.push_back(Times(f));
    DateTimeWithHourSteps(acmAttributesDateTime);
    s.attributes = fa::faReadOnly | fa::faArchive;

    // The child runs the job; _exit ends it without running the parent's exit handlers or gtest
    // teardown.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JobControl control;
        ApplyAttributes(s, files, control);
        ::_exit(0);
    }
    // kill the run somewhere in the middle
    const QString mark = files[count / 3];
    // Polls up to 100000 × 200 µs (about 20 s) until the file a third of the way in is read-only,
    // then kills the child.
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
    // The test proves something only if the kill landed mid-run, with some files changed and
    // others not.
    EXPECT_LT(changed, count) << "the run ended before the kill; the test proves nothing";

    const AttributeUndoReport undo = Undo();
    EXPECT_EQ(undo.items.failed(), 0);
    for (int i = 0; i < count; ++i) {
        // Every file, changed or not, must end as it was before: word, write, access and creation
        // times.
        ASSERT_EQ(Attrs(files[i]), quint32(fa::faNormal)) << i;
        const fa::FileTimes t = Times(files[i]);
        ASSERT_EQ(t.lastWrite, before[i].lastWrite) << i;
        ASSERT_EQ(t.lastAccess, before[i].lastAccess) << i;
        ASSERT_EQ(t.creation, before[i].creation) << i;
    }
}

namespace {

/// The process runs in another time zone until the end of the scope.
class ZoneScope
{
public:
    // Remembers whether TZ was set and to what, so the destructor can restore either state.
    explicit ZoneScope(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ZoneScope()
    {
        // Restores or unsets TZ, then calls tzset so that the C library reads the zone again.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Raw stat values: the write and access times in nanoseconds since 1970, and the permission bits.
struct StatNs
{
    qint64 write = 0, access = 0;
    mode_t mode = 0;
};

StatNs ReadNs(const QString &path)
{
    struct stat st = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mode is masked to 07777, which keeps the permission, setuid, setgid and sticky bits and
    // drops the file type.
    return {qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_atim.tv_sec) * 1000000000 + st.st_atim.tv_nsec, mode_t(st.st_mode & 07777)};
}

bool HasXattr(const QString &path, const char *name)
{
    // With a null buffer and size 0, getxattr returns the value's size, or -1 when the attribute
    // is absent.
    return ::getxattr(QFile::encodeName(path).constData(), name, nullptr, 0) >= 0;
}

void SetNs(const QString &path, qint64 writeNs, qint64 accessNs)
{
    // Splits nanoseconds into seconds and remainder; the access time comes first, as utimensat
    // requires.
    const struct timespec ts[2] = {{time_t(accessNs / 1000000000), long(accessNs % 1000000000)},
                                   {time_t(writeNs / 1000000000), long(writeNs % 1000000000)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ts, 0), 0);
}

} // namespace

// Undo gives back exactly the permission bits a file had and takes away a stored attribute word
// that only the run gave it; bits the run did not touch and a word the file had stay as they were.
TEST_F(AttributeRun, UndoRestoresTheExactModeAndNoStoredWordTheFileNeverHad)
{
    struct Case { const char *what; mode_t mode; quint32 stored; TAttrChangeMode run; quint32 set; };
    // The cases cover setting and clearing read-only, a word the file already had, a times-only
    // run on a read-only file, and both changes together.
    const Case cases[] = {
        {"read-only set on 664", 0664, 0, acmAttributes, fa::faReadOnly},
        {"read-only set on 640", 0640, 0, acmAttributes, fa::faReadOnly | fa::faArchive},
        {"read-only cleared on 440", 0440, 0, acmAttributes, 0},
        {"a word the file had", 0604, fa::faSystem, acmAttributes, fa::faReadOnly},
        {"times of a read-only file", 0444, 0, acmDateTime, 0},
        {"both on 660", 0660, 0, acmAttributesDateTime, fa::faReadOnly | fa::faHidden},
    };
    DateTimeWithHourSteps(acmDateTime);
    int n = 0;
    for (const Case &c : cases) {
        const QString f = MakeFile(QStringLiteral("m%1.txt").arg(n++), 1000000000, 0644);
        // The stored word is set before chmod, so the mode the case asks for is the one the file
        // starts with.
        if (c.stored) {
            ASSERT_TRUE(fa::SetFileAttributes(f, c.stored));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), c.mode), 0);
        const quint32 word = Attrs(f);
        // The undo must leave user.DOSATTRIB present or absent exactly as it was before the run.
        const bool hadWord = HasXattr(f, "user.DOSATTRIB");
        s.mode = c.run;
        s.attributes = c.set;
        ASSERT_FALSE(Run({f}).stopped) << c.what;
        EXPECT_EQ(Undo().items.done(), 1) << c.what;
        EXPECT_EQ(ReadNs(f).mode, c.mode) << c.what;
        EXPECT_EQ(HasXattr(f, "user.DOSATTRIB"), hadWord) << c.what;
        EXPECT_EQ(Attrs(f), word) << c.what;
        // After the undo, the side file at ExactRecordPath is gone.
        EXPECT_FALSE(QFile::exists(ExactRecordPath(s.protocolPath))) << c.what;
    }
}

// The undo puts back the very instant, nanoseconds included, also in the hour that a change to
// winter time repeats; a record without its side file still undoes to the millisecond.
TEST_F(AttributeRun, UndoRestoresTheExactInstantAlsoInTheRepeatedHour)
{
    const ZoneScope berlin("Europe/Berlin");
    // 00:30 UTC on 29.10.2023 is 02:30 summer time in Berlin; one hour later, 02:30 comes again in
    // winter time. Both values are in nanoseconds.
    const qint64 first = QDateTime(QDate(2023, 10, 29), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch() * 1000000;
    const qint64 second = first + 3600 * qint64(1000000000);  // 02:30 again, now winter time
    struct Case { const char *what; qint64 write, access; bool sideFile; };
    const Case cases[] = {
        {"summer time, with nanoseconds", first + 123456789, first + 5, true},
        {"winter time, with nanoseconds", second + 987654321, second + 999999999, true},
        {"a whole second", first, second, true},
        {"without the side file: the first 02:30", first + 123456789, first + 7000000, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString f = MakeFile(QStringLiteral("t%1.txt").arg(n++));
        SetNs(f, c.write, c.access);
        const fa::FileTimes before = Times(f);
        DateTimeWithHourSteps(acmDateTime);
        ASSERT_FALSE(Run({f}).stopped) << c.what;
        // The run must really have changed the write time, or restoring it would prove nothing.
        ASSERT_NE(ReadNs(f).write, c.write) << c.what;
        if (!c.sideFile) {
            // Without the side file the undo has only the record, so below the times are compared
            // through Times rather than in nanoseconds.
            ASSERT_TRUE(QFile::remove(ExactRecordPath(s.protocolPath)));
        }
        EXPECT_EQ(Undo().items.done(), 1) << c.what;
        if (c.sideFile) {
            EXPECT_EQ(ReadNs(f).write, c.write) << c.what;
            EXPECT_EQ(ReadNs(f).access, c.access) << c.what;
        } else {
            EXPECT_EQ(Times(f).lastWrite, before.lastWrite) << c.what;
            EXPECT_EQ(Times(f).lastAccess, before.lastAccess) << c.what;
        }
        // The creation time must match in both paths.
        EXPECT_EQ(Times(f).creation, before.creation) << c.what;
    }
}

// A time that the clocks skip moves forward by the gap, and is set; a repeated one is its first
// instant. Composed by the grid and reached by increments alike.
TEST_F(AttributeRun, TimesInTheGapMoveForwardAndRepeatedOnesTakeTheFirstInstant)
{
    const ZoneScope berlin("Europe/Berlin");
    auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };
    struct Case { const char *what; int day, month, year, hour, minute, incHours; QList<QDateTime> expected; };
    // 02:30 on 29.03.2020 is skipped in Berlin and moves to 03:30 summer time, which is 01:30 UTC.
    // In the second case, 01:30 winter time is 00:30 UTC, and one hour on lands in the gap, giving
    // 01:30 UTC again. The repeated 02:30 in October takes its first, summer-time instant, 00:30
    // UTC.
    const Case cases[] = {
        {"in the gap", 29, 3, 2020, 2, 30, 0, {utc(2020, 3, 29, 1, 30), utc(2020, 3, 29, 1, 30)}},
        {"into the gap by an increment", 29, 3, 2020, 1, 30, 1, {utc(2020, 3, 29, 0, 30), utc(2020, 3, 29, 1, 30)}},
        {"in the repeated hour", 29, 10, 2023, 2, 30, 0, {utc(2023, 10, 29, 0, 30), utc(2023, 10, 29, 0, 30)}},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QStringList files = {MakeFile(QStringLiteral("g%1a.txt").arg(n)), MakeFile(QStringLiteral("g%1b.txt").arg(n))};
        ++n;
        // Settings are reset each time so that no rows from DateTimeWithHourSteps or earlier cases
        // remain; the record path must then be set again.
        s = TAttributeSettings{};
        s.protocolPath = dir.path() + "/work/Protokoll.txt";
        s.mode = acmDateTime;
        s.lastWrite.day = c.day, s.lastWrite.month = c.month, s.lastWrite.year = c.year;
        s.lastWrite.hour = c.hour, s.lastWrite.minute = c.minute, s.lastWrite.second = 0;
        s.incLastWrite.hours = c.incHours;
        s.incLastWrite.applyHours = true;
        const AttributeRunReport report = Run(files);
        ASSERT_EQ(report.items.items.size(), 2u) << c.what;
        for (int i = 0; i < 2; ++i) {
            // Gap and repeated times count as done, not as invalid dates.
            EXPECT_EQ(report.items.items[size_t(i)].outcome, ItemOutcome::Done) << c.what << " " << i;
            EXPECT_EQ(Times(files[i]).lastWrite, c.expected[i]) << c.what << " " << i;
        }
    }
}
