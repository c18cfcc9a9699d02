/*
 * Turns the arguments after a command word into rename settings. Parse splits them into option
 * values, flags and PATHs. An Options object wraps that result: Text, Need, Number and Choice each
 * mark the option name as used and keep only the first error through Fail. ApplyCommon takes
 * stored settings and the common options, then ApplyRule reads the chosen rule's options, and
 * Error must come last because it reports the first failure or any value option that no reader
 * asked for. AbsolutePath and IsCleanAbsolute make PATHs absolute and cleaned, leaving already
 * clean paths untouched.
 */
#include "cli/CliOptions.h"

#include "core/common/PatternReplace.h"
#include "core/rename/RenameFunctionSteps.h"
#include "core/shell/Settings.h"
#include "core/platform/PathNames.h"

#include <QDir>

namespace varnelle::cli {

namespace {

// Options that take no value; any other argument of the form "--name" takes the next argument as
// its value.
const QStringList Flags = {"--dry-run", "--yes", "--recursive", "--logical-sort", "--all", "--regex", "-0", "--help"};

/// --regex: the pattern must compile, or the command line is wrong.
void CheckPattern(Options &o, const QString &pattern)
{
    // Compiles the pattern only to check it; the offset is zero-based, so an error at offset 4 is
    // shown as position 5.
    const PatternReplace compiled(pattern);
    if (!compiled.isValid())
        o.Fail(QStringLiteral("the regular expression is not valid: %1 (at position %2)")
                   .arg(compiled.errorString())
                   .arg(compiled.errorOffset() + 1));
}

} // namespace

// Example: ["--main-name", "x", "--yes", "a.txt", "--", "--b"] gives values {--main-name: x},
// flags [--yes] and paths [a.txt, --b].
bool Parse(const QStringList &args, Parsed *out, QString *error)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Every argument after "--" is a PATH, even one starting with dashes; the "--" itself is
        // dropped.
        if (a == u"--") {
            out->paths += args.mid(i + 1);
            return true;
        }
        // "-h" is stored as "--help", so callers check a single spelling.
        if (a == u"-0" || a == u"-h") {
            out->flags.append(a == u"-h" ? QStringLiteral("--help") : a);
            continue;
        }
        // Arguments without a leading double dash, such as "photo.jpg" or "-", are PATHs.
        if (!a.startsWith(QLatin1String("--")) || a.size() == 2) {
            out->paths.append(a);
            continue;
        }
        if (Flags.contains(a)) {
            out->flags.append(a);
            continue;
        }
        // A value option given as the last argument has nothing to take.
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("option %1 needs a value").arg(a);
            return false;
        }
        // A repeated value option is an error rather than the last one winning.
        if (out->values.contains(a)) {
            *error = QStringLiteral("option %1 given twice").arg(a);
            return false;
        }
        // The pre-increment consumes the value so it is not read again as an argument; a value may
        // itself start with dashes, as in "--by --x".
        out->values.insert(a, args.at(++i));
    }
    return true;
}

// Marks the name as used even when the option is absent, so Error does not report it; the fallback
// is returned when absent.
QString Options::Text(const char *name, const QString &fallback)
{
    m_used.append(QLatin1String(name));
    return m_p.values.value(QLatin1String(name), fallback);
}

// On a missing option the error is recorded and an empty text still returned, so the caller
// carries on and the error surfaces through Error.
QString Options::Need(const char *name)
{
    if (!Has(name))
        Fail(QStringLiteral("the rule needs %1").arg(QLatin1String(name)));
    return Text(name);
}

// Bounds are inclusive: with the range 1 to 9, "--positions 0" and "--positions 10" both fail, and
// an absent option gives the fallback.
int Options::Number(const char *name, int minimum, int maximum, int fallback)
{
    if (!Has(name)) {
        m_used.append(QLatin1String(name));
        return fallback;
    }
    bool ok = false;
    const int v = Text(name).toInt(&ok);
    // toInt rejects text that is not wholly a number, such as "3x".
    if (!ok || v < minimum || v > maximum)
        Fail(QStringLiteral("%1 must be a number from %2 to %3").arg(QLatin1String(name)).arg(minimum).arg(maximum));
    return v;
}

