/*
 * Runs sort by reading the criterion options into TSortParams and gathering files, either from the
 * given paths or from one folder searched recursively. It plans a destination for each file. From
 * there, --dry-run prints the plan; otherwise RunPlanned creates the target folders, asks, applies
 * the moves or copies and records them in the protocol file of the working folder. Usage errors
 * return before any file is gathered.
 */
#include "cli/SortCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/common/ProtocolFile.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/rename/RenameTask.h"
#include "core/shell/Settings.h"
#include "core/sort/FileSortingStrings.h"
#include "core/sort/SortRun.h"
#include "core/sort/SortSources.h"


#include <cstdio>
#include <limits>

namespace varnelle::cli {

namespace {

const char *const SortUsage =
    "usage: varnelle-cli sort --criterion initial|series|type|size|date [criterion options]\n"
    "           [--dest DIR] [--copy] [--recursive] [--filter MASKS] [--dry-run] [--yes]\n"
    "           [--working-dir DIR] [--protocol NAME] [--language en|de] PATH...\n"
    "  initial  [--from C --to C] [--min-length N]   signs 0-9 and A-Z; without --from all names\n"
    "  series   --series S                           the full path must contain S\n"
    "  size     --min-size N --max-size N            bytes, or with K (1024) or M (1048576)\n"
    "  date     [--date-format dmy|mdy]              the last write date\n"
    "PATHs are the files to sort; with --recursive the one PATH is the folder searched (with\n"
    "--filter masks, \"*.*\" by default) and the default --dest. Files are moved (undo with\n"
    "\"varnelle-cli undo\") or copied into subfolders of DIR; nothing is ever replaced.\n"
    "--dry-run prints \"source<TAB>destination\" per file and changes nothing.\n"
    "Exit status: 0 done, 1 declined or some files failed, 2 ended by a check, 64 usage error.\n";

// Takes an optional K, M or G suffix in either case: "2k" is 2048 and "3M" is 3145728. A negative
// number, a bare suffix, or a product above the qint64 maximum is rejected, and the bound is
// checked before multiplying.
bool ParseSize(const QString &text, qint64 *bytes)
{
    QString t = text.trimmed();
    qint64 unit = 1;
    if (t.endsWith(u'K', Qt::CaseInsensitive))
        unit = 1024;
    else if (t.endsWith(u'M', Qt::CaseInsensitive))
        unit = 1048576;
    else if (t.endsWith(u'G', Qt::CaseInsensitive))
        unit = 1073741824;
    if (unit != 1)
        t.chop(1);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<qint64>::max() / unit)
        return false;
    *bytes = n * unit;
    return true;
}

/// A sign of the initial range: one of 0-9 or A-Z (a-z taken as upper case).
bool ParseSign(const QString &text, QChar *sign)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0).toUpper();
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')))
        return false;
    *sign = c;
    return true;
}

// The options of every criterion are checked whichever criterion is chosen, so a bad --max-size
// fails even for "initial". Only an unknown criterion stops the reading early.
void ReadCriterion(ToolArgs &a, TSortParams &p)
{
    const QString c = a.text("--criterion");
    const std::pair<const char *, TSortCriterion> names[] = {
        {"initial", scInitialSign}, {"series", scSymbolSeries}, {"type", scFileType},
        {"size", scFileSize}, {"date", scFileDate}};
    bool known = false;
    for (const auto &[word, value] : names)
        if (c == QLatin1String(word)) {
            p.criterion = value;
            known = true;
        }
    if (!known) {
        a.fail(c.isEmpty() ? QStringLiteral("sort needs --criterion")
                           : QStringLiteral("--criterion: unknown value \"%1\"").arg(c));
        return;
    }
    // Either bound turns off allInitials, and a missing partner has empty text that ParseSign
    // rejects, so --from and --to must come together.
    if (a.has("--from") || a.has("--to")) {
        p.allInitials = false;
        if (!ParseSign(a.text("--from"), &p.fromSign) || !ParseSign(a.text("--to"), &p.toSign))
            a.fail(QStringLiteral("--from and --to take one sign each, 0-9 or A-Z"));
    }
    bool ok = true;
    p.minNameLength = a.text("--min-length", QStringLiteral("0")).toInt(&ok);
    if (!ok || p.minNameLength < 0 || p.minNameLength > 255)
        a.fail(QStringLiteral("--min-length takes 0 to 255"));
    p.series = a.text("--series");
    if (!ParseSize(a.text("--min-size", QStringLiteral("0")), &p.minSize))
        a.fail(QStringLiteral("--min-size: not a size"));
    // Without --max-size there is no upper bound.
    p.maxSize = std::numeric_limits<qint64>::max();
    if (a.has("--max-size") && !ParseSize(a.text("--max-size"), &p.maxSize))
        a.fail(QStringLiteral("--max-size: not a size"));
    const QString format = a.text("--date-format", QStringLiteral("dmy"));
    if (format != u"dmy" && format != u"mdy")
        a.fail(QStringLiteral("--date-format takes dmy or mdy"));
    // Any value other than "mdy" falls back to day-month-year.
    p.dateFormat = format == u"mdy" ? dfMMDDYYYY : dfDDMMYYYY;
}

