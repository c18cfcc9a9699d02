/*
 * Runs mp3-sort by reading its options, with the stored settings as defaults, and turning the file
 * arguments into a selection of items. It plans the sort by artist, then either prints the plan or
 * applies it after a confirmation. A failed check or a dry run returns before any question is
 * asked. After the run, a stopped report takes precedence over any per-file failures in the exit
 * status.
 */
#include "cli/Mp3SortCommands.h"

#include "cli/ExitCodes.h"
#include "cli/CliOptions.h"
#include "cli/ToolArgs.h"
#include "core/platform/PathNames.h"
#include "core/rename/MP3SortRun.h"
#include "core/shell/Settings.h"

#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli mp3-sort --dest DIR [--copy] [--dry-run] [--yes] [--working-dir DIR]\n"
    "      [--protocol NAME] [--language en|de|nl|fr|es] [--from-file LIST] FILE...\n"
    "      moves each music file (MP3, FLAC, Ogg, Opus, M4A) into DIR/<artist of its tag>/\n"
    "      (a taken name gets \"_1\", …);\n"
    "      files without artist stay where they are. A move is undone by \"varnelle-cli undo\";\n"
    "      --copy copies and records nothing. --dry-run prints \"old<TAB>new\" per moving file.\n"
    "Exit status: 0 done, 1 declined or some files failed, 2 ended by a check, 64 usage error.\n";

// Writes the encoded bytes of both paths, so a dry-run line shows each name byte for byte rather
// than as display text.
void PrintPair(const QString &from, const QString &to)
{
    const QByteArray line = platform::EncodePath(from) + '\t' + platform::EncodePath(to) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

// Each file becomes a selected item named by the text after its last '/': "a/b.mp3" gives "b.mp3",
// and a path without '/' makes lastIndexOf return -1, so the whole path is the name.
RenameSource SelectionOf(const QStringList &files)
{
    RenameSource source;
    for (const QString &path : files) {
        ExplorerItem item;
        item.path = path;
        item.name = path.mid(path.lastIndexOf(u'/') + 1);
        item.selected = true;
        source.selection.append(item);
    }
    return source;
}

int Report(const RenameRunReport &report, TLanguage language)
{
    // A stopped run prints only its check and returns ExitCheck without looking at the item
    // results.
    if (report.stopped) {
        PrintMessage(RenameCheckText(*report.stopped, language));
        return ExitCheck;
    }
    int failures = 0;
    for (const RenameItemResult &item : report.items.items) {
        if (item.outcome == ItemOutcome::Failed) {
            PrintMessage(RenameFailureText(item, language));
            ++failures;
        }
    }
    // One failed item or more gives ExitFailed, after each failure has printed its own message.
    return failures > 0 ? ExitFailed : ExitOk;
}

} // namespace

int RunMp3Sort(const QStringList &args)
{
    if (!args.isEmpty() && args.first() == u"--help") {
        std::fputs(Usage, stdout);
        return ExitOk;
    }
    ToolArgs a(args, {QStringLiteral("--copy"), QStringLiteral("--dry-run"), QStringLiteral("--yes")});
    // The stored settings supply the working folder and the protocol name when --working-dir or
    // --protocol is absent.
    const TSettings stored = TSettings::Read();
    TRenameSettings s;
    s.Language = a.language();
    s.WorkingDirectory = IncludeTrailingPathDelimiter(a.text("--working-dir", stored.workingFolder));
    s.ProtocolFile = a.text("--protocol", stored.protocolFile);
    s.Target = a.flag("--copy") ? rtCopy : rtMove;
    if (!a.has("--dest"))
        a.fail(QStringLiteral("mp3-sort needs --dest DIR"));
    s.Destination = AbsolutePath(a.text("--dest"));
    QStringList files;
    if (!a.requireFiles(Usage, &files))
        return ExitUsage;

    JobControl control;
    // Planning changes nothing on disk; it gives each file a target or a reason in item.skip.
    const auto plan = PlanSortByArtist(s, SelectionOf(files), control);
    if (!plan) {
        // An error whose shown() is false prints nothing but still ends with ExitCheck.
        if (plan.error().shown())
            PrintMessage(RenameCheckText(plan.error(), s.Language));
        return ExitCheck;
    }
    if (a.flag("--dry-run")) {
        // Skipped items, such as files without an artist, are left out of the dry-run output.
        for (const MP3SortItem &item : plan->items)
            if (item.skip == MP3SortSkip::None)
                PrintPair(item.source, item.target);
        return ExitOk;
    }
    const QString question = MP3SortConfirmText(plan->copy, s.Language);
    // With --yes the question is printed and taken as answered; without it, a declined question
    // returns ExitFailed.
    if (a.flag("--yes"))
        PrintMessage(question);
    else if (!AskYes(question))
        return ExitFailed;
    // The run applies the same plan that was confirmed.
    return Report(ApplySortByArtist(s, *plan, control), s.Language);
}

} // namespace varnelle::cli
