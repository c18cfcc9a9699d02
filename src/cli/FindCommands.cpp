/*
 * Runs the find command: it parses the options into search criteria, checks that each location
 * folder exists, then searches and prints each match as folder plus name. parseFind walks the
 * arguments, using parseCount, parseBound and parseAttributes for sizes and levels, time bounds
 * and attribute letters, and returns the first error text, which RunFind turns into a usage error.
 * A missing folder is reported and sets the failed status, but the search still runs. Output goes
 * through a fully buffered standard output that is flushed at the end.
 */
#include "cli/FindCommands.h"

#include "cli/ExitCodes.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/common/DateWithinBounds.h"
#include "core/common/FindFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const FindUsage =
    "usage: varnelle-cli find --name MASKS --location LOCS [--no-subfolders] [--min-level N]\n"
    "      [--max-level N] [--attributes RAHSD] [--exact] [--min-size N] [--max-size N]\n"
    "      [--created-before T] [--created-after T] [--modified-before T] [--modified-after T]\n"
    "      [--accessed-before T] [--accessed-after T] [--content S] [--case-sensitive]\n"
    "      [--whole-word] [--exclude MASK]... [-0]\n"
    "\n"
    "MASKS and LOCS are lists separated by \";\"; a location may start with \"<\" (without its\n"
    "subfolders) or \">\" (with them). --attributes lists the allowed attributes: R read-only,\n"
    "A archive, H hidden, S system, D directory (default RAHS: files only). Sizes are bytes, with\n"
    "an optional K, M or G. A time T is YYYY-MM-DD (compares days), HH:MM[:SS] (compares times of\n"
    "day) or YYYY-MM-DDTHH:MM[:SS] (compares the exact time; a blank may stand for the T), in local\n"
    "time; bounds are inclusive. Content is looked for in UTF-8 and Windows-1252 text; without\n"
    "--case-sensitive letters of any alphabet match in either case. Prints one full path per\n"
    "match, ended by a newline, or by NUL with -0.\n";

// Prints the message and then the whole usage text to standard error, and returns ExitUsage, 64.
int FindUsageError(const QString &text)
{
    std::fprintf(stderr, "varnelle-cli find: %s\n\n%s", qPrintable(text), FindUsage);
    return ExitUsage;
}

// Examples: "2K" gives 2048 and "1g" gives 1073741824, since the unit is upper-cased; "1.5M" and
// an empty text fail.
bool parseCount(const QString &text, quint64 *out)
{
    QString t = text.trimmed();
    quint64 factor = 1;
    if (!t.isEmpty()) {
        const QChar unit = t.back().toUpper();
        if (unit == u'K' || unit == u'M' || unit == u'G') {
            // The gigabyte factor uses an unsigned long long literal so the product is computed in
            // 64 bits.
            factor = unit == u'K' ? 1024 : unit == u'M' ? 1024 * 1024 : 1024ull * 1024 * 1024;
            t.chop(1);
        }
    }
    bool ok = false;
    const quint64 v = t.toULongLong(&ok);
    *out = v * factor;
    return ok;
}

/// A bound as a TDateTime number: a date alone is whole days, a time alone a fraction, a date
/// with a time the whole value.
bool parseBound(const QString &text, double *out)
{
    // Day zero of the TDateTime numbers: the day after this date is 1.0.
    static const QDate base(1899, 12, 30);
    const QString t = text.trimmed();
    // Tries H:mm:ss before H:mm; "9:30" gives 34200000 / 86400000, about 0.3958.
    const QTime time = QTime::fromString(t, QStringLiteral("H:mm:ss")).isValid()
                           ? QTime::fromString(t, QStringLiteral("H:mm:ss"))
                           : QTime::fromString(t, QStringLiteral("H:mm"));
    if (time.isValid()) {
        *out = time.msecsSinceStartOfDay() / 86400000.0;
        return true;
    }
    // the whole text: an ISO date reader would take the date off the front of a date and time
    const QDate date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid()) {
        *out = double(base.daysTo(date));
        return true;
    }
    // A blank between date and time is turned into "T" so the ISO reader accepts it.
    QDateTime dt = QDateTime::fromString(QString(t).replace(u' ', u'T'), Qt::ISODate);
    if (!dt.isValid())
        return false;
    if (dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();  // a time given with its offset or as UTC
    *out = DateAndTimeBound(double(base.daysTo(dt.date())), dt.time().msecsSinceStartOfDay());
    return true;
}

// Examples: "rah" sets read-only, archive and hidden; an empty text gives 0 and succeeds; any
// other letter fails.
bool parseAttributes(const QString &text, quint32 *out)
{
    *out = 0;
    for (QChar c : text.toUpper()) {
        switch (c.unicode()) {
        case u'R': *out |= ffReadonly; break;
        case u'A': *out |= ffArchive; break;
        case u'H': *out |= ffHidden; break;
        case u'S': *out |= ffSystem; break;
        case u'D': *out |= ffDirectory; break;
        default: return false;
        }
    }
    return true;
}

