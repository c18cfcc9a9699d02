/*
 * Dispatches varnelle-cli's first argument to a command through the Commands table, and runs
 * rename and undo itself. Both parse with Parse into a Parsed and read their options through
 * Options, which collects errors for one check after all reads. rename builds a RenameSource with
 * MakeSource and lets RunRename drive a FileRenameRun through planning, the library check, an
 * optional dry run, the confirmation and the change. undo registers the tools that can revert a
 * record and hands the record to UndoService. Each outcome maps to one of the exit statuses listed
 * in Usage.
 */
#include "cli/CliCommands.h"
#include "cli/AttributeCommands.h"
#include "cli/CleanupCommands.h"
#include "cli/FindCommands.h"
#include "cli/IconCommands.h"
#include "cli/FolderCommands.h"
#include "cli/Id3Commands.h"
#include "cli/TtfCommands.h"
#include "cli/Mp3SortCommands.h"
#include "cli/InfoCommands.h"
#include "cli/SortCommands.h"
#include "cli/SysinfoCommands.h"
#include "cli/ToolArgs.h"

#include "cli/CliOptions.h"
#include "cli/PathList.h"
#include "core/common/ProtocolFile.h"
#include "core/common/UndoService.h"
#include "core/platform/FileOps.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/PathNames.h"
#include "core/common/RenameConflicts.h"
#include "core/rename/RenameStrings.h"
#include "core/rename/FileRenameRun.h"
#include "core/rename/RenameTask.h"
#include "core/shell/UndoTools.h"


#include <cstdio>
#include <vector>

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli rename [--dry-run [-0]] [--yes] [--recursive] [--filter MASKS] [--logical-sort]\n"
    "      [--target rename|move|copy] [--dest DIR] [--working-dir DIR] [--protocol NAME]\n"
    "      [--language en|de|nl|fr|es] [--from-file FILE [-0]] --rule RULE [rule options] PATH...\n"
    "  varnelle-cli undo [--working-dir DIR] [--protocol NAME] [--language en|de|nl|fr|es]\n"
    "  varnelle-cli find --name MASKS --location LOCS [options]   (see \"varnelle-cli find --help\")\n"
    "  varnelle-cli sort --criterion initial|series|type|size|date ... PATH...  (varnelle-cli sort --help)\n"
    "  varnelle-cli id3 show|set|remove|from-names|from-album ...   (varnelle-cli id3 --help)\n"
    "  varnelle-cli ttf show FILE...                                 (varnelle-cli ttf --help)\n"
    "  varnelle-cli mp3-sort --dest DIR [--copy] FILE...             (varnelle-cli mp3-sort --help)\n"
    "  varnelle-cli info|jpeg-header|bmp-header|iptc set|font-info ...   (varnelle-cli info --help)\n"
    "  varnelle-cli duplicates|empty-folders|jpeg-test|jpeg-reduce [options] PATH...  (see their --help)\n"
    "  varnelle-cli attributes --mode MODE [options] PATH...   (varnelle-cli attributes --help)\n"
    "  varnelle-cli icons list|save [--format ico|bmp] [--dest DIR] FILE...  (varnelle-cli icons --help)\n"
    "  varnelle-cli folder-rename --rule replace|insert|cut-out|case|shorten ... [--recursive] PATH...\n"
    "  varnelle-cli series --name S --suffix S --start N --end N [--zeros] DIR\n"
    "  varnelle-cli structure read DIR > T.ord | structure create T.ord DIR   (see their --help)\n"
    "  varnelle-cli drives [--all] | sysinfo | stats folder DIR | stats types MOUNTPOINT\n"
    "  varnelle-cli --commands                      the command names, one a line\n"
    "  varnelle-cli COMMAND --help                  the command's own help\n"
    "\n"
    "rules and their options:\n"
    "  number-index     --main-name S --positions N --start N --increment N [--insert end|begin]\n"
    "                   [--ext keep|upper|lower]\n"
    "  character-index  --main-name S --positions N --start-letters S [--insert end|begin] [--ext ...]\n"
    "  complete-name    --main-name S [--existing main|number] [--positions N --start N] [--ext ...]\n"
    "  replace          --series S --by S [--regex]   (--regex: S is a Perl-compatible regular\n"
    "                   expression, \\1..\\9 in --by its captures)\n"
    "  insert           --text S --position N [--from begin|end]\n"
    "  cut-out          --count N --position N [--from begin|end]\n"
    "  case             --case capitalize|words|upper|lower|invert [--apply name|ext|both]\n"
    "  order            --order backwards|move [--direction left|right] [--positions N] [--sign C]\n"
    "  shorten          --mode shorten|to|8.3 [--from begin|end] [--count N] [--apply name|name+ext]\n"
    "  extension        --old S --new S [--all]          (extensions as \"*.txt\", \".txt\" or \"txt\")\n"
    "  datetime         [--own-date S --own-time S] [--date-order dmy|mdy] [--place before|behind]\n"
    "                   [--arrangement date|date+time|time|time+date] [--format dmy|mdy|ymd]\n"
    "  external         --library FILE\n"
    "  functions        --expression EXPR [--regex]    (for example \"<N:ZSA3:LVG>\"; --regex: the\n"
    "                   search text of ZED is a regular expression)\n"
    "  mp3              [--form artist-title|title-artist|track-artist-title|track-title-artist]\n"
    "  ttf              (the font's full name)\n"
    "\n"
    "PATH arguments are the selection in the given order; with --recursive the one PATH is the\n"
    "folder that is scanned (not with the counter rules number-index, character-index and\n"
    "complete-name). --from-file FILE adds the paths listed in FILE (\"-\": standard input), one per\n"
    "line, or NUL-separated with -0; paths are taken byte for byte, UTF-8 or not.\n"
    "--dry-run prints \"old<TAB>new\" per file and renames nothing; a new name that will not work gets\n"
    "a third field: same-name, exists, empty, not-a-folder or too-long. With -0 every file gives three\n"
    "NUL-terminated fields (the third empty when the name works).\n"
    "Messages go to standard error as \"message: <text>\".\n"
    "undo reverts the last run of the tool that wrote the record (rename, sorts, folder rename,\n"
    "attributes, JPEG moves), last change first; a record of a tool without an undo stays as it is.\n"
    "Exit status of undo: 0 done, 1 some changes could not be reverted, 2 nothing to undo or no\n"
    "record of a tool it knows.\n"
    "Exit status: 0 done, 1 declined or some files failed, 2 ended by a check, 64 usage error.\n"
    "\n"
    "examples:\n"
    "  varnelle-cli rename --dry-run --rule number-index --main-name Photo_ --positions 3 --start 1\n"
    "      --increment 1 *.jpg          shows the new names Photo_001.jpg, Photo_002.jpg, ...\n"
    "  varnelle-cli rename --yes --rule case --case lower --apply ext *.JPG\n"
    "  varnelle-cli undo                 puts the names of the last run back\n"
    "  varnelle-cli find --name '*.mp3' --location ~/Music --min-size 1M\n";