// Only the first error is kept, so the message names the earliest problem in the order the options
// were read.
void Options::Fail(const QString &e)
{
    if (m_error.isEmpty())
        m_error = e;
}

// Unread options are checked only when no reader failed; QHash order is not fixed, so with two
// unread options either may be named.
QString Options::Error() const
{
    if (!m_error.isEmpty())
        return m_error;
    // Only value options are tracked; a flag the command does not use is never reported here.
    for (auto it = m_p.values.cbegin(); it != m_p.values.cend(); ++it)
        if (!m_used.contains(it.key()))
            return QStringLiteral("option %1 does not belong here").arg(it.key());
    return {};
}

namespace {

// Maps two-letter codes to languages; an unknown code records an error and keeps the fallback.
TLanguage LanguageOf(Options &o, TLanguage fallback)
{
    return o.Choice<TLanguage>("--language",
                               {{"en", lgEnglish}, {"de", lgGerman}, {"nl", lgDutch}, {"fr", lgFrench}, {"es", lgSpanish}},
                               fallback);
}

} // namespace

/// Settings of the store, then the command line's working folder and protocol name.
void ApplyCommon(Options &o, TRenameSettings &s)
{
    // The stored settings give the defaults; command-line values override them.
    const TSettings stored = TSettings::Read();
    // The working folder always gets a trailing delimiter, whether it came from the command line
    // or the store.
    s.WorkingDirectory = IncludeTrailingPathDelimiter(o.Text("--working-dir", stored.workingFolder));
    s.ProtocolFile = o.Text("--protocol", stored.protocolFile);
    s.StartConst = stored.startValue;
    // The stored date format is applied only when it yields a value; otherwise the settings keep
    // their own.
    if (const auto df = stored.DateFormat())
        s.DateFormat = *df;
    s.Language = LanguageOf(o, stored.Language());
}

namespace {

/// The three counter rules; false for another rule.
bool ApplyCounterRule(Options &o, const QString &rule, TRenameSettings &s)
{
    // These lambdas read the shared options only for the rules that use them, so for example
    // "--insert" given with complete-name stays unread and Error reports it.
    const auto ext = [&] {
        s.ExtensionCase = o.Choice<TExtensionCase>("--ext", {{"keep", ecDoNotChange}, {"upper", ecUpperCase}, {"lower", ecLowerCase}}, ecDoNotChange);
    };
    const auto insert = [&] {
        s.InsertIndex = o.Choice<TInsertIndex>("--insert", {{"end", iiAtTheEnd}, {"begin", iiAtTheBeginning}}, iiAtTheEnd);
    };
    // Start and increment stay text here; the numeric default is given as the text "0" and "1".
    if (rule == u"number-index") {
        s.Option = roNumberIndex;
        s.MainName = o.Text("--main-name");
        s.Positions = o.Number("--positions", 1, 9, 1);
        s.StartValue = o.Text("--start", QStringLiteral("0"));
        s.Increment = o.Text("--increment", QStringLiteral("1"));
        insert();
        ext();
    } else if (rule == u"character-index") {
        s.Option = roCharacterIndex;
        s.MainName = o.Text("--main-name");
        s.Positions = o.Number("--positions", 1, 9, 1);
        s.StartLetters = o.Text("--start-letters", QStringLiteral("a"));
        insert();
        ext();
    } else if (rule == u"complete-name") {
        s.Option = roCompleteName;
        s.MainName = o.Text("--main-name");
        s.ExistingNames = o.Choice<TExistingNames>("--existing", {{"main", enMainName}, {"number", enNumberIndex}}, enMainName);
        s.Positions = o.Number("--positions", 1, 9, 1);
        s.StartValue = o.Text("--start", QStringLiteral("0"));
        ext();
    } else {
        // No option was read for another rule, so ApplyRule goes on to match it itself.
        return false;
    }
    return true;
}

} // namespace

