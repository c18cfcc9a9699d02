// Names that are not UTF-8 given to the folder and icon commands, as arguments, as the working
// folder of a record and as the current folder: the named file or folder is the one read or
// written; the name a decoding would make of it (each undecodable byte as U+FFFD) stays as it was.
#include "core/platform/PathNames.h"
#include "support/ForeignNames.h"

#include <QByteArrayList>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnelle::test;

namespace {

/// The names in a folder, sorted.
QByteArray listing(const QByteArray &folder)
{
    QByteArrayList names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return "(missing)";
    while (const dirent *e = ::readdir(dir))
        if (QByteArray(e->d_name) != "." && QByteArray(e->d_name) != "..")
            names << e->d_name;
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names.join(' ');
}

/// The exit status; *err gets standard error.
int runShell(const QByteArray &line, const QString &folder, QByteArray *err)
{
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments({"-c", QString::fromLatin1(line)});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", folder + "/data");
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("CLI", QStringLiteral(VARNELLE_BINARY_DIR "/src/varnelle-cli"));
    env.insert("FIXTURES", QStringLiteral(VARNELLE_FIXTURES));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(60000);
    *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(ForeignNameCli, TheNamedFileChangesAndItsDecodedSpellingStays)
{
    struct Case
    {
        const char *name;
        QByteArray line;      ///< "$N" is the foreign name
        QByteArray listed;    ///< the folder whose entries show what the command did
        QByteArray expected;
    };
    const Case cases[] = {
        {"icons saved into the destination", "\"$CLI\" icons save --dest \"$N\" \"$FIXTURES/fuzz/icons/three.ico\"",
         Foreign, "0.ico 1.ico 2.ico T.ord"},
        {"template named by the argument", "\"$CLI\" structure create \"$N.ord\" out", "out", "A"},
        {"template named from the current folder", "cd \"$N\" && \"$CLI\" structure create T.ord out",
         Foreign + "/out", "A"},
        {"record in the working folder, then undone",
         "\"$CLI\" folder-rename --rule case --case upper --yes --working-dir \"$N\" --protocol P.txt x >/dev/null"
         " && test -d X && \"$CLI\" undo --working-dir \"$PWD/$N\" --protocol P.txt && test -d x",
         Foreign, "P.txt P.txt.owner T.ord"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
        const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {"-rf", tmp.path()}); });
        const QByteArray d = varnelle::platform::EncodePath(tmp.path()) + '/';
        for (const QByteArray &folder : {QByteArray(d + Foreign), QByteArray(d + Spelling), QByteArray(d + "x")})
            ASSERT_EQ(::mkdir(folder.constData(), 0755), 0) << folder.constData();
        put(d + Foreign + "/T.ord", "A\r\n");
        put(d + Foreign + ".ord", "A\r\n");
        put(d + Spelling + "/T.ord", "B\r\n");
        put(d + Spelling + ".ord", "B\r\n");
        for (const char *decoy : {"/0.ico", "/P.txt", "/P.txt.owner"})
            put(d + Spelling + decoy, "spelling");
        const QByteArray before = listing(d + Spelling);

        QByteArray line = c.line;
        line.replace("$N", "$(printf 'n\\377\\351')");
        QByteArray err;
        EXPECT_EQ(runShell(line, tmp.path(), &err), 0) << err.constData();
        EXPECT_EQ(listing(d + c.listed), c.expected);
        EXPECT_EQ(listing(d + Spelling), before);
        for (const char *decoy : {"/0.ico", "/P.txt", "/P.txt.owner"})
            EXPECT_EQ(get(d + Spelling + decoy), "spelling") << decoy;
        EXPECT_EQ(get(d + Spelling + "/T.ord"), "B\r\n");
        EXPECT_EQ(get(d + Spelling + ".ord"), "B\r\n");
    }
}