int UsageError(const QString &text)
{
    std::fprintf(stderr, "varnelle-cli: %s\n\n%s", qPrintable(text), Usage);
    return ExitUsage;
}

/// The confirmation: --yes, else the terminal; without a terminal the answer is No.
bool Confirm(const QString &question, bool assumeYes)
{
    // Without --yes the terminal decides. With it, the question is still printed and answered yes.
    if (!assumeYes)
        return AskYes(question);
    PrintMessage(question);
    return true;
}

/// The PATH arguments as the selection, or the one folder of a recursive walk.
bool MakeSource(const QStringList &paths, bool recursive, FolderPrefetch *prefetch, RenameSource &source,
                QString *error)
{
    // A recursive run needs one existing folder, kept as an absolute current folder; the selection
    // stays empty.
    if (recursive) {
        if (paths.size() != 1 || !platform::DirectoryExists(paths.first())) {
            *error = QStringLiteral("--recursive needs exactly one folder PATH");
            return false;
        }
        source.currentFolder = AbsolutePath(paths.first());
        return true;
    }
    // The current folder is read once, and every relative path is joined to it.
    const QString cwd = platform::CurrentFolder();
    QStringList absolute;
    absolute.reserve(paths.size());
    std::vector<qsizetype> leafAt;
    leafAt.reserve(size_t(paths.size()));
    for (const QString &p : paths) {
        absolute.append(AbsolutePath(p, cwd));
        // leafAt holds where the name starts in each absolute path, and is reused for the item
        // name below.
        leafAt.push_back(platform::LeafStart(absolute.last()));
    }
    // All kinds are looked up in one call, using whatever the prefetch from --from-file already
    // holds.
    const std::vector<platform::EntryKind> kinds = KindsOf(absolute, leafAt, prefetch);
    source.selection.reserve(absolute.size());
    for (qsizetype i = 0; i < absolute.size(); ++i) {
        const platform::EntryKind kind = kinds[size_t(i)];
        if (kind == platform::EntryKind::None) {
            // A missing path is named as given, in its raw bytes, and skipped; the others keep
            // their order.
            std::fprintf(stderr, "varnelle-cli: %s: no such file\n", platform::EncodePath(paths.at(i)).constData());
            continue;
        }
        ExplorerItem item;
        item.path = absolute.at(i);
        item.name = item.path.mid(leafAt[size_t(i)]);
        item.selected = true;
        item.folder = kind == platform::EntryKind::Folder;
        source.selection.append(std::move(item));
    }
    return true;
}