void ApplyRule(Options &o, const QString &rule, TRenameSettings &s)
{
    // Read only by the rules that place text from either end, so "--from" with an unrelated rule
    // is reported as not belonging.
    const auto from = [&] {
        return o.Choice<TPositionFrom>("--from", {{"begin", pfBeginning}, {"end", pfEnd}}, pfBeginning);
    };
    // General layer by default; the mp3, ttf and functions rules set their own layer.
    s.Layer = rlGeneral;
    if (ApplyCounterRule(o, rule, s)) {
        return;
    } else if (rule == u"replace") {
        s.Option = roReplace;
        s.SymbolSeries = o.Text("--series");
        s.ReplaceThrough = o.Text("--by");
        s.ReplaceRegex = o.Flag("--regex");
        if (s.ReplaceRegex)
            CheckPattern(o, s.SymbolSeries);
    } else if (rule == u"insert") {
        s.Option = roInsert;
        s.InsertText = o.Text("--text");
        // Positions and counts of the text rules range from 0 to 255.
        s.InsertPosition = o.Number("--position", 0, 255, 0);
        s.InsertFrom = from();
    } else if (rule == u"cut-out") {
        s.Option = roCutOut;
        s.CutOutCount = o.Number("--count", 0, 255, 0);
        s.CutOutPosition = o.Number("--position", 0, 255, 0);
        s.CutOutFrom = from();
    } else if (rule == u"case") {
        s.Option = roCase;
        s.CaseMode = o.Choice<TCaseMode>("--case", {{"capitalize", cmCapitalize}, {"words", cmUpperWordBeginnings}, {"upper", cmUpperCase}, {"lower", cmLowerCase}, {"invert", cmInvertCases}}, cmCapitalize);
        s.CaseApply = o.Choice<TCaseApply>("--apply", {{"name", caFilename}, {"ext", caFileType}, {"both", caBoth}}, caFilename);
    } else if (rule == u"order") {
        s.Option = roOrder;
        s.OrderMode = o.Choice<TOrderMode>("--order", {{"backwards", omBackwards}, {"move", omMoveSignSeries}}, omBackwards);
        s.OrderDirection = o.Choice<TOrderDirection>("--direction", {{"left", odLeft}, {"right", odRight}}, odLeft);
        s.OrderPositions = o.Number("--positions", 1, 255, 1);
        s.CutOffSign = o.Text("--sign");
    } else if (rule == u"shorten") {
        s.Option = roShorten;
        s.ShortenMode = o.Choice<TShortenMode>("--mode", {{"shorten", smShorten}, {"to", smShortenTo}, {"8.3", smConvert83}}, smShorten);
        s.ShortenFrom = from();
        s.ShortenCount = o.Number("--count", 0, 255, 0);
        s.ShortenApply = o.Choice<TShortenApply>("--apply", {{"name", saName}, {"name+ext", saNameExt}}, saName);
    } else if (rule == u"extension") {
        s.Option = roExtension;
        s.OldExtension = o.Text("--old");
        s.NewExtension = o.Text("--new");
        s.ChangeAllExtensions = o.Flag("--all");
    } else if (rule == u"datetime") {
        s.Option = roDateTime;
        // The source switches to own values only when either option is given; otherwise the date
        // source keeps its previous setting.
        if (o.Has("--own-date") || o.Has("--own-time")) {
            s.DateTimeSource = dsOwnValues;
            s.OwnDate = o.Text("--own-date");
            s.OwnTime = o.Text("--own-time");
        }
        // The fallback is the date format ApplyCommon may have taken from the store, so
        // ApplyCommon has to run before ApplyRule.
        s.DateFormat = o.Choice<TDateFormat>("--date-order", {{"dmy", dfDDMMYYYY}, {"mdy", dfMMDDYYYY}}, s.DateFormat);
        s.DateTimePlace = o.Choice<TDateTimePlace>("--place", {{"before", dpBefore}, {"behind", dpBehind}}, dpBefore);
        s.DateTimeArrangement = o.Choice<TDateTimeArrangement>("--arrangement", {{"date", daDate}, {"date+time", daDateTime}, {"time", daTime}, {"time+date", daTimeDate}}, daDate);
        s.StampFormat = o.Choice<TStampFormat>("--format", {{"dmy", sfDDMMYYYY}, {"mdy", sfMMDDYYYY}, {"ymd", sfYYYYMMDD}}, sfDDMMYYYY);
    } else if (rule == u"external") {
        s.Option = roExternal;
        // The library name is required; a missing one is recorded and the empty name kept.
        s.DllName = o.Need("--library");
        // a path with a folder means the file the caller named; a bare name is searched for
        if (s.DllName.contains(u'/'))
            s.DllName = AbsolutePath(s.DllName);
    } else if (rule == u"mp3") {
        // The mp3 rule sets only the layer and name form; the general Option is left as it was.
        s.Layer = rlMP3;
        s.MP3NameForm = o.Choice<TMP3NameForm>("--form", {{"artist-title", nfArtistTitle}, {"title-artist", nfTitleArtist}, {"track-artist-title", nfTrackArtistTitle}, {"track-title-artist", nfTrackTitleArtist}}, nfArtistTitle);
    } else if (rule == u"ttf") {
        s.Layer = rlTTF;
    } else if (rule == u"functions") {
        s.Layer = rlFunctions;
        s.FunctionExpression = o.Need("--expression");
        s.FunctionRegex = o.Flag("--regex");
        if (s.FunctionRegex) {
            // Parses the expression with regular expressions enabled; only an invalid pattern is
            // reported here, other error codes pass.
            const auto steps = ParseRenameFunctions(s.FunctionExpression, true);
            // The error count is zero-based and is shown one-based, like the offset in
            // CheckPattern.
            if (!steps && steps.error().code == RenameCheckCode::InvalidPattern)
                o.Fail(QStringLiteral("ZED: the regular expression is not valid: %1 (at position %2)")
                           .arg(steps.error().detail)
                           .arg(steps.error().count + 1));
        }
    } else {
        // No option was read, so this message is the one Error returns.
        o.Fail(QStringLiteral("unknown rule \"%1\"").arg(rule));
    }
}

