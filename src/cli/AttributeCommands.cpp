/*
 * Runs the attributes command. The arguments are first rejoined by joinStampWords and then parsed
 * by ToolArgs. readSettings turns them into a TAttributeSettings, with parseStamp and
 * parseIncrement reading the stamp and increment texts, and the record path falling back to the
 * stored settings. makeSource turns the PATH arguments into a selection or a recursive start
 * folder, and CollectAttributeTargets checks and lists the targets. Only after the question is
 * answered does ApplyAttributes change them; both steps share one JobControl, and each failed item
 * of the report is named on standard error.
 */
#include "cli/AttributeCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/attributes/AttributeMessages.h"
#include "core/attributes/AttributeTask.h"
#include "core/common/ProtocolFile.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/shell/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const AttributesUsage =
    "usage: varnelle-cli attributes --mode attributes|date|time|datetime|all\n"
    "    [--read-only] [--hidden] [--system] [--archive]\n"
    "    [--created D.M.Y h:m:s] [--modified D.M.Y h:m:s] [--accessed D.M.Y]\n"
    "    [--inc-created h:m:s] [--inc-modified h:m:s] [--time-format 24|12]\n"
    "    [--folders] [--recursive] [--yes] [--working-dir DIR] [--protocol NAME]\n"
    "    [--language en|de|nl|fr|es] PATH...\n"
    "\n"
    "The attribute flags give the whole new attribute word (none given: every attribute cleared).\n"
    "A stamp option sets the fields it names; any field may be \"*\" to keep the target's own\n"
    "(\"*.*.2005 10:*:*\"); a stamp not given keeps every field. With --time-format 12 the time takes\n"
    "\"am\" or \"pm\" behind it (\"12:30:00pm\" is half past noon). The increments are added i times to\n"
    "the i-th target (from 0). PATH arguments are the targets in order; with --recursive the one\n"
    "PATH is the folder below which files (or, with --folders, folders) are changed.\n"
    "Without --yes the question is asked on the terminal. `varnelle-cli undo` reverts the run.\n";

/// "D.M.Y" and/or "h:m:s" (each field a number or "*"); false on a malformed text.
bool parseStamp(const QString &text, bool withTime, TTimeFormat format, StampRow *row)
{
    *row = StampRow{};
    // Every apply flag starts false, so a field that is "*" or not written keeps the target's own
    // value; only a field read below sets its flag.
    row->applyDay = row->applyMonth = row->applyYear = false;
    row->applyHour = row->applyMinute = row->applySecond = false;
    // Groups 1 to 3 are D.M.Y, 4 to 6 are h:m:s and 7 is the am/pm suffix. Both parts are
    // optional, so a blank text still matches, and the trimmed check below rejects it.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(?:([0-9*]+)\\.([0-9*]+)\\.([0-9*]+))?\\s*(?:([0-9*]+):([0-9*]+):([0-9*]+)\\s*(am|pm)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || text.trimmed().isEmpty())
        return false;
    // A stamp without a time (--accessed) is refused when a time part was given.
    if (!withTime && m.capturedLength(4) > 0)
        return false;
    const bool twelve = format == tf12Hours;
    // Example: with --time-format 12, "10:00:00" fails for lack of a suffix and "10:00:00pm"
    // passes; with 24 the suffix itself makes it fail.
    if (m.capturedLength(4) > 0 && twelve != (m.capturedLength(7) > 0))
        return false;  // 12-hour times need am/pm, 24-hour times must not have it
    // These are the valid ranges per field: the hour is 1..12 in 12-hour form and 0..23 otherwise,
    // and the year is 1980..2099. For "*.*.2005 10:*:*" only year 2005 and hour 10 are applied.
    struct Field { int group; int *value; bool *apply; int min, max; };
    const Field fields[] = {{1, &row->day, &row->applyDay, 1, 31},        {2, &row->month, &row->applyMonth, 1, 12},
                            {3, &row->year, &row->applyYear, 1980, 2099}, {4, &row->hour, &row->applyHour, twelve ? 1 : 0, twelve ? 12 : 23},
                            {5, &row->minute, &row->applyMinute, 0, 59},  {6, &row->second, &row->applySecond, 0, 59}};
    for (const Field &f : fields) {
        const QString v = m.captured(f.group);
        // An empty group (the date or time part left out) and "*" both leave the field unapplied.
        if (v.isEmpty() || v == u"*")
            continue;
        bool ok = false;
        *f.value = v.toInt(&ok);
        // A mix such as "1*" passes the pattern but fails toInt. A number out of range, such as
        // day 32, also ends the parse with false.
        if (!ok || *f.value < f.min || *f.value > f.max)
            return false;
        *f.apply = true;
    }
    // pm stays false for "am" and for a 24-hour time; "12:30:00pm" gives hour 12 with pm set.
    row->pm = m.captured(7).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    return true;
}