/// Fills the criteria from the options; an error text for the first wrong one.
QString parseFind(const QStringList &args, TSearchCriteria *c, bool *nul)
{
    bool haveName = false, haveLocation = false;
    // bounds and boundNames are parallel: the option at index k fills the pointer at index k, so
    // their orders must match.
    double *bounds[] = {&c->timeStamp.createdBefore, &c->timeStamp.createdAfter,
                        &c->timeStamp.modifiedBefore, &c->timeStamp.modifiedAfter,
                        &c->timeStamp.accessedBefore, &c->timeStamp.accessedAfter};
    const QStringList boundNames = {"--created-before", "--created-after", "--modified-before",
                                    "--modified-after", "--accessed-before", "--accessed-after"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Value-less options are handled first; every other argument has to be followed by a
        // value.
        if (a == u"-0") { *nul = true; continue; }
        if (a == u"--no-subfolders") { c->files.subfolders = false; continue; }
        if (a == u"--exact") { c->attribute.exactMatch = true; continue; }
        if (a == u"--case-sensitive") { c->content.setIgnoreCase(false); continue; }
        if (a == u"--whole-word") { c->content.setWholeWord(true); continue; }
        // An unknown value-less option at the end gets this message, since it cannot be told apart
        // from a value option missing its value.
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value or is unknown").arg(a);
        const QString v = args[++i];
        quint64 n = 0;
        if (a == u"--name") {
            c->files.fileName = v;
            haveName = true;
        } else if (a == u"--location") {
            c->files.location = v;
            haveLocation = true;
        } else if (a == u"--content") {
            c->content.setPhrase(v);
        } else if (a == u"--exclude") {
            // --exclude accumulates across repeats, while a repeated --name or --location keeps
            // the last value.
            c->files.excluded << v;
        } else if (a == u"--min-level" || a == u"--max-level") {
            // Levels are stored as 16-bit numbers, hence the 65535 limit.
            if (!parseCount(v, &n) || n > 65535)
                return QStringLiteral("%1 takes a number from 0 to 65535").arg(a);
            (a == u"--min-level" ? c->files.minLevel : c->files.maxLevel) = quint16(n);
        } else if (a == u"--min-size" || a == u"--max-size") {
            if (!parseCount(v, &n))
                return QStringLiteral("%1 takes a size in bytes").arg(a);
            (a == u"--min-size" ? c->size.min : c->size.max) = n;
        } else if (a == u"--attributes") {
            if (!parseAttributes(v, &c->attribute.attributes))
                return QStringLiteral("--attributes takes letters of RAHSD");
        } else if (boundNames.contains(a)) {
            if (!parseBound(v, bounds[boundNames.indexOf(a)]))
                return QStringLiteral("%1 takes YYYY-MM-DD, HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS]").arg(a);
        } else {
            return QStringLiteral("unknown option %1").arg(a);
        }
    }
    if (!haveName || !haveLocation)
        return QStringLiteral("find needs --name and --location");
    return {};
}

} // namespace

int RunFind(const QStringList &args)
{
    // Help is checked anywhere in the arguments before parsing, so other errors are then ignored.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(FindUsage, stdout);
        return ExitOk;
    }
    TSearchCriteria criteria;
    bool nul = false;
    const QString error = parseFind(args, &criteria, &nul);
    if (!error.isEmpty())
        return FindUsageError(error);

    int status = ExitOk;
    for (const QString &location : SplitSearchList(criteria.files.location, Qt::CaseSensitive)) {
        // A leading "<" or ">" only chooses subfolder handling and is stripped before the
        // existence check.
        const QString path = location.mid(location.startsWith(u'<') || location.startsWith(u'>') ? 1 : 0);
        if (!platform::DirectoryExists(path)) {
            std::fprintf(stderr, "varnelle-cli find: cannot read the folder \"%s\"\n",
                         qPrintable(QDir::toNativeSeparators(path)));
            // A missing folder is reported but does not stop the search of the others.
            status = ExitFailed;
        }
    }

    // Static so the buffer stays valid for the stream after this function returns.
    static char outBuffer[1 << 16];
    std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    // With -0 each path ends in NUL, which keeps names containing newlines unambiguous.
    const char end = nul ? '\0' : '\n';
    TFindFile find;
    find.setCriteria(criteria);
    // Matches of one folder share its string: encode the folder once per folder.
    QString lastFolder;
    QByteArray folderBytes;
    find.OnFileMatch = [&](TFindFile *, const QString &folder, const FoundFile &file) {
        // Compares data pointer and size as a cheap identity check; a different string with equal
        // content is just encoded again.
        if (folder.constData() != lastFolder.constData() || folder.size() != lastFolder.size()) {
            lastFolder = folder;
            folderBytes = platform::EncodePath(folder);
        }
        const QByteArray name = platform::EncodePath(file.name);
        // The unlocked stdio calls skip per-call locking of the stream.
        fwrite_unlocked(folderBytes.constData(), 1, size_t(folderBytes.size()), stdout);
        fwrite_unlocked(name.constData(), 1, size_t(name.size()), stdout);
        fputc_unlocked(end, stdout);
    };
    find.startSearch();
    // Writes out the last partly filled buffer before returning.
    std::fflush(stdout);
    // ExitFailed when any location was missing, even if matches were printed.
    return status;
}

} // namespace varnelle::cli
