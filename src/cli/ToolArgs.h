#pragma once
// The command line of the tag and font commands: options with values, flags, FILE arguments and
// the list file of --from-file; printing in one place so every command writes the same way.

#include "core/common/Allgemein.h"

#include <QHash>
#include <QStringList>

namespace varnelle::cli {

class ToolArgs
{
public:
    /// `flags` are the options without a value the command knows; every other "--x" takes one.
    ToolArgs(const QStringList &args, const QStringList &flags);

    /// The first error (parse, unknown option, bad value); empty when none.
    QString error() const;
    bool has(const char *name) const { return m_values.contains(QLatin1String(name)); }
    bool flag(const char *name) const { return m_flags.contains(QLatin1String(name)); }
    /// Marks the option as known and returns its value.
    QString text(const char *name, const QString &fallback = {});
    /// FILE arguments: those on the command line, then the lines of --from-file (a path per
    /// line, "-" for standard input). Relative paths become absolute.
    QStringList files();
    /// files() for a command that needs at least one: on a wrong option or no FILE it prints the
    /// error with the usage and returns false.
    bool requireFiles(const char *usage, QStringList *files);
    /// --language en|de|nl|fr|es, or the stored language.
    TLanguage language();
    void fail(const QString &text);

private:
    QHash<QString, QString> m_values;
    QStringList m_flags;
    QStringList m_paths;
    QStringList m_used;
    QString m_error;
};

/// The whole list file, or standard input for "-" (a pipe works too).
bool ReadListFile(const QString &file, QByteArray *all);

/// Reads a text file's lines (UTF-8; CR LF or LF; a last empty line dropped); false on failure.
bool ReadLines(const QString &path, QStringList *lines);
/// Reads a list of paths, one per line ("-": standard input): the bytes of each line are the
/// file's name, so names that are not UTF-8 still name their files. Empty lines are dropped.
bool ReadPathLines(const QString &path, QStringList *paths);
/// "varnelle-cli: <text>" and the usage, on standard error; returns ExitUsage.
int ArgsError(const QString &text, const char *usage);
/// "message: <text>" on standard error, line breaks as spaces.
void PrintMessage(const QString &text);
/// "varnelle-cli: <path>: <text>" on standard error.
void PrintFileError(const QString &path, const QString &text);
/// One line on standard output: fields joined by tabs (tabs and line breaks inside become spaces).
void PrintFields(const QStringList &fields);
/// The same line appended to `out`.
void AppendFields(QByteArray *out, const QStringList &fields);
/// Asks a question on a terminal ([y/N]); without a terminal the answer is No.
bool AskYes(const QString &question);

} // namespace varnelle::cli
