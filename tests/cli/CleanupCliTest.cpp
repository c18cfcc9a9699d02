// varnelle-cli duplicates, empty-folders, jpeg-test and jpeg-reduce end to end.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Unlike the shared CliRunner result, this one keeps output only as bytes, so tests can compare
// NUL-separated lists.
struct CliResult
{
    int code = -1;
    QByteArray out;
    QString err;
};

/// A run that has not ended after timeoutMs is killed and gets code -1; rssLimitMb makes a
/// sanitizer build end a run that keeps growing.
CliResult runCli(const QStringList &args, const QString &home, int timeoutMs = 60000, int rssLimitMb = 0)
{
    QProcess p;
    p.setProgram(QStringLiteral(VARNELLE_BINARY_DIR "/src/varnelle-cli"));
    p.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Following the XDG variables, the run's settings and data go below home, so runs neither read
    // nor change the user's own.
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    if (rssLimitMb > 0)
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QStringLiteral(":hard_rss_limit_mb=%1").arg(rssLimitMb));
    p.setProcessEnvironment(env);
    // Standard input is empty and no terminal, which the tests rely on when questions are answered
    // No.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForFinished(timeoutMs)) {
        // The process is killed and waited for, so it does not outlive the test; any output read
        // so far is still returned, with code -1.
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    }
    // A crash also gives -1, so it cannot look like a real exit status.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

void write(const QString &path, const QByteArray &data)
{
    // The parent folder is made first: section(..., 0, -2) keeps everything before the last slash.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

TEST(CleanupCli, DuplicatesPrintsGroupsAsBlocks)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    write(d + "/a", "one");
    write(d + "/b", "one");
    write(d + "/c", "one");
    write(d + "/x1", "two!");
    write(d + "/x2", "two!");
    write(d + "/lonely", "three");
    CliResult r = runCli({"duplicates", d}, dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Groups come as blocks, with each path on its own line and each block ended by an empty line;
    // lonely is not listed, and a, c, b is the order the command gives for the first group.
    EXPECT_EQ(QString::fromUtf8(r.out), QStringList({d + "/a", d + "/c", d + "/b", "", d + "/x1", d + "/x2", ""}).join("\n"));
    write(dir.path() + "/roots.txt", (d + "\n" + d + "/\n").toUtf8());
    // roots.txt names the same folder twice, with and without a trailing slash, yet each match
    // appears once; -0 ends each path with a NUL, and the mask keeps only x1 and x2.
    r = runCli({"duplicates", "-0", "--mask", "x*", "--from-file", dir.path() + "/roots.txt"}, dir.path());
    EXPECT_EQ(r.out, (d + "/x1" + QChar(0) + d + "/x2" + QChar(0)).toUtf8());
    // Giving no folder at all is a usage error.
    EXPECT_EQ(runCli({"duplicates"}, dir.path()).code, 64);
}

TEST(CleanupCli, EmptyFoldersListsAndDeletes)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    write(d + "/keep/file", "x");
    // gone holds only an empty file and is still reported as an empty folder, while keep, with its
    // one byte, is not.
    write(d + "/gone/zero", "");
    CliResult r = runCli({"empty-folders", d}, dir.path());
    EXPECT_EQ(QString::fromUtf8(r.out), d + "/gone\n");
    r = runCli({"empty-folders", "--delete", d, "--language", "en"}, dir.path());
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(QFile::exists(d + "/gone"));
    r = runCli({"empty-folders", d, "--language", "en"}, dir.path());
    // After the delete there is nothing left to find, and this is reported on standard error.
    EXPECT_TRUE(r.err.contains("No empty folders found."));
}

