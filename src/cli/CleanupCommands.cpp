/*
 * Runs the clean-up commands duplicates, empty-folders, jpeg-test and jpeg-reduce. Each one first
 * calls parse, which sorts the arguments into flags, one-value options and absolute paths, adding
 * the lines of any --from-file list. languageOf and protocolPath then take the message language
 * and record path from the options, or else from the stored settings. The core search or change
 * runs under a JobControl. Paths go to standard output as the raw bytes of their names and
 * messages go to standard error, and the report decides the exit status.
 */
#include "cli/CleanupCommands.h"

#include "cli/ExitCodes.h"
#include "cli/FileBatch.h"
#include "cli/ToolArgs.h"
#include "core/cleanup/CleanupMessages.h"
#include "core/cleanup/CleanupTexts.h"
#include "core/cleanup/EmptyFolders.h"
#include "core/common/ProtocolFile.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/shell/Settings.h"

#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace varnelle::cli {

namespace {

// QFileInfo would spell a name that is not UTF-8 anew; the current folder is joined as text
QString absolute(const QString &path)
{
    return platform::AbsolutePath(path);
}

const char *const CleanupUsage =
    "usage:\n"
    "  varnelle-cli duplicates [--mask M] [-0] [--from-file F] DIR...\n"
    "  varnelle-cli empty-folders [--delete] [--from-file F] DIR...\n"
    "  varnelle-cli jpeg-test [--move|--copy] [--dest DIR] [--recursive DIR] [--from-file F] PATH...\n"
    "      (without --move or --copy: lists the invalid files; a folder PATH: its JPEG files)\n"
    "  varnelle-cli jpeg-test --undo\n"
    "  varnelle-cli jpeg-reduce [--programs] [--comments] [--linked] [--copies --dest DIR]\n"
    "      [--recursive DIR] [--from-file F] PATH...\n"
    "common: [--working-dir DIR] [--protocol NAME] [--language en|de|nl|fr|es]\n"
    "--from-file F reads one path per line from F (\"-\": standard input).\n";

/// The options of every clean-up command: flags, options with one value, and the paths.
struct Args
{
    // Holds the flag names that were given; a repeated flag counts once.
    QSet<QString> flags;
    // Holds every value of an option in the given order, so --from-file may appear more than once.
    QHash<QString, QStringList> values;
    QStringList paths;
    // The text "help" marks a help request. Any other non-empty text is a usage error, and parsing
    // stopped there.
    QString error;

