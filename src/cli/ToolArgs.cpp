/*
 * Splits a command line into paths, value-less flags and options with values. A value counts as
 * read once text() has fetched it, and error() reports the first fail() or, failing that, any
 * option nobody read. A command must therefore read all of its options before it asks for error().
 * files() adds the lines of --from-file to the paths. The same file also holds the list-file
 * readers and the helpers that write to standard output and standard error.
 */
#include "cli/ToolArgs.h"

#include "cli/ExitCodes.h"
#include "core/platform/OwnProcess.h"
#include "core/platform/PathNames.h"
#include "core/shell/Settings.h"


#include <cstdio>
#include <iostream>
#include <string>

namespace varnelle::cli {

ToolArgs::ToolArgs(const QStringList &args, const QStringList &flags)
{
    // For example, "--mode x a -- --b" gives the value x for --mode and the paths "a" and "--b":
    // after "--" every word is a path.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == u"--") {
            m_paths += args.mid(i + 1);
            break;
        }
        // Words that do not start with "--", such as "-", "-h" or plain names, are paths.
        if (!a.startsWith(QLatin1String("--")) || a.size() == 2) {
            m_paths.append(a);
        } else if (flags.contains(a)) {
            m_flags.append(a);
        } else if (i + 1 >= args.size()) {
            fail(QStringLiteral("option %1 needs a value").arg(a));
        } else if (m_values.contains(a)) {
            fail(QStringLiteral("option %1 given twice").arg(a));
        } else {
            // The next word is taken as the value even if it starts with "--", so "--name --x"
            // stores "--x" as the name.
            m_values.insert(a, args.at(++i));
        }
    }
}

QString ToolArgs::error() const
{
    // The fail() error comes first. After that, the first unread option in QHash order is named,
    // and that order is not fixed when there are several.
    if (!m_error.isEmpty())
        return m_error;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (!m_used.contains(it.key()))
            return QStringLiteral("option %1 does not belong here").arg(it.key());
    return {};
}

QString ToolArgs::text(const char *name, const QString &fallback)
{
    // The option is marked as read even when it was not given, so asking for an optional option
    // never makes error() complain.
    m_used.append(QLatin1String(name));
    return m_values.value(QLatin1String(name), fallback);
}

QStringList ToolArgs::files()
{
    QStringList paths = m_paths;
    // Reading --from-file through text() marks it as read. Its lines are added after the paths
    // given on the command line.
    if (has("--from-file")) {
        const QString list = text("--from-file");
        // When the list cannot be read, only the error is recorded; the paths gathered so far are
        // still returned.
        if (!ReadPathLines(list, &paths))
            fail(QStringLiteral("cannot read the list %1").arg(platform::DisplayPath(list)));
    }
    for (QString &p : paths)
        p = platform::AbsolutePath(p);
    return paths;
}

TLanguage ToolArgs::language()
{
    const QString v = text("--language");
    // An absent option and an empty value, as in "--language ''", both fall back to the stored
    // setting.
    if (v.isEmpty())
        return TSettings::Read().Language();
    const std::pair<const char *, TLanguage> names[] = {
        {"en", lgEnglish}, {"de", lgGerman}, {"nl", lgDutch}, {"fr", lgFrench}, {"es", lgSpanish}};
    for (const auto &[word, lang] : names)
        if (v == QLatin1String(word))
            return lang;
    // An unknown value records an error but still returns English, so the caller must check
    // error() afterwards.
    fail(QStringLiteral("--language: unknown value \"%1\"").arg(v));
    return lgEnglish;
}

void ToolArgs::fail(const QString &text)
{
    // Only the first error is kept, so later failures do not overwrite the first cause.
    if (m_error.isEmpty())
        m_error = text;
}

bool ReadListFile(const QString &file, QByteArray *all)
{
    // "-" reads standard input, which the function never closes.
    std::FILE *in = file == u"-" ? stdin : std::fopen(platform::EncodePath(file).constData(), "rb");
    if (!in)
        return false;
    // Space is reserved ahead only when a regular-file size is known; a pipe just grows the buffer
    // as it reads.
    if (const qint64 size = platform::RegularFileSizeOf(in); size >= 0)
        all->reserve(qsizetype(size));
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        all->append(buffer, qsizetype(n));
    // ferror tells a read failure apart from a normal end of file once the loop stops.
    const bool failed = std::ferror(in) != 0;
    if (in != stdin)
        std::fclose(in);
    return !failed;
}

bool ReadPathLines(const QString &path, QStringList *paths)
{
    QByteArray all;
    if (!ReadListFile(path, &all))
        return false;
    // Each line stays raw bytes and is decoded with DecodePath, not as UTF-8. A CR is stripped for
    // CR LF files, and empty pieces, including the one after a final newline, are skipped.
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            paths->append(platform::DecodePath(line));
    }
    return true;
}

bool ReadLines(const QString &path, QStringList *lines)
{
    QByteArray bytes;
    if (!ReadListFile(path, &bytes))
        return false;
    // Unlike ReadPathLines, this keeps empty lines in the middle and drops only the last one, so
    // "a\n\nb\n" gives a, an empty line and b.
    QString all = QString::fromUtf8(bytes);
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lines = all.split(u'\n');
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool ToolArgs::requireFiles(const char *usage, QStringList *files)
{
    *files = this->files();
    // error() is checked only after files(), because files() can itself fail on --from-file.
    if (const QString e = error(); !e.isEmpty()) {
        ArgsError(e, usage);
        return false;
    }
    if (files->isEmpty()) {
        ArgsError(QStringLiteral("no FILE given"), usage);
        return false;
    }
    return true;
}

int ArgsError(const QString &text, const char *usage)
{
    std::fprintf(stderr, "varnelle-cli: %s\n\n%s", qPrintable(text), usage);
    return ExitUsage;
}

void PrintMessage(const QString &text)
{
    QString line = text;
    // Line breaks become spaces so each message takes exactly one line on standard error.
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    std::fprintf(stderr, "message: %s\n", platform::EncodePath(line).constData());
}

void PrintFileError(const QString &path, const QString &text)
{
    std::fprintf(stderr, "varnelle-cli: %s: %s\n", platform::EncodePath(path).constData(), text.toUtf8().constData());
}

void AppendFields(QByteArray *out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            *out += '\t';
        // Only the bytes of the field just appended are cleaned, which leaves the separating tabs
        // alone.
        const qsizetype start = out->size();
        *out += fields.at(i).toUtf8();
        // in UTF-8 these bytes stand only for themselves
        for (char *c = out->data() + start, *end = out->data() + out->size(); c != end; ++c)
            if (*c == '\t' || *c == '\n' || *c == '\r')
                *c = ' ';
    }
    *out += '\n';
}

void PrintFields(const QStringList &fields)
{
    QByteArray line;
    AppendFields(&line, fields);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

bool AskYes(const QString &question)
{
    PrintMessage(question);
    // The question is still printed without a terminal, but the answer is No without reading any
    // input.
    if (!platform::StandardInputIsTerminal())
        return false;
    std::fprintf(stderr, "[y/N] ");
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer))
        return false;
    // Only "y", "Y" and "yes" count as yes; anything else, including "YES" or end of input, means
    // No.
    return answer == "y" || answer == "Y" || answer == "yes";
}

} // namespace varnelle::cli
