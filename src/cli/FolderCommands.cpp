/*
 * Runs three folder tools from the command line: batch renaming of folders, creating a numbered
 * series of folders, and reading or recreating a folder tree as a template. Each entry point
 * handles --help first, reads its options through a ToolArgs object and only then collects the
 * PATH operands with requireFiles. A rename flows from the operands to a FolderSource, then
 * through GatherFolders and ComputeFolderNames into a plan. That plan is either printed
 * (--dry-run) or applied after a confirmation, recording a protocol file. Series and structure
 * creation each run their core routine under a fresh JobControl, then print one line per reported
 * item and a count line.
 */
#include "cli/FolderCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/common/Job.h"
#include "core/common/ProtocolFile.h"
#include "core/folders/FolderGather.h"
#include "core/folders/FolderNames.h"
#include "core/folders/FolderRenameTexts.h"
#include "core/folders/FolderSeriesTexts.h"
#include "core/folders/FolderStructureTexts.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/common/PatternReplace.h"
#include "core/shell/Settings.h"

#include <algorithm>
#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const RenameUsage =
    "usage: varnelle-cli folder-rename --rule RULE [rule options] [--recursive] [--dry-run] [--yes]\n"
    "           [--working-dir DIR] [--protocol NAME] [--language en|de|nl|fr|es] PATH...\n"
    "  replace   --series S --by S [--regex]   (--regex: S is a Perl-compatible regular expression,\n"
    "            \\1..\\9 in --by its captures)\n"
    "  insert    --text S --position 0..255 [--from begin|end]\n"
    "  cut-out   --count 0..255 --position 1..255 [--from begin|end]\n"
    "  case      --case capitalize|words|upper|lower|invert\n"
    "  shorten   --length 0..255 [--from begin|end]\n"
    "PATHs are the folders to rename; with --recursive the one PATH is the folder whose whole tree\n"
    "below it is renamed. --dry-run prints \"old<TAB>new\" per folder. \"varnelle-cli undo\" reverts.\n";

const char *const SeriesUsage =
    "usage: varnelle-cli series --name S [--suffix S] --start N --end N [--zeros] [--language ..] DIR\n"
    "Creates DIR/S<n><suffix> for n = start..end; existing folders are left as they are.\n";

const char *const StructureUsage =
    "usage: varnelle-cli structure read DIR > T.ord\n"
    "       varnelle-cli structure create T.ord DIR\n"
    "read prints the folder tree below DIR as a template (a tab per level, CR LF); create makes the\n"
    "template's folders below DIR, leaving existing ones as they are.\n";

/// "--help" anywhere: the usage on standard output.
bool wantsHelp(const QStringList &args, const char *usage)
{
    // Only the exact words "--help" or "-h" count, at any position, so a folder actually named
    // "-h" also triggers the usage.
    if (!args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h")))
        return false;
    std::fputs(usage, stdout);
    return true;
}

// Returns the fallback when the option is absent or empty. Otherwise it calls fail and names the
// allowed range, e.g. "--position 300" with 0..255 gives "--position: a number from 0 to 255".
int numberOption(ToolArgs &a, const char *name, int minimum, int maximum, int fallback)
{
    const QString v = a.text(name);
    if (v.isEmpty())
        return fallback;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < minimum || n > maximum)
        a.fail(QStringLiteral("%1: a number from %2 to %3").arg(QLatin1String(name)).arg(minimum).arg(maximum));
    return n;
}

TPositionFrom fromOption(ToolArgs &a)
{
    // Defaults to "begin". Any value other than "end" maps to pfBeginning once the check has run.
    const QString v = a.text("--from", QStringLiteral("begin"));
    if (v != u"begin" && v != u"end")
        a.fail(QStringLiteral("--from: begin or end"));
    return v == u"end" ? pfEnd : pfBeginning;
}