    // Gives the first value of the option, or an empty string when it was not given.
    QString value(const QString &name) const { return values.value(name).value(0); }
};

Args parse(const QStringList &args, const QStringList &flagNames, const QStringList &valueNames)
{
    Args a;
    // These options are taken by every command besides its own.
    const QStringList common{"--working-dir", "--protocol", "--language", "--from-file"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &s = args[i];
        // A help request ends parsing at once, whatever follows.
        if (s == u"--help" || s == u"-h") {
            a.error = QStringLiteral("help");
            return a;
        }
        if (flagNames.contains(s)) {
            a.flags.insert(s);
        } else if (valueNames.contains(s) || common.contains(s)) {
            // The next argument is taken as the value even when it starts with "--"; having none
            // left is an error.
            if (i + 1 >= args.size()) {
                a.error = QStringLiteral("%1 needs a value").arg(s);
                return a;
            }
            a.values[s] << args[++i];
        } else if (s.startsWith(u"--") && s.size() > 2) {
            a.error = QStringLiteral("unknown option \"%1\"").arg(s);
            return a;
        } else {
            a.paths << absolute(s);
        }
    }
    // List files are read after all arguments, so their paths follow the command-line paths, in
    // file order.
    for (const QString &file : a.values.value("--from-file")) {
        QStringList listed;
        if (!ReadPathLines(file, &listed)) {
            a.error = QStringLiteral("cannot read \"%1\"").arg(platform::DisplayPath(file));
            return a;
        }
        for (const QString &p : std::as_const(listed))
            a.paths << absolute(p);
    }
    return a;
}

int usageError(const char *command, const QString &text)
{
    // usageError also receives parse's "help" marker: help goes to standard output with ExitOk,
    // and any other text goes to standard error with ExitUsage.
    if (text == u"help") {
        std::fputs(CleanupUsage, stdout);
        return ExitOk;
    }
    std::fprintf(stderr, "varnelle-cli %s: %s\n\n%s", command, qPrintable(text), CleanupUsage);
    return ExitUsage;
}

TLanguage languageOf(const Args &a, const TSettings &s)
{
    const QString l = a.value("--language");
    if (l == u"en") return lgEnglish;
    if (l == u"de") return lgGerman;
    if (l == u"nl") return lgDutch;
    if (l == u"fr") return lgFrench;
    if (l == u"es") return lgSpanish;
    // A missing or unknown language code falls back to the stored setting without an error.
    return s.Language();
}

QString protocolPath(const Args &a, const TSettings &s)
{
    // An option wins over the stored value. The folder gets a trailing delimiter before the record
    // name is joined.
    const QString dir = a.values.contains("--working-dir") ? a.value("--working-dir") : s.workingFolder;
    const QString name = a.values.contains("--protocol") ? a.value("--protocol") : s.protocolFile;
    return ProtocolFile::PathFor(IncludeTrailingPathDelimiter(dir), name);
}

void printErr(const QString &text)
{
    // An empty message prints nothing.
    if (!text.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void printOut(const QString &text, char end = '\n')
{
    // a path goes out as the bytes of its name, so a script can use it
    const QByteArray b = platform::EncodePath(text);
    // end is '\0' for the -0 output of duplicates and '\n' otherwise.
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc(end, stdout);
}

QStringList jpegTestFiles(const Args &a, JobControl &control)
{
    // a folder given as a path stands for its own JPEG files, without its subfolders
    QStringList files;
    // A named file is kept whatever its extension; only folders are filtered by the JPEG masks.
    for (const QString &path : a.paths) {
        if (platform::DirectoryExists(path))
            files += CollectFiles({path}, QStringLiteral("*.jpg;*.jpeg"), control, nullptr, false);
        else
            files << path;
    }
    // Files found under --recursive come after those from the paths.
    if (a.values.contains("--recursive"))
        files += CollectFiles(a.values.value("--recursive"), QStringLiteral("*.jpg;*.jpeg"), control);
    return files;
}

/// jpeg-test without --move or --copy: lists the invalid files in the given order. The stored
/// settings are read only for a message's language.
int listInvalidJpegs(const Args &a, JobControl &control)
{
    // The settings are read anew for each message, and not at all when no message is printed.
    const auto language = [&a] { return languageOf(a, TSettings::Read()); };
    const QStringList files = jpegTestFiles(a, control);
    if (files.isEmpty()) {
        printErr(LangStr(cleanuptext::NoFilesFound, language()));
        return ExitCheck;
    }
    enum Result : char { Complete, Invalid, ReadFailed };
    // There is one slot per file, so each range filled below writes only its own slots, and the
    // output can follow in the given order.
    std::vector<Result> results(size_t(files.size()));
    ForEachFileRange(files.size(), [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const Expected<bool, QString> complete = IsJpegComplete(files.at(i));
            // A read error gives ReadFailed, true gives Complete and false gives Invalid.
            results[size_t(i)] = !complete ? ReadFailed : *complete ? Complete : Invalid;
        }
    });
    BlockOutput out;
    int failed = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (results[size_t(i)] == Invalid) {
            out.buffer() += platform::EncodePath(files.at(i));
            out.buffer() += '\n';
            out.lineDone();
        } else if (results[size_t(i)] == ReadFailed) {
            // The buffered names are flushed before the error is printed, so the invalid names
            // listed so far come out ahead of it.
            out.flush();
            ++failed, printErr(LangStr(cleanuptext::ReadFailed, language()).arg(files.at(i)));
        }
    }
    // Complete files print nothing; a single unreadable file makes the status ExitFailed.
    return failed ? ExitFailed : ExitOk;
}

} // namespace

int RunDuplicates(const QStringList &args)
{
    const Args a = parse(args, {"-0"}, {"--mask"});
    if (!a.error.isEmpty())
        return usageError("duplicates", a.error);
    if (a.paths.isEmpty())
        return usageError("duplicates", QStringLiteral("no folder given"));
    const TLanguage lang = languageOf(a, TSettings::Read());
    JobControl control;
    const DuplicateReport r = FindDuplicates({a.paths, a.value("--mask"), nullptr}, control);
    // Example with two groups {a, b} and {c, d}: the output is "a\nb\n\nc\nd\n", or with -0
    // "a\0b\0\0c\0d\0". An extra separator marks each new group.
    const char end = a.flags.contains("-0") ? '\0' : '\n';
    bool first = true;
    for (const DuplicateGroup &g : r.groups) {
        if (!first)
            std::fputc(end, stdout);
        first = false;
        for (const DuplicateEntry &e : g)
            printOut(e.path, end);
    }
    for (const QString &p : r.unreadable)
        printErr(UnreadableMessage(p, lang));
    // Finding duplicates is not a failure; only unreadable files make the status ExitFailed.
    return r.unreadable.isEmpty() ? ExitOk : ExitFailed;
}

