#include "core/shell/fktDeInstallation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// Waits until `done` holds, reaping `running` meanwhile so the script sees it end.
template <class F>
bool WaitFor(F done, QProcess *running = nullptr, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (running && running->state() != QProcess::NotRunning)
            running->waitForFinished(50);
        if (done())
            return true;
        QThread::msleep(50);
    }
    return done();
}

struct Installation
{
    QTemporaryDir root;
    QString dir;   // program folder, with trailing slash
    QString exe;
    QString temp;  // the user's temporary folder stand-in

    explicit Installation(const QString &folderName)
    {
        dir = root.path() + "/" + folderName + "/";
        temp = root.path() + "/tmp";
        QDir().mkpath(dir);
        QDir().mkpath(temp);
        // A copy of a real program, so the test can run it and uninstall it while it runs.
        exe = dir + "varnelle";
        QFile::copy("/bin/sleep", exe);
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);  // read-only
    }
};

} // namespace

TEST(DeInstallation, ScriptQuotesEveryPath)
{
    const QString text = UninstallScriptText("/opt/a'b/varnelle", "/opt/a'b", "/tmp/uis1.sh", 42);
    EXPECT_TRUE(text.contains("rm -f -- '/opt/a'\\''b/varnelle' '/opt/a'\\''b/Varnelle_Hilfe.chm'"));
    EXPECT_TRUE(text.contains("rmdir -- '/opt/a'\\''b/'"));
    EXPECT_TRUE(text.contains("rm -f -- '/tmp/uis1.sh'"));
    EXPECT_TRUE(text.contains("kill -0 42"));
}

TEST(DeInstallation, RemovesRunningReadOnlyProgramFolderAndScript)
{
    // Spaces, a quote and a command substitution in the folder name must stay plain text.
    Installation inst("it's $(touch INJECTED) dir");
    for (const QString &name : UninstallCompanionFiles())
        Touch(inst.dir + name);
    Touch(inst.dir + QString::fromUtf8("leídome.txt"));

    QProcess program;
    program.start(inst.exe, {"1"});
    ASSERT_TRUE(program.waitForStarted());

    const QString before = QDir::currentPath();
    const UninstallResult r = RunUninstaller(inst.exe, inst.temp, program.processId());
    QDir::setCurrent(before);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.scriptPath.startsWith(inst.temp + "/uis"));
    EXPECT_FALSE(QFile::exists(inst.dir + QString::fromUtf8("leídome.txt")));  // deleted at once
    EXPECT_TRUE(QFile::exists(inst.exe));  // the script waits for the program to end

    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(inst.dir) && !QFile::exists(r.scriptPath); }, &program));
    EXPECT_FALSE(QFile::exists(inst.temp + "/INJECTED"));
    EXPECT_FALSE(QFile::exists(inst.root.path() + "/INJECTED"));
}

TEST(DeInstallation, KeepsFolderWithForeignFileAndToleratesMissingFiles)
{
    Installation inst("prog");
    Touch(inst.dir + "readme.txt");          // the help files are missing
    Touch(inst.dir + "Protokoll.txt");       // not ours to delete

    const QString before = QDir::currentPath();
    const UninstallResult r = RunUninstaller(inst.exe, inst.temp, 0);
    QDir::setCurrent(before);
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(r.scriptPath); }));
    EXPECT_FALSE(QFile::exists(inst.exe));
    EXPECT_FALSE(QFile::exists(inst.dir + "readme.txt"));
    EXPECT_TRUE(QFile::exists(inst.dir + "Protokoll.txt"));
}

TEST(DeInstallation, MissingTempFolderFailsWithoutStartingAnything)
{
    Installation inst("prog");
    const UninstallResult r = RunUninstaller(inst.exe, inst.root.path() + "/missing", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(QFile::exists(inst.exe));
}

TEST(DeInstallation, RefusesAProgramInASystemFolder)
{
    QTemporaryDir temp;
    const UninstallResult r = RunUninstaller("/usr/bin/varnelle", temp.path(), 0);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty());  // no script written
}