bool readRule(ToolArgs &a, FolderRenameParams &p)
{
    const QString rule = a.text("--rule");
    if (rule == u"replace") {
        p.rule = FolderRule::Replace;
        p.series = a.text("--series");
        p.replaceBy = a.text("--by");
        p.regex = a.flag("--regex");
        // The pattern is only validated when --regex is given. Without --regex, --series is kept
        // as given and passed on in p.series. The offset is shown one-based, so an error at offset
        // 0 prints "at position 1".
        if (const PatternReplace pattern(p.series); p.regex && !pattern.isValid())
            a.fail(QStringLiteral("--series: the regular expression is not valid: %1 (at position %2)")
                       .arg(pattern.errorString())
                       .arg(pattern.errorOffset() + 1));
    } else if (rule == u"insert") {
        p.rule = FolderRule::Insert;
        p.insertText = a.text("--text");
        p.insertPosition = numberOption(a, "--position", 0, 255, 0);
        p.insertFrom = fromOption(a);
    } else if (rule == u"cut-out") {
        p.rule = FolderRule::CutOut;
        p.cutCount = numberOption(a, "--count", 0, 255, 0);
        // Position counts from 1 here, unlike insert's 0..255, so a missing --position cuts from
        // the first character.
        p.cutPosition = numberOption(a, "--position", 1, 255, 1);
        p.cutFrom = fromOption(a);
    } else if (rule == u"case") {
        p.rule = FolderRule::Case;
        // Defaults to capitalize. Each word is compared against the table below, so "--case words"
        // selects cmUpperWordBeginnings and any word outside the table fails.
        const QString c = a.text("--case", QStringLiteral("capitalize"));
        const std::pair<const char *, TCaseMode> modes[] = {{"capitalize", cmCapitalize},
                                                            {"words", cmUpperWordBeginnings},
                                                            {"upper", cmUpperCase},
                                                            {"lower", cmLowerCase},
                                                            {"invert", cmInvertCases}};
        bool known = false;
        for (const auto &[word, mode] : modes)
            if (c == QLatin1String(word)) {
                p.caseMode = mode;
                known = true;
            }
        if (!known)
            a.fail(QStringLiteral("--case: unknown value \"%1\"").arg(c));
    } else if (rule == u"shorten") {
        p.rule = FolderRule::Shorten;
        p.shortenTo = numberOption(a, "--length", 0, 255, 0);
        p.shortenFrom = fromOption(a);
    } else {
        // Distinguishes a missing --rule from an unknown word so the message says which one
        // applies.
        a.fail(rule.isEmpty() ? QStringLiteral("folder-rename needs --rule")
                              : QStringLiteral("--rule: unknown value \"%1\"").arg(rule));
        return false;
    }
    return true;
}

QString recordPath(ToolArgs &a)
{
    const TSettings s = TSettings::Read();
    // An explicit option wins over the stored settings value, even when it is given empty.
    const QString dir = a.has("--working-dir") ? a.text("--working-dir") : s.workingFolder;
    const QString name = a.has("--protocol") ? a.text("--protocol") : s.protocolFile;
    a.text("--working-dir");
    a.text("--protocol");
    // The working folder is made absolute and given a trailing delimiter before
    // ProtocolFile::PathFor combines it with the protocol name.
    return ProtocolFile::PathFor(IncludeTrailingPathDelimiter(platform::AbsolutePath(dir)), name);
}

FolderSource sourceOf(const QStringList &paths, bool recursive)
{
    FolderSource source;
    for (const QString &p : paths) {
        // the platform's stat: QFileInfo would look up a name that is not UTF-8 under another spelling
        platform::DirEntry info;
        // Missing entries and symbolic links are both reported as "no such folder" and left out of
        // the selection. The remaining paths are still processed.
        if (!platform::StatEntry(p, &info) || info.type == platform::EntryKind::Link) {
            PrintFileError(p, QStringLiteral("no such folder"));
            continue;
        }
        // Each entry keeps the path as given, plus its leaf name taken from LeafStart onward.
        source.selection.append({p, p.mid(platform::LeafStart(p)), true, info.isDir});
    }
    if (!recursive && !paths.isEmpty()) {
        const QString first = platform::AbsolutePath(paths.first());
        // The parent of the first absolute path: for "/home/a/b" LeafStart is 8, so left(7) gives
        // "/home/a". For "/x" LeafStart is 1 and max(0, 1) keeps "/".
        source.currentFolder = first.left(std::max<qsizetype>(platform::LeafStart(first) - 1, 1));  // "/" stays
    }
    return source;
}

int printChecked(const FolderCheck &check, TLanguage language)
{
    PrintMessage(FolderCheckText(check, language));
    return ExitCheck;
}

int printFailures(const FolderRenameReport &report, bool undo, TLanguage language)
{
    // A stopping check takes precedence over per-item failures and gives the check status.
    if (report.stopped)
        return printChecked(*report.stopped, language);
    for (const FolderRenameResult &item : report.items.items)
        if (item.outcome == ItemOutcome::Failed)
            PrintMessage(FolderFailureText(item, undo, language));
    // ExitFailed as soon as one item failed, even when others were renamed.
    return report.items.failed() > 0 ? ExitFailed : ExitOk;
}

} // namespace

