// The rename run, its protocol record and undo, on real files.
#include "RenameTestSupport.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/rename/RenameStrings.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/PathNames.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

using RenameRun = RenameFixture;

QStringList ProtocolLines(const QString &path)
{
    QStringList lines;
    ProtocolFile::Read(path, &lines);
    return lines;
}

QByteArray Content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Three files are renamed to "n" plus a counter starting at "1", so the names follow selection
// order: a.txt becomes n1.txt, b.txt n2.txt, c.txt n3.txt.
TEST_F(RenameRun, RenamesRecordsAndUndoes)
{
    const QStringList old = Select({"a.txt", "b.txt", "c.txt"});
    TRenameSettings &s = tool.Settings();
    s.MainName = "n";
    s.StartValue = "1";
    bool undoPossible = false;
    int renamed = 0, undone = 0;
    // Counting the calls shows that OnRename fires once per run, not once per file, and it carries
    // whether undo is offered.
    tool.OnRename = [&](bool possible) { ++renamed; undoPossible = possible; };
    tool.OnUndo = [&] { ++undone; };

    tool.RenameFiles();
    ASSERT_EQ(renamed, 1);
    EXPECT_TRUE(undoPossible);
    // On success the only message is the confirmation question: a warning made of the confirm text
    // and the undo hint, joined by "\r". No message is sent per file.
    EXPECT_EQ(sink.Messages().first().type, mtWarning);
    EXPECT_EQ(sink.Messages().first().text, LangStr(RenameStrings::ConfirmRename, lgEnglish) + "\r" +
                                                LangStr(RenameStrings::ConfirmUndoHint, lgEnglish));
    EXPECT_EQ(sink.Count(), 1);
    for (const char *n : {"n1.txt", "n2.txt", "n3.txt"})
        EXPECT_TRUE(Exists(n)) << n;
    EXPECT_EQ(Content(root + "n2.txt"), "x");
    // The record is a flat list of pairs, old path then new path, in selection order: a, n1, b,
    // n2, c, n3.
    EXPECT_EQ(ProtocolLines(tool.ProtocolPath()),
              (QStringList{old[0], root + "n1.txt", old[1], root + "n2.txt", old[2], root + "n3.txt"}));

    // Undo reads the pairs back and moves each new path to its old one, then fires OnUndo and has
    // the explorer refresh once.
    tool.Undo();
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(explorer.RefreshCount(), 1);
    for (const char *n : {"a.txt", "b.txt", "c.txt"})
        EXPECT_TRUE(Exists(n)) << n;
    EXPECT_FALSE(Exists("n1.txt"));
}

TEST_F(RenameRun, AnsweringNoChangesNothingAndKeepsTheOldRecord)
{
    Select({"a.txt"});
    // A record from an earlier run is written first, so the test can show that a declined run
    // neither truncates it nor replaces it.
    ASSERT_TRUE(ProtocolFile::Write(tool.ProtocolPath(), {"/x/old", "/x/new"}));
    tool.Settings().MainName = "n";
    sink.SetDefaultAnswer(mrNo);
    bool fired = false;
    tool.OnRename = [&](bool) { fired = true; };
    tool.RenameFiles();
    EXPECT_FALSE(fired);
    EXPECT_TRUE(Exists("a.txt"));
    EXPECT_EQ(ProtocolLines(tool.ProtocolPath()), (QStringList{"/x/old", "/x/new"}));
}

// Replacing "a" with "b" turns a.txt into b.txt, a name that already holds other content.
TEST_F(RenameRun, AnExistingTargetIsNeverReplaced)
{
    Select({"a.txt"});
    MakeFiles({"b.txt"}, "keep me");
    TRenameSettings &s = tool.Settings();
    s.Option = roReplace;
    s.SymbolSeries = "a";
    s.ReplaceThrough = "b";
    tool.RenameFiles();
    // The failure message names the source path, not the target.
    EXPECT_EQ(sink.LastText(), tool.FailureText(root + "a.txt"));
    EXPECT_TRUE(sink.LastText().contains(root + "a.txt"));
    EXPECT_EQ(Content(root + "b.txt"), "keep me");
    EXPECT_EQ(Content(root + "a.txt"), "x");
    // the failed pair is taken back out of the record, so undo leaves both files
    EXPECT_TRUE(ProtocolLines(tool.ProtocolPath()).isEmpty());
    // The record is empty, so undo moves nothing and both files keep their content.
    tool.Undo();
    EXPECT_EQ(Content(root + "b.txt"), "keep me");
    EXPECT_EQ(Content(root + "a.txt"), "x");
}

