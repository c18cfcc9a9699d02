#pragma once
// Runs the built varnelle-cli as a separate process, as a script would.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace varnelle::test {

struct CliResult
{
    int code = -1;        ///< exit status; -1 when the program crashed or hung
    QByteArray rawOut;    ///< standard output as bytes (NUL-separated lists)
    QString out, err;
};

inline CliResult RunCliProcess(const QStringList &args)
{
    QProcess p;
    p.setProgram(QStringLiteral(VARNELLE_BINARY_DIR "/src/varnelle-cli"));
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(60000);
    CliResult r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.rawOut = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.rawOut);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace varnelle::test