// Reads "h:m:s" into an increment without clearing the row first, so a "*" field and its apply
// flag keep whatever the row held. Hours may reach 23, minutes and seconds 59; the digits-only
// pattern allows no negative value.
bool parseIncrement(const QString &text, IncrementRow *row)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9*]+):([0-9*]+):([0-9*]+)\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    struct Field { int group; int *value; bool *apply; int max; };
    const Field fields[] = {{1, &row->hours, &row->applyHours, 23}, {2, &row->minutes, &row->applyMinutes, 59},
                            {3, &row->seconds, &row->applySeconds, 59}};
    for (const Field &f : fields) {
        if (m.captured(f.group) == u"*")
            continue;
        bool ok = false;
        *f.value = m.captured(f.group).toInt(&ok);
        if (!ok || *f.value > f.max)
            return false;
        *f.apply = true;
    }
    return true;
}

/// The settings from the options; an error text when one is wrong.
QString readSettings(ToolArgs &a, TAttributeSettings *s)
{
    const QString mode = a.text("--mode");
    const QStringList modes{"attributes", "date", "time", "datetime", "all"};
    if (!modes.contains(mode))
        return QStringLiteral("--mode must be one of attributes, date, time, datetime, all");
    // The mode is its position in the list cast to the enum: "attributes" is 0 and "all" is 4, so
    // the list order has to follow TAttrChangeMode.
    s->mode = TAttrChangeMode(modes.indexOf(mode));
    s->useFor = a.flag("--folders") ? uafFolders : uafFiles;
    s->recursive = a.flag("--recursive");
    namespace fa = platform;
    // Each given flag adds its bit, and with none the word is 0. Example: --hidden --archive gives
    // faHidden | faArchive.
    auto bit = [&a](const char *flag, quint32 value) { return a.flag(flag) ? value : 0u; };
    s->attributes = bit("--read-only", fa::faReadOnly) | bit("--hidden", fa::faHidden) |
                    bit("--system", fa::faSystem) | bit("--archive", fa::faArchive);
    // --time-format defaults to 24. It is read before the stamps because parseStamp checks the
    // am/pm suffix against it.
    const QString tf = a.text("--time-format", QStringLiteral("24"));
    if (tf != u"24" && tf != u"12")
        return QStringLiteral("--time-format must be 24 or 12");
    s->timeFormat = tf == u"12" ? tf12Hours : tf24Hours;
    struct Stamp { const char *name; StampRow *row; bool withTime; };
    // Only --accessed is date-only, so a time given with it is an error.
    for (const Stamp &st : {Stamp{"--created", &s->created, true}, Stamp{"--modified", &s->lastWrite, true},
                            Stamp{"--accessed", &s->lastAccess, false}}) {
        if (!a.has(st.name)) {
            // Parsing "*.*.*" cannot fail and leaves every apply flag false, so the row is reset
            // to keep all fields.
            parseStamp(QStringLiteral("*.*.*"), false, s->timeFormat, st.row);  // keeps every field
            continue;
        }
        if (!parseStamp(a.text(st.name), st.withTime, s->timeFormat, st.row))
            return QStringLiteral("%1: cannot read \"%2\"").arg(QLatin1String(st.name), a.text(st.name));
    }
    for (auto [name, row] : {std::pair{"--inc-created", &s->incCreated}, std::pair{"--inc-modified", &s->incLastWrite}}) {
        // An increment that is not given is left untouched and keeps the value TAttributeSettings
        // starts with.
        if (a.has(name) && !parseIncrement(a.text(name), row))
            return QStringLiteral("%1: cannot read \"%2\"").arg(QLatin1String(name), a.text(name));
    }
    // The stored settings only supply the working folder and record name when the options leave
    // them out. The folder is made absolute and given a trailing delimiter before the record name
    // is joined.
    const TSettings stored = TSettings::Read();
    const QString dir = a.has("--working-dir") ? a.text("--working-dir") : stored.workingFolder;
    const QString name = a.has("--protocol") ? a.text("--protocol") : stored.protocolFile;
    s->protocolPath = ProtocolFile::PathFor(IncludeTrailingPathDelimiter(platform::AbsolutePath(dir)), name);
    return {};
}