/// An absolute, cleaned path as given (links are not resolved: the link itself is renamed).
QString AbsolutePath(const QString &path)
{
    // Looks up the current folder on every call; the two-argument form avoids that for long lists.
    return AbsolutePath(path, platform::CurrentFolder());
}

// Examples: "/a/b" and "/" are clean; "/a//b", "/a/./b", "/a/.." and "/a/" are not; "/..x" is
// clean because a name that merely starts with dots is not a "." or ".." component.
bool IsCleanAbsolute(QStringView p)
{
    const qsizetype n = p.size();
    if (n == 0 || p[0] != u'/')
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        // Only slashes start a check; the n == 1 case lets the root "/" pass.
        if (p[i] != u'/' || n == 1)
            continue;
        const qsizetype j = i + 1;  // the component after this slash
        // A slash at the end or a second slash means a trailing or empty component.
        if (j == n || p[j] == u'/')
            return false;
        // Rejects a component that is exactly "." or "..", whether at the end or followed by a
        // slash.
        if (p[j] == u'.' && (j + 1 == n || p[j + 1] == u'/' || (p[j + 1] == u'.' && (j + 2 == n || p[j + 2] == u'/'))))
            return false;
    }
    return true;
}

// Example: "../x" against "/home/u" is joined to "/home/u/../x" and cleaned to "/home/x".
QString AbsolutePath(const QString &path, const QString &currentFolder)
{
    // most paths of a long list are absolute and clean already: no work for them
    if (IsCleanAbsolute(path))
        return path;
    // cleanPath collapses repeated slashes and "." and ".." components and drops a trailing slash.
    return QDir::cleanPath(path.startsWith(u'/') ? path : currentFolder + u'/' + path);
}

// True only in the general layer, so a counter option left set while another layer is chosen does
// not count.
bool IsCounterRule(const TRenameSettings &s)
{
    return s.Layer == rlGeneral &&
           (s.Option == roNumberIndex || s.Option == roCharacterIndex || s.Option == roCompleteName);
}

} // namespace varnelle::cli
