#include "cli/CliCommands.h"
#include "cli/CleanupCommands.h"
#include "cli/FindCommands.h"

#include "core/common/ItemListExplorer.h"
#include "core/common/Allgemein.h"
#include "core/rename/RenameStrings.h"
#include "core/platform/PathNames.h"
#include "core/rename/FileRenameEngine.h"
#include "core/shell/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli rename [--dry-run] [--yes] [--recursive] [--filter MASKS] [--logical-sort]\n"
    "      [--target rename|move|copy] [--dest DIR] [--working-dir DIR] [--protocol NAME]\n"
    "      [--language en|de|nl|fr|es] --rule RULE [rule options] PATH...\n"
    "  varnelle-cli undo [--working-dir DIR] [--protocol NAME] [--language en|de|nl|fr|es]\n"
    "  varnelle-cli find --name MASKS --location LOCS [options]   (see \"varnelle-cli find --help\")\n"
    "  varnelle-cli duplicates|empty-folders|jpeg-test|jpeg-reduce [options] PATH...  (see their --help)\n"
    "\n"
    "rules and their options:\n"
    "  number-index     --main-name S --positions N --start N --increment N [--insert end|begin]\n"
    "                   [--ext keep|upper|lower]\n"
    "  character-index  --main-name S --positions N --start-letters S [--insert end|begin] [--ext ...]\n"
    "  complete-name    --main-name S [--existing main|number] [--positions N --start N] [--ext ...]\n"
    "  replace          --series S --by S\n"
    "  insert           --text S --position N [--from begin|end]\n"
    "  cut-out          --count N --position N [--from begin|end]\n"
    "  case             --case capitalize|words|upper|lower|invert [--apply name|ext|both]\n"
    "  order            --order backwards|move [--direction left|right] [--positions N] [--sign C]\n"
    "  shorten          --mode shorten|to|8.3 [--from begin|end] [--count N] [--apply name|name+ext]\n"
    "  extension        --old S --new S [--all]          (extensions as \"*.txt\", \".txt\" or \"txt\")\n"
    "  datetime         [--own-date S --own-time S] [--date-order dmy|mdy] [--place before|behind]\n"
    "                   [--arrangement date|date+time|time|time+date] [--format dmy|mdy|ymd]\n"
    "  external         --library FILE\n"
    "  functions        --expression EXPR              (for example \"<N:ZSA3:LVG>\")\n"
    "\n"
    "PATH arguments are the selection in the given order; with --recursive the one PATH is the\n"
    "folder that is scanned. --dry-run prints \"old<TAB>new\" per file and renames nothing.\n"
    "Messages go to standard error as \"message: <text>\".\n"
    "Exit status: 0 done, 1 declined or some files failed, 2 ended by a check, 64 usage error.\n";

int UsageError(const QString &text)
{
    std::fprintf(stderr, "varnelle-cli: %s\n\n%s", qPrintable(text), Usage);
    return ExitUsage;
}

/// Prints every message as one line and answers the confirmation from --yes or the terminal.
class CliMessageSink : public MessageSink
{
public:
    bool assumeYes = false;
    bool asked = false;
    int failures = 0;
    QString failurePrefix;

    int LangMessageDlg(const QString &text, TMsgDlgType, TMsgDlgButtons buttons, TLanguage, int) override
    {
        QString line = text;
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
        std::fprintf(stderr, "message: %s\n", platform::EncodePath(line).constData());
        if (!failurePrefix.isEmpty() && text.startsWith(failurePrefix))
            ++failures;
        if (!buttons.testFlag(mbYes))
            return mrOk;
        asked = true;
        if (assumeYes)
            return mrYes;
        if (!::isatty(STDIN_FILENO))
            return mrNo;
        std::fprintf(stderr, "[y/N] ");
        std::fflush(stderr);
        std::string answer;
        if (!std::getline(std::cin, answer))
            return mrNo;
        return answer == "y" || answer == "Y" || answer == "yes" ? mrYes : mrNo;
    }
};

/// The command line after the command word: options with values, flags and the PATHs.
struct Parsed
{
    QHash<QString, QString> values;
    QStringList flags;
    QStringList paths;
};

const QStringList Flags = {"--dry-run", "--yes", "--recursive", "--logical-sort", "--all"};

bool Parse(const QStringList &args, Parsed *out, QString *error)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == u"--") {
            out->paths += args.mid(i + 1);
            return true;
        }
        if (!a.startsWith(QLatin1String("--")) || a.size() == 2) {
            out->paths.append(a);
            continue;
        }
        if (Flags.contains(a)) {
            out->flags.append(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("option %1 needs a value").arg(a);
            return false;
        }
        if (out->values.contains(a)) {
            *error = QStringLiteral("option %1 given twice").arg(a);
            return false;
        }
        out->values.insert(a, args.at(++i));
    }
    return true;
}

/// Reads enumerated and numeric options, remembering the first error.
class Options
{
public:
    explicit Options(Parsed &p) : m_p(p) {}