/// "old<TAB>new[<TAB>reason]" lines, or with -0 three NUL-terminated fields per file.
void PrintPlan(const RenamePlan &plan, bool nulSeparated)
{
    const QList<RenameConflict> marks = FindRenameConflicts(plan.oldNames, plan.newNames);
    QByteArray out;
    for (qsizetype i = 0; i < plan.oldNames.size(); ++i) {
        // A file beyond the end of marks gets an empty reason.
        const char *reason = i < marks.size() ? RenameConflictWord(marks.at(i)) : "";
        out += platform::EncodePath(plan.oldNames.at(i));
        out += nulSeparated ? '\0' : '\t';
        out += platform::EncodePath(plan.newNames.at(i));
        // Example: "a.jpg\tb.jpg\n", with a conflict "a.jpg\tb.jpg\texists\n", and with -0
        // "a.jpg\0b.jpg\0\0", where the third field is empty but still NUL-terminated.
        if (nulSeparated) {
            out += '\0';
            out += reason;
            out += '\0';
        } else {
            if (*reason)
                out.append('\t').append(reason);
            out += '\n';
        }
        // The output is written whenever it passes 1 << 16 = 65536 bytes and once more at the end,
        // so a long plan never needs a single large buffer.
        if (out.size() > (1 << 16)) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
}

/// The rename run's messages on the terminal; its question through Confirm.
class TerminalSink : public MessageSink
{
public:
    explicit TerminalSink(bool assumeYes) : m_assumeYes(assumeYes) {}
    // A message offering Yes is the run's question and goes through Confirm; any other message is
    // printed and answered OK.
    int LangMessageDlg(const QString &text, TMsgDlgType, TMsgDlgButtons buttons, TLanguage, int) override
    {
        if (buttons.testFlag(mbYes))
            return Confirm(text, m_assumeYes) ? mrYes : mrNo;
        PrintMessage(text);
        return mrOk;
    }

private:
    bool m_assumeYes;
};

/// Plans, asks and runs as the window does; the exit status comes from the check or the report.
int RunRename(const TRenameSettings &s, const RenameSource &source, bool dryRun, bool nul, bool assumeYes)
{
    TerminalSink sink(assumeYes);
    FileRenameRun run(s, &sink);
    JobControl control;
    // A plan refused by its check ends with ExitCheck before anything is shown or asked.
    if (!run.planned(PlanRename(s, source, control)))
        return ExitCheck;
    // nothing can be named without the library: end here, so the last undo record stays
    for (const RenameCheck &notice : run.plan().notices)
        if (notice.code == RenameCheckCode::FunctionOrDllNotFound)
            return ExitCheck;
    // The dry run prints the plan and returns before the question, so --yes has no effect here.
    if (dryRun) {
        PrintPlan(run.plan(), nul);
        return ExitOk;
    }
    // A declined question ends with ExitFailed and no change.
    if (!run.confirmed())
        return ExitFailed;
    run.applied(ApplyRename(s, run.plan(), control));
    // A run stopped part way gives ExitCheck; otherwise any failed file gives ExitFailed.
    if (run.outcome().stopped)
        return ExitCheck;
    return run.outcome().failures > 0 ? ExitFailed : ExitOk;
}

int RenameCommand(Parsed &parsed)
{
    Options o(parsed);
    TRenameSettings s;
    ApplyCommon(o, s);
    if (!o.Has("--rule"))
        return UsageError(QStringLiteral("rename needs --rule"));
    ApplyRule(o, o.Text("--rule"), s);
    s.Recursive = o.Flag("--recursive");
    s.FileExtFilter = o.Text("--filter", QStringLiteral("*.*"));
    // One flag sets both sorting fields.
    s.LogicalSorting = s.LogicalSortingChecked = o.Flag("--logical-sort");
    s.Target = o.Choice<TRenameTarget>("--target", {{"rename", rtRename}, {"move", rtMove}, {"copy", rtCopy}}, rtRename);
    if (o.Has("--dest"))
        s.Destination = AbsolutePath(o.Text("--dest"));
    const QString listFile = o.Text("--from-file");
    // Every option is read before o.Error(), which then reports a problem found in any of them.
    if (const QString e = o.Error(); !e.isEmpty())
        return UsageError(e);
    // The counter rules cannot run on a recursive walk, and this is refused before any path is
    // read.
    if (s.Recursive && IsCounterRule(s))
        return UsageError(QStringLiteral("--recursive cannot be used with the counter rules"));
    QStringList paths = parsed.paths;
    QString error;
    FolderPrefetch prefetch;
    // Listed paths are appended after the PATH arguments. -0 selects NUL separation for the list
    // and, in a dry run, for the output too.
    if (!listFile.isEmpty() && !ReadPathList(listFile, o.Flag("-0"), &paths, &prefetch, &error))
        return UsageError(error);
    if (paths.isEmpty())
        return UsageError(QStringLiteral("no PATH given"));
    RenameSource source;
    if (!MakeSource(paths, s.Recursive, &prefetch, source, &error))
        return UsageError(error);
    return RunRename(s, source, o.Flag("--dry-run"), o.Flag("-0"), o.Flag("--yes"));
}

int UndoCommand(Parsed &parsed)
{
    Options o(parsed);
    TRenameSettings s;
    ApplyCommon(o, s);
    if (const QString e = o.Error(); !e.isEmpty())
        return UsageError(e);
    // undo accepts only the common options: a PATH or any other flag is a usage error.
    if (!parsed.paths.isEmpty())
        return UsageError(QStringLiteral("undo takes no PATH"));
    if (!parsed.flags.isEmpty())
        return UsageError(QStringLiteral("option %1 does not belong here").arg(parsed.flags.first()));
    JobControl control;
    const QString record = ProtocolFile::PathFor(s.WorkingDirectory, s.ProtocolFile);
    // The record's owner reverts it, whichever tool that is; no tool reverts another's record.
    RegisterUndoTools();
    const UndoReport report = UndoService::undo(record, control, s.Language);
    for (const UndoMessage &message : report.messages)
        PrintMessage(message.text);
    // Done gives 0, Failed gives 1, and both Refused and NothingToUndo give 2.
    switch (report.outcome) {
    case UndoOutcome::Done: return ExitOk;
    case UndoOutcome::Failed: return ExitFailed;
    case UndoOutcome::Refused:
    case UndoOutcome::NothingToUndo: break;
    }
    return ExitCheck;
}



int RunRenameOrUndo(const QString &command, const QStringList &args)
{
    Parsed parsed;
    QString error;
    if (!Parse(args, &parsed, &error))
        return UsageError(error);
    // --help anywhere after rename or undo prints the full usage.
    if (parsed.flags.contains(QLatin1String("--help"))) {
        std::fputs(Usage, stdout);
        return ExitOk;
    }
    return command == u"rename" ? RenameCommand(parsed) : UndoCommand(parsed);
}

int RunRename(const QStringList &args)
{
    return RunRenameOrUndo(QStringLiteral("rename"), args);
}

int RunUndo(const QStringList &args)
{
    return RunRenameOrUndo(QStringLiteral("undo"), args);
}

// Every command once: what runs it, and what "--commands" lists (the manual pages and the
// completion script are made from that list and each command's "--help").
struct Command
{
    // The word after varnelle-cli that selects this command.
    const char *name;
    // Receives the arguments after the command word.
    int (*run)(const QStringList &args);
};

// The table order is the order in which --commands prints the names.
const Command Commands[] = {
    {"rename", RunRename},           {"undo", RunUndo},
    {"find", RunFind},               {"sort", RunSort},
    {"id3", RunId3},                 {"ttf", RunTtf},
    {"mp3-sort", RunMp3Sort},        {"info", RunInfo},
    {"jpeg-header", RunJpegHeader},  {"bmp-header", RunBmpHeader},
    {"iptc", RunIptc},               {"font-info", RunFontInfo},
    {"duplicates", RunDuplicates},   {"empty-folders", RunEmptyFolders},
    {"jpeg-test", RunJpegTest},      {"jpeg-reduce", RunJpegReduce},
    {"attributes", RunAttributes},   {"icons", RunIcons},
    {"folder-rename", RunFolderRename}, {"series", RunSeries},
    {"structure", RunStructure},     {"drives", RunDrives},
    {"sysinfo", RunSysinfo},         {"stats", RunStats},
};

} // namespace

int Run(const QStringList &args)
{
    // No arguments print the usage to standard error with ExitUsage; an explicit help request
    // prints it to standard output with ExitOk.
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h" || args.first() == u"help") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.first() == u"--commands") {
        for (const Command &command : Commands)
            std::printf("%s\n", command.name);
        return ExitOk;
    }
    // The first argument must match a name exactly, and the rest of the arguments go to that
    // command.
    for (const Command &command : Commands)
        if (args.first() == QLatin1String(command.name))
            return command.run(args.mid(1));
    return UsageError(QStringLiteral("unknown command \"%1\"").arg(args.first()));
}

} // namespace varnelle::cli
