// varnelle-cli rename and folder-rename with --regex: captures on real files and folders, and a
// pattern that does not compile as a usage error that renames nothing.
#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::CliResult;

// Each test starts with three empty files in "f" and a work folder "w".
class RegexCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path("w"));
        QDir().mkpath(path("f"));
        for (const char *name : {"IMG_0042.jpg", "IMG_7.jpg", "notes.txt"}) {
            QFile file(path("f/") + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString path(const QString &rel) const { return dir.path() + u'/' + rel; }
    CliResult run(QStringList args) const
    {
        // English messages are forced, so the error texts below can be matched.
        args << "--language" << "en" << "--working-dir" << path("w");
        return test::RunCliProcess(args);
    }
    QStringList entries(const QString &sub) const
    {
        return QDir(path(sub)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Absolute paths are rebuilt from the folder each time, so they follow the names after a
    // rename.
    QStringList files() const
    {
        QStringList all;
        for (const QString &name : entries("f"))
            all << path("f/" + name);
        return all;
    }

    QTemporaryDir dir;
};

TEST_F(RegexCli, RenameReplaceAndFunctionsTakeCaptures)
{
    // "IMG_0042.jpg" becomes "Photo 0042.jpg" through capture 1. "notes.txt" does not match and
    // keeps its name.
    CliResult r = run(QStringList{"rename", "--yes", "--rule", "replace", "--regex", "--series", "^IMG_(\\d+)",
                                  "--by", "Photo \\1"} + files());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(entries("f"), (QStringList{"Photo 0042.jpg", "Photo 7.jpg", "notes.txt"}));

    // The capture is reused in the expression, turning "Photo 0042" into "Photo #0042", as the
    // expected names show.
    r = run(QStringList{"rename", "--yes", "--rule", "functions", "--regex", "--expression", "<N:ZED(\\d+);#\\1>"} +
            files());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(entries("f"), (QStringList{"Photo #0042.jpg", "Photo #7.jpg", "notes.txt"}));
}

TEST_F(RegexCli, AnInvalidPatternIsAUsageErrorAndRenamesNothing)
{
    QDir().mkpath(path("d/2019-05 Trip"));
    const QStringList before = entries("f");
    const struct
    {
        QStringList args;
    } cases[] = {
        {QStringList{"rename", "--yes", "--rule", "replace", "--regex", "--series", "IMG_(", "--by", "x"} + files()},
        {QStringList{"rename", "--yes", "--rule", "functions", "--regex", "--expression", "<N:ZED[;x>"} + files()},
        {{"folder-rename", "--yes", "--rule", "replace", "--regex", "--series", "(\\d", "--by", "x", path("d/2019-05 Trip")}},
    };
    for (const auto &c : cases) {
        const CliResult r = run(c.args);
        // A bad pattern is a usage error (64), and the message gives the position of the fault.
        EXPECT_EQ(r.code, 64) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("regular expression is not valid")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("at position")) << r.err.toStdString();
    }
    EXPECT_EQ(entries("f"), before);
    EXPECT_EQ(entries("d"), QStringList{"2019-05 Trip"});
}

TEST_F(RegexCli, FolderRenameTakesCaptures)
{
    QDir().mkpath(path("d/2019-05 Trip"));
    QDir().mkpath(path("d/Misc"));
    // Captures 2 and 1 swap year and month: "2019-05 Trip" becomes "05.2019 Trip". "Misc" does not
    // match and is kept.
    const CliResult r = run({"folder-rename", "--yes", "--rule", "replace", "--regex", "--series",
                             "^(\\d{4})-(\\d{2})", "--by", "\\2.\\1", "--protocol", "P.txt", path("d/2019-05 Trip"),
                             path("d/Misc")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(entries("d"), (QStringList{"05.2019 Trip", "Misc"}));
}

} // namespace
} // namespace varnelle