    bool Has(const char *name) const { return m_p.values.contains(QLatin1String(name)); }
    bool Flag(const char *name) const { return m_p.flags.contains(QLatin1String(name)); }
    QString Text(const char *name, const QString &fallback = {})
    {
        m_used.append(QLatin1String(name));
        return m_p.values.value(QLatin1String(name), fallback);
    }
    /// Required text option.
    QString Need(const char *name)
    {
        if (!Has(name))
            Fail(QStringLiteral("the rule needs %1").arg(QLatin1String(name)));
        return Text(name);
    }
    template<typename E>
    E Choice(const char *name, std::initializer_list<std::pair<const char *, E>> choices, E fallback)
    {
        if (!Has(name)) {
            m_used.append(QLatin1String(name));
            return fallback;
        }
        const QString v = Text(name);
        for (const auto &[word, value] : choices)
            if (v == QLatin1String(word))
                return value;
        Fail(QStringLiteral("%1: unknown value \"%2\"").arg(QLatin1String(name), v));
        return fallback;
    }
    int Number(const char *name, int minimum, int maximum, int fallback)
    {
        if (!Has(name)) {
            m_used.append(QLatin1String(name));
            return fallback;
        }
        bool ok = false;
        const int v = Text(name).toInt(&ok);
        if (!ok || v < minimum || v > maximum)
            Fail(QStringLiteral("%1 must be a number from %2 to %3").arg(QLatin1String(name)).arg(minimum).arg(maximum));
        return v;
    }
    void Fail(const QString &e)
    {
        if (m_error.isEmpty())
            m_error = e;
    }
    /// The error, or one for an option that the command does not know.
    QString Error() const
    {
        if (!m_error.isEmpty())
            return m_error;
        for (auto it = m_p.values.cbegin(); it != m_p.values.cend(); ++it)
            if (!m_used.contains(it.key()))
                return QStringLiteral("option %1 does not belong here").arg(it.key());
        return {};
    }

private:
    Parsed &m_p;
    QStringList m_used;
    QString m_error;
};

TLanguage LanguageOf(Options &o, TLanguage fallback)
{
    return o.Choice<TLanguage>("--language",
                               {{"en", lgEnglish}, {"de", lgGerman}, {"nl", lgDutch}, {"fr", lgFrench}, {"es", lgSpanish}},
                               fallback);
}

/// Settings of the store, then the command line's working folder and protocol name.
void ApplyCommon(Options &o, TRenameSettings &s)
{
    const TSettings stored = TSettings::Read();
    s.WorkingDirectory = IncludeTrailingPathDelimiter(o.Text("--working-dir", stored.workingFolder));
    s.ProtocolFile = o.Text("--protocol", stored.protocolFile);
    s.StartConst = stored.startValue;
    if (const auto df = stored.DateFormat())
        s.DateFormat = *df;
    s.Language = LanguageOf(o, stored.Language());
}

void ApplyRule(Options &o, const QString &rule, TRenameSettings &s)
{
    const auto ext = [&] {
        s.ExtensionCase = o.Choice<TExtensionCase>("--ext", {{"keep", ecDoNotChange}, {"upper", ecUpperCase}, {"lower", ecLowerCase}}, ecDoNotChange);
    };
    const auto insert = [&] {
        s.InsertIndex = o.Choice<TInsertIndex>("--insert", {{"end", iiAtTheEnd}, {"begin", iiAtTheBeginning}}, iiAtTheEnd);
    };
    const auto from = [&] {
        return o.Choice<TPositionFrom>("--from", {{"begin", pfBeginning}, {"end", pfEnd}}, pfBeginning);
    };
    s.Layer = rlGeneral;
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
    } else if (rule == u"replace") {
        s.Option = roReplace;
        s.SymbolSeries = o.Text("--series");
        s.ReplaceThrough = o.Text("--by");
    } else if (rule == u"insert") {
        s.Option = roInsert;
        s.InsertText = o.Text("--text");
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
        if (o.Has("--own-date") || o.Has("--own-time")) {
            s.DateTimeSource = dsOwnValues;
            s.OwnDate = o.Text("--own-date");
            s.OwnTime = o.Text("--own-time");
        }
        s.DateFormat = o.Choice<TDateFormat>("--date-order", {{"dmy", dfDDMMYYYY}, {"mdy", dfMMDDYYYY}}, s.DateFormat);
        s.DateTimePlace = o.Choice<TDateTimePlace>("--place", {{"before", dpBefore}, {"behind", dpBehind}}, dpBefore);
        s.DateTimeArrangement = o.Choice<TDateTimeArrangement>("--arrangement", {{"date", daDate}, {"date+time", daDateTime}, {"time", daTime}, {"time+date", daTimeDate}}, daDate);
        s.StampFormat = o.Choice<TStampFormat>("--format", {{"dmy", sfDDMMYYYY}, {"mdy", sfMMDDYYYY}, {"ymd", sfYYYYMMDD}}, sfDDMMYYYY);
    } else if (rule == u"external") {
        s.Option = roExternal;
        s.DllName = o.Need("--library");
    } else if (rule == u"functions") {
        s.Layer = rlFunctions;
        s.FunctionExpression = o.Need("--expression");
    } else {
        o.Fail(QStringLiteral("unknown rule \"%1\"").arg(rule));
    }
}

