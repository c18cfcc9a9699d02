// varnelle-cli undo end to end: the record's owner reverts it, a run that changed nothing leaves
// nothing to undo, and relative destinations are recorded as absolute paths.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int code = -1;
    QString err;
};

CliResult runCli(const QStringList &args, const QString &folder)
{
    QProcess p;
    p.setProgram(QStringLiteral(VARNELLE_BINARY_DIR "/src/varnelle-cli"));
    p.setArguments(args);
    p.setWorkingDirectory(folder);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

const QByteArray BrokenJpeg(100, 'x');
const QByteArray CompleteJpeg = QByteArray(98, 'x') + "\xFF\xD9";

class UndoCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = QDir(dir.path()).canonicalPath() + u'/';
        QDir().mkpath(root + "w");
        common = {"--working-dir", root + "w", "--language", "en"};
    }
    QTemporaryDir dir;
    QString root;
    QStringList common;
};

} // namespace

// A run that starts but changes nothing replaces the record all the same: the undo after it says
// so and never reverts the run before it (neither as its own tool's nor as the earlier tool's).
TEST_F(UndoCli, ARunThatChangesNothingLeavesNothingToUndo)
{
    struct Case { const char *name; QStringList args; };
    const Case cases[] = {
        {"a JPEG test that finds nothing invalid", {"jpeg-test", "--move", "--dest", root + "out", root + "good.jpg"}},
        {"a sort whose file is in place already", {"sort", "--yes", "--criterion", "type", "--dest", root + "out",
                                                   root + "out/jpg/good.jpg"}},
    };
    for (const Case &c : cases) {
        write(root + "a.txt", "a");
        write(root + (QString(c.name).contains("sort") ? "out/jpg/good.jpg" : "good.jpg"), CompleteJpeg);
        CliResult r = runCli(QStringList{"rename", "--yes", "--rule", "case", "--case", "upper", root + "a.txt"} + common,
                             root);
        ASSERT_EQ(r.code, 0) << c.name << r.err.toStdString();
        ASSERT_TRUE(QFile::exists(root + "A.txt"));

        r = runCli(c.args + common, root);
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err.toStdString();
        r = runCli(QStringList{"undo"} + common, root);
        EXPECT_EQ(r.code, 2) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("message: There is nothing to undo.")) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(root + "A.txt")) << c.name;
        QFile::remove(root + "A.txt");
    }
}

// Destinations given relative to the current folder reach the record as absolute paths: the
// undo brings the files back from wherever it is started.
TEST_F(UndoCli, RelativeDestinationsUndoFromAnyFolder)
{
    struct Case { const char *name; QStringList args; QString moved; };
    const Case cases[] = {
        {"jpeg-test --move", {"jpeg-test", "--move", "--dest", "bad", "pics/a.jpg"}, "bad/Invalid/Invalid1_a.jpg"},
        {"sort", {"sort", "--yes", "--criterion", "type", "--dest", "sorted", "pics/a.jpg"}, "sorted/jpg/a.jpg"},
        {"rename --target move", {"rename", "--yes", "--rule", "case", "--case", "upper", "--target", "move", "--dest",
                                  "moved", "pics/a.jpg"}, "moved/A.jpg"},
    };
    for (const Case &c : cases) {
        write(root + "pics/a.jpg", BrokenJpeg);
        CliResult r = runCli(c.args + common, root);
        ASSERT_EQ(r.code, 0) << c.name << ": " << r.err.toStdString();
        ASSERT_TRUE(QFile::exists(root + c.moved)) << c.name << ": " << r.err.toStdString();
        r = runCli(QStringList{"undo"} + common, QStringLiteral("/"));
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(root + "pics/a.jpg")) << c.name;
        EXPECT_FALSE(QFile::exists(root + c.moved)) << c.name;
        QFile::remove(root + "pics/a.jpg");
    }
}