int RunFolderRename(const QStringList &args)
{
    if (wantsHelp(args, RenameUsage))
        return ExitOk;
    ToolArgs a(args, {"--recursive", "--dry-run", "--yes", "--regex"});
    FolderRenameParams p;
    // Reads the rule options before requireFiles so they are consumed as options, not taken for
    // PATHs.
    readRule(a, p);
    p.recursive = a.flag("--recursive");
    p.language = a.language();
    const QString record = recordPath(a);
    QStringList paths;
    if (!a.requireFiles(RenameUsage, &paths))
        return ExitUsage;
    // --recursive takes exactly one operand, and it must be an existing directory, because that
    // folder's whole subtree is renamed.
    if (p.recursive && (paths.size() != 1 || !platform::DirectoryExists(paths.first())))
        return ArgsError(QStringLiteral("--recursive needs exactly one folder PATH"), RenameUsage);
    JobControl control;
    const auto folders = GatherFolders(sourceOf(paths, p.recursive), p.recursive, &control);
    // A gather error such as a cancelled or failed collection ends the run with the check status
    // before any name is computed.
    if (!folders)
        return printChecked(folders.error(), p.language);
    const auto plan = ComputeFolderNames(p, *folders);
    if (!plan)
        return printChecked(plan.error(), p.language);
    if (a.flag("--dry-run")) {
        // oldNames and newNames are index-aligned, giving one "old<TAB>new" line per folder.
        // Nothing is renamed.
        for (qsizetype i = 0; i < plan->oldNames.size(); ++i)
            PrintFields({plan->oldNames.at(i), plan->newNames.at(i)});
        return ExitOk;
    }
    const QString question = FolderConfirmText(p.language);
    // With --yes the question is still printed, so a log shows what was confirmed. A declined
    // question returns ExitFailed without renaming anything.
    if (a.flag("--yes"))
        PrintMessage(question);
    else if (!AskYes(question))
        return ExitFailed;
    // The false argument selects the forward-rename wording for failure texts, as opposed to the
    // undo wording.
    return printFailures(ApplyFolderRename(*plan, record, control), false, p.language);
}

int RunSeries(const QStringList &args)
{
    if (wantsHelp(args, SeriesUsage))
        return ExitOk;
    ToolArgs a(args, {"--zeros"});
    FolderSeriesParams p;
    p.stem = a.text("--name");
    p.suffix = a.text("--suffix");
    const TLanguage language = a.language();
    bool startOk = false, endOk = false;
    // The end value is kept both as its raw text and as a number.
    p.endText = a.text("--end");
    p.start = a.text("--start").toLongLong(&startOk);
    p.end = p.endText.toLongLong(&endOk);
    p.zeros = a.flag("--zeros");
    // Both values are parsed as 64-bit numbers and then limited to 0..2147483647. Text that is not
    // a number fails the same way.
    if (!startOk || !endOk || p.start < 0 || p.end < 0 || p.start > 2147483647 || p.end > 2147483647)
        a.fail(QStringLiteral("--start and --end: numbers from 0 to 2147483647"));
    QStringList dirs;
    if (!a.requireFiles(SeriesUsage, &dirs))
        return ExitUsage;
    if (dirs.size() != 1)
        return ArgsError(QStringLiteral("one DIR"), SeriesUsage);
    // The target folder gets a trailing delimiter so the series names can be appended directly.
    p.root = IncludeTrailingPathDelimiter(dirs.first());
    JobControl control;
    const FolderSeriesReport report = CreateFolderSeries(p, control);
    // Every item the report lists is printed with the series failure text. The count line then
    // goes to standard output.
    for (const auto &item : report.items.items)
        PrintMessage(SeriesFailureText(platform::DisplayPath(item.path), language));
    std::printf("%s\n", qPrintable(SeriesCountText(report, language)));
    return report.items.failed() > 0 ? ExitFailed : ExitOk;
}

int RunStructure(const QStringList &args)
{
    if (wantsHelp(args, StructureUsage))
        return ExitOk;
    // The verb is taken from args[0] before ToolArgs sees the rest, so options cannot precede it.
    const QString verb = args.value(0);
    ToolArgs a(args.mid(1), {});
    const TLanguage language = a.language();
    QStringList paths;
    if (verb != u"read" && verb != u"create")
        return ArgsError(QStringLiteral("structure read or structure create"), StructureUsage);
    if (!a.requireFiles(StructureUsage, &paths))
        return ExitUsage;
    if (verb == u"read") {
        if (paths.size() != 1 || !platform::DirectoryExists(paths.first()))
            return ArgsError(QStringLiteral("read needs one folder DIR"), StructureUsage);
        // The template bytes go to standard output unchanged through fwrite, keeping the
        // tab-per-level, CR LF form that create reads back.
        const QByteArray bytes = WriteOrd(ReadFolderTree(paths.first()));
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return ExitOk;
    }
    if (paths.size() != 2)
        return ArgsError(QStringLiteral("create needs T.ord and DIR"), StructureUsage);
    const OrdReadResult tree = ReadOrdFile(paths.at(0));
    // A template that cannot be read or parsed stops with the check status before any folder is
    // made.
    if (tree.error != OrdError::None) {
        PrintMessage(OrdErrorText(tree, platform::DisplayPath(paths.at(0)), language));
        return ExitCheck;
    }
    JobControl control;
    const StructureReport report = CreateFolderStructure(tree.nodes, paths.at(1), control);
    for (const auto &item : report.items.items)
        PrintMessage(LangStr(FolderStructureStrings::NotCreated, language) + u' ' + platform::DisplayPath(item.path));
    // The Created text takes two placeholders: first the number of folders made, then the number
    // that already existed.
    std::printf("%s\n", qPrintable(LangStr(FolderStructureStrings::Created, language)
                                       .arg(report.created)
                                       .arg(report.existing)));
    return report.items.failed() > 0 ? ExitFailed : ExitOk;
}

} // namespace varnelle::cli