/// An absolute, cleaned path as given (links are not resolved: the link itself is renamed).
QString AbsolutePath(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

int RenameCommand(Parsed &parsed)
{
    Options o(parsed);
    FileRenameEngine engine;
    TRenameSettings &s = engine.Settings();
    ApplyCommon(o, s);
    if (!o.Has("--rule"))
        return UsageError(QStringLiteral("rename needs --rule"));
    ApplyRule(o, o.Text("--rule"), s);
    s.Recursive = o.Flag("--recursive");
    s.FileExtFilter = o.Text("--filter", QStringLiteral("*.*"));
    s.LogicalSorting = s.LogicalSortingChecked = o.Flag("--logical-sort");
    s.Target = o.Choice<TRenameTarget>("--target", {{"rename", rtRename}, {"move", rtMove}, {"copy", rtCopy}}, rtRename);
    if (o.Has("--dest"))
        s.Destination = AbsolutePath(o.Text("--dest"));
    if (const QString e = o.Error(); !e.isEmpty())
        return UsageError(e);
    if (parsed.paths.isEmpty())
        return UsageError(QStringLiteral("no PATH given"));

    ItemListExplorer list;
    if (s.Recursive) {
        if (parsed.paths.size() != 1 || !QFileInfo(parsed.paths.first()).isDir())
            return UsageError(QStringLiteral("--recursive needs exactly one folder PATH"));
        list.SetCurrentFolder(AbsolutePath(parsed.paths.first()));
    } else {
        for (const QString &p : parsed.paths) {
            const QFileInfo info(p);
            if (!info.exists() && !info.isSymLink()) {
                std::fprintf(stderr, "varnelle-cli: %s: no such file\n", qPrintable(p));
                continue;
            }
            ExplorerItem item;
            item.path = AbsolutePath(p);
            item.name = item.path.mid(item.path.lastIndexOf(u'/') + 1);
            item.selected = true;
            item.folder = info.isDir();
            list.Append(item);
        }
    }

    CliMessageSink sink;
    sink.assumeYes = o.Flag("--yes");
    sink.failurePrefix = LangStr(RenameStrings::RenameFailed, s.Language);
    engine.SetExplorerList(&list);
    engine.SetMessageSink(&sink);

    if (o.Flag("--dry-run")) {
        if (!engine.Preview())
            return ExitCheck;
        const QStringList &oldNames = engine.OldNames();
        const QStringList &newNames = engine.NewNames();
        for (qsizetype i = 0; i < oldNames.size(); ++i) {
            const QByteArray line = platform::EncodePath(oldNames.at(i)) + '\t' + platform::EncodePath(newNames.at(i)) + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
        return ExitOk;
    }

    bool renamed = false;
    engine.OnRename = [&](bool) { renamed = true; };
    engine.RenameFiles();
    if (!sink.asked)
        return ExitCheck;  // a check ended the command before the question
    if (!renamed || sink.failures > 0)
        return ExitFailed;
    return ExitOk;
}

int UndoCommand(Parsed &parsed)
{
    Options o(parsed);
    FileRenameEngine engine;
    ApplyCommon(o, engine.Settings());
    if (const QString e = o.Error(); !e.isEmpty())
        return UsageError(e);
    if (!parsed.paths.isEmpty())
        return UsageError(QStringLiteral("undo takes no PATH"));
    if (!parsed.flags.isEmpty())
        return UsageError(QStringLiteral("option %1 does not belong here").arg(parsed.flags.first()));
    CliMessageSink sink;
    engine.SetMessageSink(&sink);
    engine.Undo();
    return ExitOk;
}

} // namespace

int Run(const QStringList &args)
{
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h" || args.first() == u"help") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.first() == u"find") return RunFind(args.mid(1));
    if (args.first() == u"duplicates") return RunDuplicates(args.mid(1));
    if (args.first() == u"empty-folders") return RunEmptyFolders(args.mid(1));
    if (args.first() == u"jpeg-test") return RunJpegTest(args.mid(1));
    if (args.first() == u"jpeg-reduce") return RunJpegReduce(args.mid(1));
    Parsed parsed;
    QString error;
    if (!Parse(args.mid(1), &parsed, &error))
        return UsageError(error);
    if (args.first() == u"rename")
        return RenameCommand(parsed);
    if (args.first() == u"undo")
        return UndoCommand(parsed);
    return UsageError(QStringLiteral("unknown command \"%1\"").arg(args.first()));
}

} // namespace varnelle::cli