TEST(CleanupCli, JpegTestMoveUndoAndReduce)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    write(d + "/bad.jpg", QByteArray(100, 'x'));
    // bad.jpg does not end in "\xFF\xD9", while good.jpg ends in those two bytes; the tester lists
    // only the first as invalid.
    write(d + "/good.jpg", QByteArray(98, 'x') + "\xFF\xD9");
    const QStringList common{"--working-dir", dir.path() + "/w", "--language", "en"};
    QDir().mkpath(dir.path() + "/w");
    // --move puts an invalid file into an Invalid folder below the destination, with a numbered
    // prefix, and leaves an undo record in the working folder.
    CliResult r = runCli(QStringList{"jpeg-test", "--move", "--dest", dir.path() + "/out", "--recursive", d} + common,
                         dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + "/out/Invalid/Invalid1_bad.jpg"));
    EXPECT_FALSE(QFile::exists(d + "/bad.jpg"));
    r = runCli(QStringList{"jpeg-test", "--undo"} + common, dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(d + "/bad.jpg"));
    // The general undo follows the record's owner to the tester's own undo.
    r = runCli(QStringList{"jpeg-test", "--move", "--dest", dir.path() + "/out", d + "/bad.jpg"} + common, dir.path());
    ASSERT_FALSE(QFile::exists(d + "/bad.jpg")) << r.err.toStdString();
    r = runCli(QStringList{"undo"} + common, dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(d + "/bad.jpg"));

    r = runCli(QStringList{"jpeg-reduce", d + "/good.jpg"} + common, dir.path());
    // When nothing has been chosen for removal, jpeg-reduce stops with status 2.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("You haven`t choosen the data which shall be removed, yet !"));
    r = runCli(QStringList{"jpeg-reduce", "--linked", "--copies", d + "/good.jpg"} + common, dir.path());
    EXPECT_TRUE(r.err.contains("You haven`t entered a destination directory yet !"));
    write(d + "/tail.jpg", QByteArray(98, 'x') + "\xFF\xD9" + "0123456789");
    // tail.jpg has ten bytes after the ending pair: they are cut, the printed line ends with that
    // count, and the file is left at 100 bytes.
    r = runCli(QStringList{"jpeg-reduce", "--linked", d + "/tail.jpg"} + common, dir.path());
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.endsWith(" 10\n"));
    EXPECT_EQ(QFileInfo(d + "/tail.jpg").size(), 100);
}

TEST(CleanupCli, FifosAndDevicesNeverHangACommand)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    const QString out = dir.path() + "/out";
    write(d + "/empty1", "");
    write(d + "/empty2", "");
    write(d + "/good.jpg", QByteArray(98, 'x') + "\xFF\xD9");
    const QString pipe = d + "/pipe.jpg";
    // A named pipe blocks a plain reader, and a link to /dev/zero never reaches an end; every
    // command must report or pass over both, not wait on them.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString zero = d + "/zero.jpg";
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QStringList common{"--working-dir", dir.path() + "/w", "--language", "en"};
    QDir().mkpath(dir.path() + "/w");
    const struct
    {
        QStringList args;
        int code;
        const char *err;
    } cases[] = {
        {{"duplicates", d}, 0, ""},
        {{"jpeg-test", "--recursive", d}, 0, ""},
        {{"jpeg-test", pipe}, 1, "pipe.jpg"},
        {{"jpeg-reduce", "--linked", pipe}, 1, "pipe.jpg"},
        {{"jpeg-reduce", "--linked", zero}, 1, "zero.jpg"},
        // the rename tool's copy failures are silent
        {{"rename", "--yes", "--rule", "case", "--case", "upper", "--target", "copy", "--dest", out, pipe}, 0, ""},
        {{"sort", "--yes", "--copy", "--criterion", "type", "--dest", out, pipe}, 1, "pipe.jpg: not sorted"},
    };
    for (const auto &c : cases) {
        // Each run gets 15 seconds and a 2000 MB memory limit: a run that hangs is killed with
        // code -1, and in a sanitizer build a run that keeps growing is stopped; either way it
        // fails the check below.
        const CliResult r = runCli(c.args + common, dir.path(), 15000, 2000);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        // An empty expected text is contained in any output, so those cases check the status only.
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    // Neither the rename tool nor the sort tool made a copy of the pipe.
    EXPECT_FALSE(QFile::exists(out + "/PIPE.JPG") || QFile::exists(out + "/jpg/pipe.jpg"));
}

TEST(CleanupCli, JpegTestOfAFolderTestsItsJpegFiles)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    write(d + "/bad.jpg", QByteArray(100, 'x'));
    write(d + "/good.JPG", QByteArray(98, 'x') + "\xFF\xD9");
    write(d + "/notes.txt", QByteArray(100, 'x'));
    write(d + "/sub/deeper.jpg", QByteArray(100, 'x'));
    // Without --recursive only the folder's own files are tested: good.JPG counts despite its
    // upper-case extension, notes.txt is passed over, and sub/deeper.jpg is not reached, so only
    // bad.jpg is listed.
    const CliResult r = runCli({"jpeg-test", d, "--language", "en"}, dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out), d + "/bad.jpg\n");
}