SortSource MakeSource(const QStringList &paths, bool recursive, const QString &filter)
{
    SortSource source;
    source.recursive = recursive;
    source.filterText = filter;
    // A recursive search uses only the first path, which RunSort has already checked is a folder.
    if (recursive) {
        source.currentFolder = paths.first();
        return source;
    }
    for (const QString &p : paths) {
        // the platform's stat: QFileInfo would look up a name that is not UTF-8 under another spelling
        platform::DirEntry info;
        // StatEntry does not follow links, so a symbolic link is reported like a missing file; the
        // other paths still go on.
        if (!platform::StatEntry(p, &info) || info.type == platform::EntryKind::Link) {
            PrintFileError(p, QStringLiteral("no such file"));
            continue;
        }
        ExplorerItem item;
        item.path = p;
        item.name = p.mid(platform::LeafStart(p));
        item.folder = info.isDir;
        item.selected = true;
        source.selection << item;
    }
    return source;
}

// sources and destinations are parallel lists, and a file whose destination equals its source is
// not printed.
void PrintPlan(const SortPlan &plan)
{
    for (qsizetype i = 0; i < plan.sources.size(); ++i)
        if (plan.sources.at(i) != plan.destinations.at(i)) {
            const QByteArray line = platform::EncodePath(plan.sources.at(i)) + '\t' +
                                    platform::EncodePath(plan.destinations.at(i)) + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
}

int RunPlanned(const TSortParams &p, const SortPlan &plan, const QString &record, TLanguage lang, bool yes)
{
    QStringList created;
    // The target folders are made before the question; the ones actually created are passed on to
    // ApplySort.
    const QStringList failed = CreateSortFolders(plan, &created);
    // Folders that could not be built are named only for the size criterion.
    if (p.criterion == scFileSize)
        for (const QString &f : failed)
            PrintMessage(LangStr(FileSortingStrings::FolderNotBuilt, lang).arg(f));
    const QString question = SortConfirmText(p.action, lang);
    if (yes)
        PrintMessage(question);
    else if (!AskYes(question))
        return ExitFailed;
    // The record's folder is created first because a fresh working folder may not exist yet.
    platform::ForceDirectories(ExtractFilePath(record));  // a fresh working folder has no record yet
    JobControl control;
    const RenameRunReport report = ApplySort(record, p.action, plan, control, created);
    if (report.stopped) {
        PrintMessage(RenameCheckText(*report.stopped, lang));
        return ExitCheck;
    }
    // The tool itself says nothing about single files; the command line names them.
    int failures = 0;
    for (const RenameItemResult &item : report.items.items)
        if (item.outcome == ItemOutcome::Failed) {
            PrintFileError(item.path, QStringLiteral("not sorted"));
            ++failures;
        }
    // One failed file or more gives ExitFailed.
    return failures ? ExitFailed : ExitOk;
}

} // namespace

int RunSort(const QStringList &args)
{
    // --help counts anywhere among the arguments.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(SortUsage, stdout);
        return ExitOk;
    }
    ToolArgs a(args, {QStringLiteral("--copy"), QStringLiteral("--recursive"), QStringLiteral("--dry-run"),
                      QStringLiteral("--yes")});
    TSortParams p;
    const TLanguage lang = a.language();
    const TSettings settings = TSettings::Read();
    const QString workDir = a.text("--working-dir", settings.workingFolder);
    const QString record = ProtocolFile::PathFor(IncludeTrailingPathDelimiter(workDir),
                                                 a.text("--protocol", settings.protocolFile));
    const QString dest = a.text("--dest");
    const QString filter = a.text("--filter", QStringLiteral("*.*"));
    // The criterion options are read before the paths, so their errors come from the same
    // ToolArgs.
    ReadCriterion(a, p);
    p.action = a.flag("--copy") ? saCopy : saMove;
    const bool recursive = a.flag("--recursive");
    QStringList paths;
    if (!a.requireFiles(SortUsage, &paths))
        return ExitUsage;
    // --recursive needs exactly one PATH, and that path must be an existing folder.
    if (recursive && (paths.size() != 1 || !platform::DirectoryExists(paths.first())))
        return ArgsError(QStringLiteral("--recursive needs exactly one folder PATH"), SortUsage);
    if (dest.isEmpty() && !recursive)
        return ArgsError(QStringLiteral("sort needs --dest DIR"), SortUsage);
    // Without --dest, which only a recursive run allows, the root gets an empty destination
    // together with the searched folder.
    p.root = SortRoot(dest.isEmpty() ? QString() : platform::AbsolutePath(dest), paths.first());

    JobControl control;
    const auto files = CollectSortFiles(MakeSource(paths, recursive, filter), control);
    if (!files) {
        PrintMessage(SortCheckText(files.error(), lang));
        return ExitCheck;
    }
    const auto plan = PlanSort(p, *files);
    if (!plan) {
        PrintMessage(SortCheckText(plan.error(), lang));
        // The check's text is printed in either case; only a shown error makes the status
        // ExitCheck, and any other gives ExitOk.
        return plan.error().shown() ? ExitCheck : ExitOk;
    }
    if (a.flag("--dry-run")) {
        PrintPlan(*plan);
        return ExitOk;
    }
    return RunPlanned(p, *plan, record, lang, a.flag("--yes"));
}

} // namespace varnelle::cli