int RunEmptyFolders(const QStringList &args)
{
    const Args a = parse(args, {"--delete"}, {});
    if (!a.error.isEmpty())
        return usageError("empty-folders", a.error);
    if (a.paths.isEmpty())
        return usageError("empty-folders", QStringLiteral("no folder given"));
    const TLanguage lang = languageOf(a, TSettings::Read());
    JobControl control;
    const EmptyFolderReport r = FindEmptyFolders(a.paths, control);
    // Finding no empty folder is reported but still gives ExitOk.
    if (r.folders.isEmpty()) {
        printErr(LangStr(cleanuptext::NoEmptyFolders, lang));
        return ExitOk;
    }
    for (const QString &f : r.folders)
        printOut(f);
    if (!a.flags.contains("--delete"))
        return ExitOk;
    // Without --delete the listing is all that happens. With it, the listed folders are trashed
    // and each result is reported.
    const DeleteReport del = TrashFolders(r.folders, control);
    for (const auto &item : del.items)
        printErr(DeleteMessage(item, lang));
    // The status is ExitOk only when every listed folder was deleted.
    return del.done() == qsizetype(del.items.size()) ? ExitOk : ExitFailed;
}

int RunJpegTest(const QStringList &args)
{
    const Args a = parse(args, {"--move", "--copy", "--undo"}, {"--dest", "--recursive"});
    if (!a.error.isEmpty())
        return usageError("jpeg-test", a.error);
    JobControl control;
    const bool moveOrCopy = a.flags.contains("--move") || a.flags.contains("--copy");
    // With neither --move, --copy nor --undo, only the list of invalid files is made, and the
    // record path is never worked out.
    if (!moveOrCopy && !a.flags.contains("--undo"))
        return listInvalidJpegs(a, control);
    const TSettings settings = TSettings::Read();
    const TLanguage lang = languageOf(a, settings);
    // --undo goes before --move and --copy, which are then ignored.
    if (a.flags.contains("--undo")) {
        // An error from the undo ends with ExitCheck. Otherwise each item's message is printed,
        // and any failed item gives ExitFailed.
        const auto undo = UndoJpegMove(protocolPath(a, settings), control);
        if (!undo) {
            printErr(JpegUndoErrorMessage(undo.error(), lang));
            return ExitCheck;
        }
        for (const auto &item : undo->items)
            printErr(JpegUndoMessage(item, lang));
        return undo->failed() ? ExitFailed : ExitOk;
    }
    // --move and --copy together are refused. With one of them, the action is Move for --move and
    // Copy otherwise.
    if (a.flags.contains("--move") && a.flags.contains("--copy"))
        return usageError("jpeg-test", QStringLiteral("--move and --copy exclude each other"));
    const QStringList files = jpegTestFiles(a, control);
    if (files.isEmpty()) {
        printErr(LangStr(cleanuptext::NoFilesFound, lang));
        return ExitCheck;
    }
    JpegTestParams params;
    params.files = files;
    // the record names where each file went: absolute, as the undo may run from another folder
    params.destination = a.values.contains("--dest") ? platform::AbsolutePath(a.value("--dest")) : settings.workingFolder;
    params.action = a.flags.contains("--move") ? InvalidFileAction::Move : InvalidFileAction::Copy;
    params.language = lang;
    params.protocolPath = protocolPath(a, settings);
    const JpegTestReport r = SearchInvalidJpegs(params, control);
    for (const auto &item : r.items) {
        if (item.outcome == ItemOutcome::Done)
            printOut(item.path + QStringLiteral(" -> ") + item.target);
        printErr(JpegTestMessage(item, lang));
    }
    return r.failed() ? ExitFailed : ExitOk;
}

int RunJpegReduce(const QStringList &args)
{
    const Args a = parse(args, {"--programs", "--comments", "--linked", "--copies"}, {"--dest", "--recursive"});
    if (!a.error.isEmpty())
        return usageError("jpeg-reduce", a.error);
    const TLanguage lang = languageOf(a, TSettings::Read());
    JobControl control;
    JpegReduceParams params;
    params.options = {a.flags.contains("--programs"), a.flags.contains("--comments"), a.flags.contains("--linked")};
    params.copies = a.flags.contains("--copies");
    params.destination = a.value("--dest");
    // The options are checked before any file is collected, so a wrong combination costs no folder
    // walk.
    if (const auto check = CheckJpegReduce(params); !check) {
        printErr(JpegReduceCheckMessage(check.error(), lang));
        return ExitCheck;
    }
    // The PATH arguments come first, then the files found under --recursive.
    params.files = a.paths;
    if (a.values.contains("--recursive"))
        params.files += CollectFiles(a.values.value("--recursive"), QStringLiteral("*.jpg;*.jpeg"), control);
    if (params.files.isEmpty()) {
        printErr(LangStr(cleanuptext::NoFilesFound, lang));
        return ExitCheck;
    }
    const JpegReduceReport r = ReduceJpegs(params, control);
    for (const auto &item : r.items)
        printErr(JpegReduceMessage(item, lang));
    // The saving goes to standard output as its own line; all other messages stay on standard
    // error.
    printOut(QStringLiteral("%1 %2").arg(LangStr(cleanuptext::ActualSavings, lang)).arg(r.savings));
    printErr(LangStr(cleanuptext::ReduceReady, lang));
    return r.failed() ? ExitFailed : ExitOk;
}

} // namespace varnelle::cli