// With an empty main name the new name is the counter alone. Files are handled in selection order,
// so 1.txt -> 2.txt fails because 2.txt has not moved yet. 2.txt -> 3.txt then succeeds, and the
// freed name is not retried.
TEST_F(RenameRun, ChainFailsForTheFirstFileOnly)
{
    Select({"1.txt", "2.txt"});
    TRenameSettings &s = tool.Settings();
    s.MainName = "";
    s.StartValue = "2";  // 1 -> 2 (taken), 2 -> 3
    tool.RenameFiles();
    EXPECT_TRUE(Exists("1.txt"));
    EXPECT_TRUE(Exists("3.txt"));
    EXPECT_EQ(sink.LastText(), tool.FailureText(root + "1.txt"));
}

TEST_F(RenameRun, MoveAndCopyIntoNewFolders)
{
    MakeFiles({"A/x.txt", "A/B/y.txt"});
    TRenameSettings &s = tool.Settings();
    // Recursive with A as the current folder keeps paths relative to A. So A/B/y.txt lands in
    // Destination/B, and the missing folders T/deep and T/deep/B are created.
    s.Recursive = true;
    s.Option = roCase;
    s.CaseMode = cmUpperCase;
    s.Target = rtCopy;
    s.Destination = root + "T/deep";
    explorer.SetCurrentFolder(root + "A");
    // This earlier record is used to show that a copy run clears it rather than leaving it for
    // undo.
    ASSERT_TRUE(ProtocolFile::Write(tool.ProtocolPath(), {"/x/old", "/x/new"}));
    bool undoPossible = true;
    tool.OnRename = [&](bool possible) { undoPossible = possible; };
    tool.RenameFiles();
    // A copy cannot be undone, so OnRename reports false and the question ends with the no-undo
    // text instead of the undo hint.
    EXPECT_FALSE(undoPossible);
    EXPECT_TRUE(sink.Messages().first().text.endsWith(LangStr(RenameStrings::ConfirmNoUndo, lgEnglish)));
    EXPECT_TRUE(Exists("T/deep/X.txt") && Exists("T/deep/B/Y.txt"));
    EXPECT_TRUE(Exists("A/x.txt") && Exists("A/B/y.txt"));
    EXPECT_TRUE(ProtocolLines(tool.ProtocolPath()).isEmpty());  // a copy run empties the record

    // The same settings are reused as a move into M. This run fills the record again, so undo
    // brings both files, including the one in the subfolder, back into A.
    s.Target = rtMove;
    s.Destination = root + "M";
    tool.RenameFiles();
    EXPECT_TRUE(Exists("M/X.txt") && Exists("M/B/Y.txt"));
    EXPECT_FALSE(Exists("A/x.txt"));
    tool.Undo();
    EXPECT_TRUE(Exists("A/x.txt") && Exists("A/B/y.txt"));
}

TEST_F(RenameRun, UndoIgnoresALeftOverLineAndMissingRecords)
{
    MakeFiles({"n1", "n2"});
    // Five lines make two complete pairs plus a lone "o3". Undo restores the two pairs and skips
    // the line that has no partner.
    ASSERT_TRUE(ProtocolFile::Write(tool.ProtocolPath(), {root + "o1", root + "n1", root + "o2", root + "n2", root + "o3"}));
    // The record is tagged with the rename owner before undo reads it.
    ASSERT_TRUE(WriteProtocolOwner(tool.ProtocolPath(), RenameProtocolOwner));
    tool.Undo();
    EXPECT_TRUE(Exists("o1") && Exists("o2"));
    QFile::remove(tool.ProtocolPath());
    int undone = 0;
    tool.OnUndo = [&] { ++undone; };
    tool.Undo();  // no record: nothing, no message
    // OnUndo still fires once when there is no record, so a caller can rely on the callback either
    // way.
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(sink.Count(), 0);
}

