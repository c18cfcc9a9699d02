// varnelle-cli rename and undo as scripts use them: help, path lists, raw bytes, NUL-separated
// output with conflict reasons, undo's exit statuses, where rename libraries are looked for, and the
// record's lock between two processes.
#include "core/rename/RenameTestSupport.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"

#include <QDir>
#include <QLockFile>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

struct CliRun
{
    int code = -1;
    QByteArray out, err;
};

/// Runs varnelle-cli with arguments as bytes (not necessarily UTF-8), standard input, extra
/// environment and a working folder.
CliRun RunRaw(const QList<QByteArray> &args, const QByteArray &input = {}, const QByteArray &cwd = {},
           const QList<QByteArray> &env = {})
{
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    const QByteArray program = VARNELLE_BINARY_DIR "/src/varnelle-cli";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        if (!cwd.isEmpty() && ::chdir(cwd.constData()) != 0)
            ::_exit(126);
        for (const QByteArray &e : env)
            ::putenv(const_cast<char *>(e.constData()));
        std::vector<char *> argv{const_cast<char *>(program.constData())};
        for (const QByteArray &a : args)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        ::execv(program.constData(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (!input.isEmpty())
        (void)!::write(in[1], input.constData(), size_t(input.size()));
    ::close(in[1]);
    CliRun r;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        r.out.append(buffer, n);
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        r.err.append(buffer, n);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

QStringList RecordLinesOf(const QString &record)
{
    QStringList lines;
    ProtocolFile::Read(record, &lines);
    return lines;
}

QList<QByteArray> Bytes(const QStringList &args)
{
    QList<QByteArray> out;
    for (const QString &a : args)
        out.append(a.toUtf8());
    return out;
}

class ScriptCli : public RenameFixture
{
protected:
    QList<QByteArray> Common() const { return Bytes({"--working-dir", root + "work", "--language", "en"}); }
    /// Creates a file by its bytes (any name the kernel takes).
    QByteArray MakeRaw(const QByteArray &name)
    {
        const QByteArray path = QByteArray(QFile::encodeName(root) + name);
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        EXPECT_GE(fd, 0) << name.toStdString();
        ::close(fd);
        return path;
    }
    bool RawExists(const QByteArray &name) const
    {
        return ::access(QByteArray(QFile::encodeName(root) + name).constData(), F_OK) == 0;
    }
};

TEST_F(ScriptCli, HelpAndRefusedCombinations)
{
    for (const char *command : {"rename", "undo"}) {
        const CliRun r = RunRaw({command, "--help"});
        EXPECT_EQ(r.code, 0) << command;
        EXPECT_TRUE(r.out.contains("--from-file") && r.out.contains("varnelle-cli undo")) << command;
    }
    MakeFiles({"d/a.txt"});
    // the counters cannot run over a recursive walk
    for (const char *rule : {"number-index", "character-index", "complete-name"}) {
        const CliRun r = RunRaw(QList<QByteArray>{"rename", "--dry-run", "--recursive", "--rule", rule, "--main-name", "x"} +
                             Common() + Bytes({root + "d"}));
        EXPECT_EQ(r.code, 64) << rule;
        EXPECT_TRUE(r.err.contains("--recursive cannot be used with the counter rules")) << rule;
    }
}

// Paths from a list (lines, NUL-separated, standard input) and as arguments, byte for byte; the
// dry run's NUL-separated fields keep names with tabs and line breaks apart.
TEST_F(ScriptCli, PathListsAndRawBytes)
{
    const QByteArray latin1 = MakeRaw("caf\xe9.txt");
    const QByteArray tabbed = MakeRaw("tab\tand\nnewline.txt");
    const QByteArray plain = MakeRaw("plain.txt");
    const QByteArray r = QFile::encodeName(root);
    struct Case { const char *name; QList<QByteArray> args; QByteArray input; QList<QByteArray> expect; };
    QFile list(root + "list.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(latin1 + "\n" + plain + "\n");
    list.close();
    QFile nulList(root + "list.nul");
    ASSERT_TRUE(nulList.open(QIODevice::WriteOnly));
    nulList.write(tabbed + '\0' + latin1 + '\0');
    nulList.close();
    // -0 reads the list NUL-separated and prints three NUL-terminated fields per file
    const Case cases[] = {
        {"argument", {latin1}, {}, {latin1, r + "x_caf\xe9.txt"}},
        {"lines", {"--from-file", QFile::encodeName(root + "list.txt")}, {},
         {latin1, r + "x_caf\xe9.txt", plain, r + "x_plain.txt"}},
        {"NUL-separated", {"-0", "--from-file", QFile::encodeName(root + "list.nul")}, {},
         {tabbed, r + "x_tab\tand\nnewline.txt", latin1, r + "x_caf\xe9.txt"}},
        {"standard input", {"--from-file", "-", "-0"}, plain + '\0', {plain, r + "x_plain.txt"}},
    };
    for (const Case &c : cases) {
        const CliRun run = RunRaw(QList<QByteArray>{"rename", "--dry-run", "--rule", "insert", "--text", "x_"} +
                                      Common() + c.args,
                                  c.input);
        ASSERT_EQ(run.code, 0) << c.name << run.err.toStdString();
        const bool nul = c.args.contains("-0");
        QByteArray expected;
        for (qsizetype i = 0; i < c.expect.size(); i += 2)
            expected += nul ? QByteArray(c.expect[i] + '\0' + c.expect[i + 1] + '\0' + '\0')
                            : QByteArray(c.expect[i] + '\t' + c.expect[i + 1] + '\n');
        EXPECT_EQ(run.out, expected) << c.name;
    }

    // a real run from a list, then its undo
    CliRun run = RunRaw(QList<QByteArray>{"rename", "--yes", "--rule", "insert", "--text", "x_", "-0", "--from-file",
                                       QFile::encodeName(root + "list.nul")} + Common());
    EXPECT_EQ(run.code, 1) << run.err.toStdString();  // the name with a line break cannot be recorded
    EXPECT_TRUE(RawExists("x_caf\xe9.txt"));
    EXPECT_TRUE(RawExists("tab\tand\nnewline.txt"));
    run = RunRaw(QList<QByteArray>{"undo"} + Common());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(RawExists("caf\xe9.txt"));
    ::unlink(latin1.constData());  // Qt cannot list it, so the temporary folder could not remove it
}

TEST_F(ScriptCli, ALongListComesOutAsEachPathLookedAtByItself)
{
    // From 32 paths in one folder the folder is listed once (the first folder of a long list on a
    // second thread) and the paths are matched against it; every kind of entry must come out as
    // when the paths come a few at a time and each one is looked at by itself.
    const QByteArray r = QFile::encodeName(root);
    QList<QByteArray> relative;
    for (int i = 0; i < 36; ++i) {
        MakeRaw("f" + QByteArray::number(i) + ".txt");
        relative.append("f" + QByteArray::number(i) + ".txt");
    }
    relative[2] = "./f2.txt";
    relative[3] = "sub/../f3.txt";
    MakeRaw("caf\xe9.txt");
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    ASSERT_EQ(::symlink("sub", QByteArray(r + "to-sub").constData()), 0);
    ASSERT_EQ(::symlink("f1.txt", QByteArray(r + "to-file").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", QByteArray(r + "broken").constData()), 0);
    relative += {"caf\xe9.txt", "sub", "to-sub", "to-file", "broken", "missing.txt"};
    QList<QByteArray> absolute;
    for (const QByteArray &name : relative)
        absolute.append(r + name);

    const QList<QByteArray> dryRun = QList<QByteArray>{"rename", "--dry-run", "--rule", "insert", "--text", "x_"} + Common();
    const auto byItself = [&](const QList<QByteArray> &paths) {
        CliRun all{0, {}, {}};
        for (qsizetype i = 0; i < paths.size(); i += 8) {
            const CliRun run = RunRaw(dryRun + paths.mid(i, 8), {}, r);
            all.code = qMax(all.code, run.code);
            all.out += run.out;
            all.err += run.err;
        }
        return all;
    };
    for (const QList<QByteArray> *paths : {&absolute, &relative}) {
        const CliRun expected = byItself(*paths);
        ASSERT_EQ(expected.code, 0) << expected.err.toStdString();
        const CliRun run = RunRaw(dryRun + QList<QByteArray>{"--from-file", "-"}, paths->join('\n') + '\n', r);
        EXPECT_EQ(run.code, expected.code);
        EXPECT_EQ(run.out, expected.out);
        EXPECT_EQ(run.err, expected.err);
        // the files, the link to one and the broken link are renamed; the folder and the link to
        // it are not, and the missing path is named
        for (const char *name : {"f2.txt", "f3.txt", "f35.txt", "caf\xe9.txt", "to-file", "broken"})
            EXPECT_TRUE(run.out.contains(QByteArray(r + name + '\t' + r + "x_" + name + '\n'))) << name;
        for (const char *name : {"sub\t", "to-sub\t"})
            EXPECT_FALSE(run.out.contains(QByteArray(r + name))) << name;
        EXPECT_TRUE(run.err.contains("missing.txt: no such file")) << run.err.toStdString();
    }
    ::unlink(QByteArray(r + "caf\xe9.txt").constData());  // Qt cannot list it, so the temporary folder could not remove it
}

TEST_F(ScriptCli, DryRunNamesTheConflicts)
{
    const QStringList files = MakeFiles({"A.TXT", "a.Txt", "b.TXT", "c.txt"});
    MakeFiles({"b.txt"});
    const CliRun r = RunRaw(QList<QByteArray>{"rename", "--dry-run", "--rule", "case", "--case", "lower", "--apply", "both"} +
                         Common() + Bytes(files));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out), files[0] + "\t" + root + "a.txt\tsame-name\n" +
                                            files[1] + "\t" + root + "a.txt\tsame-name\n" +
                                            files[2] + "\t" + root + "b.txt\texists\n" +
                                            files[3] + "\t" + root + "c.txt\n");
}

// undo: 0 when everything went back, 1 when something could not, 2 without a record of its own.
TEST_F(ScriptCli, UndoExitStatuses)
{
    const QStringList files = MakeFiles({"a.txt", "b.txt"});
    CliRun r = RunRaw(QList<QByteArray>{"undo"} + Common());
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("message: There is no undo record of this tool.")) << r.err.toStdString();

    r = RunRaw(QList<QByteArray>{"rename", "--yes", "--rule", "insert", "--text", "x_"} + Common() + Bytes(files));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    MakeFiles({"b.txt"}, "new b");  // someone took an old name meanwhile
    r = RunRaw(QList<QByteArray>{"undo"} + Common());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains("message: 1 file(s) could not be moved back to their old names, for example: " +
                                                  root + "x_b.txt -> " + root + "b.txt"))
        << r.err.toStdString();
    EXPECT_TRUE(Exists("a.txt") && Exists("x_b.txt"));
}

// A library name is looked for in the program's folder, then by the system's search, never in the
// current folder; a missing library ends the command and leaves the last record alone.
TEST_F(ScriptCli, LibrarySearchAndAMissingLibrary)
{
    const QStringList files = MakeFiles({"a.txt"});
    const QString lib = QStringLiteral(VARNELLE_BINARY_DIR "/src/libvarnelle_uppercase.so");
    QDir().mkpath(root + "here");
    QDir().mkpath(root + "searched");
    ASSERT_TRUE(QFile::copy(lib, root + "here/libvarnelle_cwd_only.so"));
    ASSERT_TRUE(QFile::copy(lib, root + "searched/libvarnelle_on_path.so"));
    const QString record = root + "work/Protokoll.txt";
    ASSERT_TRUE(ProtocolFile::Write(record, {root + "o", root + "n"}));
    ASSERT_TRUE(WriteProtocolOwner(record, "FileRename"));
    const QByteArray here = QFile::encodeName(root + "here");
    const QByteArray onPath = "LD_LIBRARY_PATH=" + QFile::encodeName(root + "searched");
    struct Case { const char *library; QList<QByteArray> env; int code; const char *newName; };
    const Case cases[] = {
        {"libvarnelle_uppercase.so", {}, 0, "A.TXT"},            // the program's folder
        {"libvarnelle_on_path.so", {onPath}, 0, "A.TXT"},        // LD_LIBRARY_PATH
        {"libvarnelle_cwd_only.so", {}, 2, nullptr},             // only in the current folder
        {"libvarnelle_missing.so", {}, 2, nullptr},
    };
    for (const Case &c : cases) {
        const CliRun r = RunRaw(QList<QByteArray>{"rename", "--yes", "--rule", "external", "--library", c.library} +
                                 Common() + Bytes(files),
                             {}, here, c.env);
        EXPECT_EQ(r.code, c.code) << c.library << r.err.toStdString();
        if (c.newName) {
            EXPECT_TRUE(Exists(c.newName)) << c.library;
            QFile::rename(root + c.newName, files[0]);
            ASSERT_TRUE(ProtocolFile::Write(record, {root + "o", root + "n"}));
        } else {
            EXPECT_TRUE(r.err.contains("message: Function or DLL not found !")) << c.library;
            EXPECT_EQ(RecordLinesOf(record), (QStringList{root + "o", root + "n"})) << c.library;
            EXPECT_TRUE(Exists("a.txt"));
        }
    }
}

// Two processes, one working folder: while another process holds the record's lock, a rename or an
// undo says so and changes nothing; once that holder is killed, its leftover lock is taken over.
TEST_F(ScriptCli, TheRecordLockKeepsASecondProcessOutUntilTheHolderDies)
{
    const QStringList files = MakeFiles({"a.txt", "b.txt"});
    const QList<QByteArray> rename = QList<QByteArray>{"rename", "--yes", "--rule", "insert", "--text", "x_"} + Common();
    const QList<QByteArray> undo = QList<QByteArray>{"undo"} + Common();
    CliRun r = RunRaw(rename + Bytes({files[0]}));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString record = root + "work/Protokoll.txt";
    const QStringList recordBefore = RecordLinesOf(record);
    ASSERT_EQ(recordBefore, (QStringList{files[0], root + "x_a.txt"}));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // the other process: takes the lock as a run does and keeps it until it is killed
        QLockFile lock(record + ".lock");
        const char taken = lock.tryLock(0) ? '1' : '0';
        (void)!::write(ready[1], &taken, 1);
        for (;;)
            ::pause();
    }
    struct Reaper
    {
        pid_t pid;
        ~Reaper()
        {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                ::waitpid(pid, nullptr, 0);
        }
    } reaper{holder};
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(taken, '1');

    const QStringList filesBefore = QDir(root).entryList(QDir::Files);
    const QString ownerBefore = ReadProtocolOwner(record);
    for (const QList<QByteArray> &args : {rename + Bytes({files[1]}), undo}) {
        r = RunRaw(args);
        EXPECT_EQ(r.code, 2) << args.first().toStdString();
        EXPECT_TRUE(r.err.contains("is in use by another run. Nothing was changed.")) << r.err.toStdString();
        EXPECT_EQ(QDir(root).entryList(QDir::Files), filesBefore) << args.first().toStdString();
        EXPECT_EQ(RecordLinesOf(record), recordBefore) << args.first().toStdString();
        EXPECT_EQ(ReadProtocolOwner(record), ownerBefore);
    }

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    reaper.pid = 0;
    ASSERT_TRUE(QFile::exists(record + ".lock"));  // the dead holder's lock is still there
    r = RunRaw(rename + Bytes({files[1]}));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(Exists("x_b.txt"));
    r = RunRaw(undo);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(Exists("b.txt") && Exists("x_a.txt"));  // the new record holds only the new run
}

} // namespace
