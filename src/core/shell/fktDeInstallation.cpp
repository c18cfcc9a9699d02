#include "core/shell/fktDeInstallation.h"

#include "core/platform/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace varnelle {

namespace {

QString WithSlash(QString dir)
{
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}

} // namespace

QStringList UninstallCompanionFiles()
{
    return {QStringLiteral("Varnelle_Hilfe.chm"), QStringLiteral("Varnelle_Help.chm"),
            QStringLiteral("liesmich.txt"), QStringLiteral("readme.txt"),
            QStringLiteral("leesditeerst.txt")};
}

QString ShellQuote(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return '\'' + quoted + '\'';
}

QString UninstallScriptText(const QString &exe, const QString &dir, const QString &scriptPath, qint64 pid)
{
    const QString folder = WithSlash(dir);
    QStringList targets{ShellQuote(exe)};
    for (const QString &name : UninstallCompanionFiles())
        targets << ShellQuote(folder + name);
    const QString all = targets.join(' ');

    QStringList lines;
    lines << QStringLiteral("#!/bin/sh");
    lines << QStringLiteral("# Removes Varnelle after it has ended.");
    if (pid > 0) {
        // Wait for the program, but not forever: the number may belong to another process later.
        lines << QStringLiteral("n=0");
        lines << QStringLiteral("while kill -0 %1 2>/dev/null && [ $n -lt 300 ]; do n=$((n+1)); sleep 0.2; done").arg(pid);
    }
    // Retry while something is still in the way, with a bound so a file that can never be
    // deleted does not keep the script spinning for good.
    lines << QStringLiteral("n=0");
    lines << QStringLiteral("while :; do");
    lines << QStringLiteral("  rm -f -- %1").arg(all);
    QStringList tests;
    for (const QString &t : targets)
        tests << QStringLiteral("[ ! -e %1 ]").arg(t);
    lines << QStringLiteral("  if %1; then break; fi").arg(tests.join(QStringLiteral(" && ")));
    lines << QStringLiteral("  n=$((n+1)); [ $n -ge 50 ] && break");
    lines << QStringLiteral("  sleep 0.2");
    lines << QStringLiteral("done");
    lines << QStringLiteral("rmdir -- %1 2>/dev/null").arg(ShellQuote(folder));
    lines << QStringLiteral("rm -f -- %1").arg(ShellQuote(scriptPath));
    return lines.join('\n') + '\n';
}

UninstallResult RunUninstaller(const QString &exe, const QString &tempDir, qint64 pid)
{
    UninstallResult result;
    const QString folder = WithSlash(QFileInfo(exe).absolutePath());
    // A program in a system folder belongs to the package manager, and the readme names the
    // script deletes could belong to anyone there.
    if (platform::IsInSystemFolder(folder)) {
        result.error = QStringLiteral("%1 is a system folder; remove the program with the package manager")
                           .arg(QDir::toNativeSeparators(folder));
        return result;
    }

    QTemporaryFile script(WithSlash(tempDir) + QStringLiteral("uisXXXXXX.sh"));
    script.setAutoRemove(false);
    if (!script.open()) {
        result.error = script.errorString();
        return result;
    }
    result.scriptPath = script.fileName();

    // A write-protected executable must not survive the script.
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::WriteOwner);
    QFile::remove(folder + QString::fromUtf8("leídome.txt"));

    const QByteArray text = UninstallScriptText(exe, folder, result.scriptPath, pid).toUtf8();
    if (script.write(text) != text.size() || !script.flush()) {
        result.error = script.errorString();
        script.remove();
        return result;
    }
    script.close();

    // Leave the program folder so nothing of ours keeps it in use.
    if (!QDir::setCurrent(tempDir)) {
        result.error = QStringLiteral("Cannot change to the folder %1").arg(QDir::toNativeSeparators(tempDir));
        QFile::remove(result.scriptPath);
        return result;
    }
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {result.scriptPath}, tempDir)) {
        result.error = QStringLiteral("Cannot start /bin/sh");
        QFile::remove(result.scriptPath);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace varnelle