namespace {

// Runs a shell line with $CLI as the program, so arguments can be raw bytes (printf escapes).
CliResult runShell(const QByteArray &line, const QString &home)
{
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    // The line goes through the shell so that printf can put raw bytes into arguments, which a
    // QString argument would not keep.
    p.setArguments({"-c", QString::fromLatin1(line)});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("CLI", QStringLiteral(VARNELLE_BINARY_DIR "/src/varnelle-cli"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray rawRead(const QByteArray &path)
{
    QByteArray out;
    if (std::FILE *f = std::fopen(path.constData(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            out.append(buf, qsizetype(n));
        std::fclose(f);
    }
    return out;
}

void rawWrite(const QByteArray &path, const QByteArray &data)
{
    // fopen takes the bytes of the name as they are, with no decoding.
    std::FILE *f = std::fopen(path.constData(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(data.constData(), 1, size_t(data.size()), f);
    std::fclose(f);
}

} // namespace

TEST(CleanupCli, NamesThatAreNotUtf8NameTheirOwnFiles)
{
    QTemporaryDir dir;
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    const QByteArray d = QFile::encodeName(dir.path());
    const QByteArray photo = QByteArray(98, 'x') + "\xFF\xD9";
    rawWrite(d + "/a\xff.jpg", photo + "tail");
    // A second name with different bytes; its content must stay untouched while a\xff.jpg is
    // reduced.
    rawWrite(d + "/a\xef\xbf\xbd.jpg", photo + "other");
    rawWrite(d + "/b\xe9.jpg", photo + "tail");   // Latin-1
    rawWrite(d + "/list.txt", d + "/b\xe9.jpg\n");
    // an argument, and a line of a --from-file list
    CliResult r = runShell("\"$CLI\" jpeg-reduce --linked --language en \"$(printf 'a\\377.jpg')\"", dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    r = runShell("\"$CLI\" jpeg-reduce --linked --language en --from-file list.txt", dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Both named files lost their four-byte tail and the other file kept its content, so each name
    // reached only its own file.
    EXPECT_EQ(rawRead(d + "/a\xff.jpg"), photo);
    EXPECT_EQ(rawRead(d + "/a\xef\xbf\xbd.jpg"), photo + "other");
    EXPECT_EQ(rawRead(d + "/b\xe9.jpg"), photo);
    // the tester reads them too: complete files are not listed, nothing is unreadable
    r = runShell("\"$CLI\" jpeg-test --language en \"$(printf 'b\\351.jpg')\" \"$(printf 'a\\377.jpg')\"", dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
}

TEST(CleanupCli, JpegReduceRefusesWhatItMustNotRewrite)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/t";
    const QByteArray photo = QByteArray(98, 'x') + "\xFF\xD9";
    write(d + "/locked.jpg", photo + "tail");
    QFile::setPermissions(d + "/locked.jpg", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    write(d + "/free.jpg", photo + "tail");
    const QStringList common{"--language", "en", "--linked"};
    CliResult r = runCli(QStringList{"jpeg-reduce", d + "/locked.jpg", d + "/free.jpg"} + common, dir.path());
    EXPECT_EQ(r.code, 1);
    // The protected file is refused with a message and status 1 and its content stays unchanged,
    // while free.jpg in the same run loses its four-byte tail, going from 104 to 100 bytes.
    EXPECT_TRUE(r.err.contains(d + "/locked.jpg: is write-protected and was left as it is.")) << r.err.toStdString();
    QFile locked(d + "/locked.jpg");
    ASSERT_TRUE(locked.open(QIODevice::ReadOnly));
    EXPECT_EQ(locked.readAll(), photo + "tail");
    EXPECT_EQ(QFileInfo(d + "/free.jpg").size(), 100);
    // copies into the files' own folder would be the originals
    write(d + "/own.jpg", photo + "tail");
    // When the destination is the files' own folder, the run is refused with status 1 and own.jpg
    // keeps its 104 bytes.
    r = runCli(QStringList{"jpeg-reduce", "--copies", "--dest", d, d + "/own.jpg"} + common, dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("the destination directory is the file's own folder")) << r.err.toStdString();
    EXPECT_EQ(QFileInfo(d + "/own.jpg").size(), 104);
}