// Gives the text printed behind a failed target's path; None gives an empty text.
QString reasonText(AttributeFailure reason)
{
    switch (reason) {
    case AttributeFailure::ReadFailed: return QStringLiteral("its time stamps cannot be read; they stay");
    case AttributeFailure::InvalidDate: return QStringLiteral("the new date does not exist; the time stamps stay");
    case AttributeFailure::TimesFailed: return QStringLiteral("the time stamps could not be set");
    case AttributeFailure::AttributesFailed: return QStringLiteral("the attributes could not be set");
    case AttributeFailure::Unrecordable: return QStringLiteral("a name with a line break cannot be recorded; left as it is");
    case AttributeFailure::None: break;
    }
    return {};
}

AttributeSource makeSource(const QStringList &paths, bool recursive)
{
    AttributeSource source;
    // RunAttributes has already checked that there is exactly one folder, so paths.first() is that
    // folder. It becomes both the current folder and the one selected entry.
    if (recursive) {
        source.currentFolder = paths.first();
        source.selection.append({paths.first(), QFileInfo(paths.first()).fileName(), true, true});
        return source;
    }
    for (const QString &p : paths) {
        // the platform's stat: QFileInfo would look up a name that is not UTF-8 under another spelling
        platform::DirEntry info;
        // A name that cannot be statted, or that is a link, is reported and left out; the
        // remaining paths keep their order.
        if (!platform::StatEntry(p, &info) || info.type == platform::EntryKind::Link) {
            PrintFileError(p, QStringLiteral("no such file or folder"));
            continue;
        }
        source.selection.append({p, p.mid(platform::LeafStart(p)), true, info.isDir});
    }
    return source;
}

/// "--created 15.6.2005 10:00:00" unquoted: the time is the word after the date.
QStringList joinStampWords(QStringList args)
{
    // Only --created and --modified take a time. Example: "--created 15.6.2005 10:00:00" given as
    // three words becomes "--created" and "15.6.2005 10:00:00". A quoted stamp already holds a
    // colon and is left alone.
    static const QRegularExpression time(QStringLiteral("^[0-9*]+:[0-9*]+:[0-9*]+(am|pm)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i + 2 < args.size(); ++i) {
        if ((args[i] == u"--created" || args[i] == u"--modified") && !args[i + 1].contains(u':') &&
            time.match(args[i + 2]).hasMatch()) {
            args[i + 1] += u' ' + args[i + 2];
            args.removeAt(i + 2);
        }
    }
    return args;
}

} // namespace

int RunAttributes(const QStringList &args)
{
    // --help anywhere in the arguments prints the usage, and nothing else runs.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(AttributesUsage, stdout);
        return ExitOk;
    }
    // The listed names are flags without a value. The stamp words are joined before ToolArgs sees
    // them.
    ToolArgs a(joinStampWords(args), {"--read-only", "--hidden", "--system", "--archive", "--folders", "--recursive", "--yes"});
    TAttributeSettings s;
    s.language = a.language();
    const QString bad = readSettings(a, &s);
    if (!bad.isEmpty())
        return ArgsError(bad, AttributesUsage);
    QStringList paths;
    if (!a.requireFiles(AttributesUsage, &paths))
        return ExitUsage;
    // --recursive needs one existing folder; makeSource relies on this check.
    if (s.recursive && (paths.size() != 1 || !platform::DirectoryExists(paths.first())))
        return ArgsError(QStringLiteral("--recursive needs exactly one folder PATH"), AttributesUsage);

    JobControl control;
    // The same JobControl serves both collecting and applying.
    const auto targets = CollectAttributeTargets(s, makeSource(paths, s.recursive), control);
    if (!targets) {
        // A failed check ends the run with ExitCheck before any question is asked.
        PrintMessage(AttributeCheckText(targets.error(), s.language));
        return ExitCheck;
    }
    const QString question = AttributeConfirmText(s.useFor, s.language);
    // With --yes the question is printed and answered yes. A No on the terminal ends with
    // ExitFailed and nothing changed.
    if (a.flag("--yes"))
        PrintMessage(question);
    else if (!AskYes(question))
        return ExitFailed;
    const AttributeRunReport report = ApplyAttributes(s, *targets, control);
    // A stopped run reports only why it stopped; its items are not listed.
    if (report.stopped) {
        PrintMessage(AttributeCheckText(*report.stopped, s.language));
        return ExitCheck;
    }
    // The attribute calls fail silently in the program; here each failed target is named.
    for (const auto &item : report.items.items)
        if (item.outcome != ItemOutcome::Done)
            PrintFileError(item.path, reasonText(item.reason));
    // Any failed item makes the status ExitFailed.
    return report.items.failed() > 0 ? ExitFailed : ExitOk;
}

} // namespace varnelle::cli