// What the window and the command line read from a run's end: they take their signals and exit
// statuses from it, not from the messages.
TEST_F(RenameRun, TheOutcomeSaysWhatEndedTheRun)
{
    // messages counts what the run's own sink received. stopped, renamed, failures and oldNames
    // are read from the outcome. moved says whether a.txt should end up as b.txt.
    struct Case
    {
        const char *name;
        bool select;       // a.txt selected (else nothing: the plan's check ends it)
        bool blockTarget;  // b.txt exists, so a.txt -> b.txt fails
        bool withSink;     // without one the question is answered No
        TModalResult answer;
        int messages;
        bool stopped, renamed;
        int failures;
        bool planNames;
        bool moved;
    };
    // Example, "one failure": a.txt is selected and b.txt exists. The sink sees the question and a
    // failure (2 messages). renamed is still true with 1 failure, the plan held 1 name, and both
    // files remain.
    const Case cases[] = {
        {"nothing selected", false, false, true, mrYes, 1, true, false, 0, false, false},
        {"answered no", true, false, true, mrNo, 1, false, false, 0, true, false},
        {"no sink", true, false, false, mrYes, 0, false, false, 0, true, false},
        {"one failure", true, true, true, mrYes, 2, false, true, 1, true, false},
        {"renamed", true, false, true, mrYes, 1, false, true, 0, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so a b.txt left by one case cannot block the next.
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // The shared explorer is cleared so that selections do not pile up across cases.
        explorer.Clear();
        if (c.select) {
            QFile a(folder + "a.txt");
            ASSERT_TRUE(a.open(QIODevice::WriteOnly));
            explorer.SelectFiles({folder + "a.txt"});
        }
        if (c.blockTarget) {
            QFile b(folder + "b.txt");
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        }
        // This is a copy, not a reference, so the fixture tool's settings stay as they were. The
        // run is built directly with this case's own sink, or with none.
        TRenameSettings s = tool.Settings();
        s.Option = roReplace;
        s.SymbolSeries = "a";
        s.ReplaceThrough = "b";
        ScriptedMessageSink own;
        own.SetDefaultAnswer(c.answer);
        FileRenameRun run(s, c.withSink ? &own : nullptr);
        const RenameRunOutcome &outcome = run.runInline(RenameSource::FromSelection(explorer));
        EXPECT_EQ(own.Count(), c.messages);
        EXPECT_EQ(outcome.stopped, c.stopped);
        EXPECT_EQ(outcome.renamed, c.renamed);
        EXPECT_EQ(outcome.failures, c.failures);
        EXPECT_EQ(outcome.oldNames.size(), c.planNames ? 1 : 0);
        // b.txt exists either because a.txt was moved onto it or because the case created it to
        // block the move.
        EXPECT_EQ(QFile::exists(folder + "b.txt"), c.moved || c.blockTarget);
        EXPECT_EQ(QFile::exists(folder + "a.txt"), c.select && !c.moved);
    }
}

TEST_F(RenameRun, UnchangedNamesAreLeftAloneWithoutMessage)
{
    Select({"a.doc", "b.txt"});
    TRenameSettings &s = tool.Settings();
    s.Option = roExtension;
    // Only a.doc matches *.doc. b.txt would get its own name back, so it is skipped: no message
    // and no record lines, which leaves one pair, that is 2 lines.
    s.OldExtension = "*.doc";
    s.NewExtension = "*.pdf";
    tool.RenameFiles();
    EXPECT_EQ(sink.Count(), 1);  // the question only
    EXPECT_TRUE(Exists("a.pdf") && Exists("b.txt"));
    EXPECT_EQ(ProtocolLines(tool.ProtocolPath()).size(), 2);
}

TEST_F(RenameRun, OddNamesRenameOrFailWithoutLoss)
{
    // a name that is not UTF-8, one with a newline, and one at the length limit
    const QByteArray latin1 = QFile::encodeName(root) + "caf\xe9.txt";
    {
        // POSIX open takes the raw bytes, so the file gets a name that is not valid UTF-8, exactly
        // as built.
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const QString undecodable = platform::DecodePath(latin1);
    // The long name has 254 characters, so inserting the 5-character text gives 259.
    const QStringList normal = MakeFiles({"line\nbreak.txt", QString(250, u'l') + ".txt"});
    explorer.SelectFiles({undecodable});
    explorer.SelectFiles(normal);
    TRenameSettings &s = tool.Settings();
    s.Option = roInsert;
    s.InsertText = "-new-";
    s.InsertPosition = 0;
    tool.RenameFiles();
    // every file is still there, under its old or its new name; nothing else appeared
    std::vector<platform::DirEntry> entries;
    ASSERT_TRUE(platform::ListDirectory(root, &entries));
    // Counting only non-directory entries: 3 means no file was lost or duplicated.
    int files = 0;
    for (const platform::DirEntry &e : entries)
        files += e.isDir ? 0 : 1;
    EXPECT_EQ(files, 3);
    const QByteArray renamedLatin1 = QFile::encodeName(root) + "-new-caf\xe9.txt";
    EXPECT_EQ(::access(renamedLatin1.constData(), F_OK), 0);  // the bytes of the name are kept
    // A name containing a newline may either be renamed or fail; both outcomes are accepted.
    EXPECT_TRUE(Exists("-new-line\nbreak.txt") || Exists("line\nbreak.txt"));
    EXPECT_TRUE(Exists(QString(250, u'l') + ".txt"));  // 255 + 5 characters is too long: failed
    // the record holds only lines that name real moves (each pair complete)
    const QStringList lines = ProtocolLines(tool.ProtocolPath());
    EXPECT_EQ(lines.size() % 2, 0);
    // The record holds one path per line, so a path containing a newline would split across two
    // lines and break the pairing.
    for (const QString &l : lines)
        EXPECT_FALSE(l.contains(u'\n'));
    tool.Undo();
    EXPECT_EQ(::access(latin1.constData(), F_OK), 0);
    ::unlink(latin1.constData());  // Qt cannot list it, so the temporary folder could not remove it
    EXPECT_TRUE(Exists("line\nbreak.txt"));
}

// A forked child runs the rename on 3000 files and is killed with SIGKILL partway through. The
// record left on disk at that moment must then be enough to undo every move already made.
TEST_F(RenameRun, KilledRunLeavesARecordThatUndoesEveryMove)
{
    constexpr int count = 3000;
    QStringList names;
    // Numbers are zero-padded to five digits (f00000.dat to f02999.dat), so names sort in numeric
    // order.
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("f%1.dat").arg(i, 5, 10, QChar(u'0')));
    const QStringList paths = MakeFiles(names, "");
    explorer.SelectFiles(paths);
    TRenameSettings &s = tool.Settings();
    s.Option = roInsert;
    s.InsertText = "moved_";

    // The child inherits the fixture and the tool. It leaves with _exit so that no atexit handlers
    // or static destructors, including the test framework's, run in the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        tool.RenameFiles();
        ::_exit(0);
    }
    // kill the run somewhere in the middle
    for (int tries = 0; tries < 20000; ++tries) {
        // The parent polls up to 20000 times at 200 µs, about 4 s, until the file at index 1000
        // has its new name.
        if (QFile::exists(root + "moved_" + names[count / 3]))
            break;
        ::usleep(200);
    }
    ::kill(child, SIGKILL);
    // waitpid reaps the killed child, so the file checks below see the file system after it has
    // stopped.
    int status = 0;
    ::waitpid(child, &status, 0);

    int moved = 0;
    for (int i = 0; i < count; ++i) {
        const bool atOld = QFile::exists(paths[i]);
        const bool atNew = QFile::exists(root + "moved_" + names[i]);
        // Each file must be at exactly one of its two paths; being at both or at neither would
        // mean a move was torn by the kill.
        ASSERT_NE(atOld, atNew) << i;
        moved += atNew ? 1 : 0;
    }
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, count);  // really killed in the middle

    tool.Undo();
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(QFile::exists(paths[i])) << names[i].toStdString();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(Content(paths[i]), names[i].toUtf8());
}

} // namespace
