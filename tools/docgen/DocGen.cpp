// Writes the manual pages varnelle.1 and varnelle-cli.1 and the bash completion of varnelle-cli
// from what the built programs print for "--help" (and varnelle-cli for "--commands" and each
// "COMMAND --help"), so the pages and the completion say what the programs say.
//   varnelle-docgen VARNELLE VARNELLE-CLI VERSION OUTDIR
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString &text)
{
    // Prints the message with the program's prefix to stderr and ends the process with status 1.
    // Because it is noreturn, callers need no value after it.
    std::fprintf(stderr, "varnelle-docgen: %s\n", qPrintable(text));
    std::exit(1);
}

QString Output(const QString &program, const QStringList &args)
{
    // Standard input is the null device, so a program that reads it gets end of file at once. A
    // run longer than 60 s, a crash or a nonzero exit ends docgen with the command line and its
    // stderr. Standard output is read as UTF-8.
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        Fail(QStringLiteral("%1 %2 failed: %3").arg(program, args.join(' '),
                                                     QString::fromUtf8(p.readAllStandardError())));
    return QString::fromUtf8(p.readAllStandardOutput());
}

void Write(const QString &path, const QString &text)
{
    // Replaces the file's contents with the UTF-8 text; an open or write error ends docgen.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// ---- roff

QString Roff(const QString &text)
{
    // Escapes one help line for roff, code point by code point. A backslash becomes \e, and a
    // hyphen becomes \- so that it prints as a minus. Anything above ASCII becomes \[uXXXX] with
    // at least four upper-case hex digits, so é (U+00E9) gives \[u00E9].
    QString line;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\\')
            line += QStringLiteral("\\e");
        else if (c == U'-')
            line += QStringLiteral("\\-");
        else if (c > 0x7F)  // troff reads bytes; a character beyond ASCII goes by its code
            line += QStringLiteral("\\[u") + QString::number(uint(c), 16).toUpper().rightJustified(4, '0') + ']';
        else
            line += QChar(char16_t(c));
    }
    // roff reads a line starting with a dot or an apostrophe as a request; the zero-width \& in
    // front turns it into text.
    if (line.startsWith('.') || line.startsWith('\''))
        line.prepend(QStringLiteral("\\&"));
    return line;
}

/// Lines kept as they are (the help texts are laid out for a fixed-width terminal).
QString Verbatim(const QStringList &lines)
{
    // No-fill mode keeps each line and its spacing; an empty line becomes .sp, and every other
    // line passes through Roff.
    QString out = QStringLiteral(".nf\n");
    for (const QString &line : lines)
        out += line.isEmpty() ? QStringLiteral(".sp\n") : Roff(line) + '\n';
    return out + QStringLiteral(".fi\n");
}

QString Header(const QString &name, const QString &version, const QString &summary)
{
    // The .TH line takes the upper-cased name, section 1, an empty date and the version. The NAME
    // line gives the escaped name and the summary, which is not escaped.
    return QStringLiteral(".TH %1 1 \"\" \"Varnelle %2\" \"User Commands\"\n.SH NAME\n%3 \\- %4\n")
        .arg(name.toUpper(), version, Roff(name), summary);
}

/// A help text in parts: the usage lines, the exit-status lines, the examples, the rest.
struct HelpParts
{
    QStringList usage, exitStatus, examples, rest;
};

// Lines go to rest until a heading. A usage: line switches to usage and keeps what follows it on
// the same line. An examples: line switches to examples and is dropped. A line starting with Exit
// status switches to exitStatus and is kept. A blank line returns to rest and is stored there. So
// "usage: varnelle-cli x", "  --y", "", "Text" gives usage [varnelle-cli x, --y] and rest [Text].
HelpParts Split(const QString &text)
{
    HelpParts parts;
    QStringList *into = &parts.rest;
    for (const QString &line : text.split('\n')) {
        if (line.startsWith(QLatin1String("usage:"))) {
            into = &parts.usage;
            const QString first = line.mid(6).trimmed();
            if (!first.isEmpty())
                into->append(first);
            continue;
        }
        if (line.startsWith(QLatin1String("examples:"))) {
            into = &parts.examples;
            continue;
        }
        if (line.startsWith(QLatin1String("Exit status")))
            into = &parts.exitStatus;
        else if (line.isEmpty() && into != &parts.rest) {
            into = &parts.rest;
        }
        if (into == &parts.usage)
            into->append(line.startsWith(QLatin1String("  ")) ? line.mid(2) : line);  // keep the continuation indent
        else
            into->append(line);
    }
    // Only rest can hold blank lines, since a blank line always switches to it; those at either
    // end are dropped.
    while (!parts.rest.isEmpty() && parts.rest.last().isEmpty())
        parts.rest.removeLast();
    while (!parts.rest.isEmpty() && parts.rest.first().isEmpty())
        parts.rest.removeFirst();
    return parts;
}

QString WindowPage(const QString &help, const QString &version)
{
    // All four parts of the window program's help go into their own sections in a fixed order; a
    // part with no lines gives an empty no-fill block.
    const HelpParts p = Split(help);
    QString page = Header(QStringLiteral("varnelle"), version,
                          QStringLiteral("rename, sort and inspect many files at once, with preview and undo"));
    page += QStringLiteral(".SH SYNOPSIS\n") + Verbatim(p.usage);
    page += QStringLiteral(".SH DESCRIPTION\n") + Verbatim(p.rest);
    page += QStringLiteral(".SH EXIT STATUS\n") + Verbatim(p.exitStatus);
    page += QStringLiteral(".SH EXAMPLES\n") + Verbatim(p.examples);
    page += QStringLiteral(".SH SEE ALSO\n\\fBvarnelle\\-cli\\fR(1)\n");
    return page;
}

QString CliPage(const QString &mainHelp, const QStringList &commands, const QMap<QString, QString> &helps,
                const QString &version)
{
    // The synopsis and the rename section come from the main help. Each command's help follows
    // under COMMANDS, and every exit-status part is gathered into one section at the end.
    const HelpParts main = Split(mainHelp);
    QString page = Header(QStringLiteral("varnelle-cli"), version,
                          QStringLiteral("the Varnelle tools from the command line"));
    page += QStringLiteral(".SH SYNOPSIS\n") + Verbatim(main.usage);
    page += QStringLiteral(".SH DESCRIPTION\n"
                           "\\fBvarnelle\\-cli\\fR runs the tools of \\fBvarnelle\\fR(1) from scripts: "
                           "renaming by rules with a dry run and undo, sorting, tags, attributes and "
                           "time stamps, duplicates, JPEG tests, file information and statistics. "
                           "Every command prints its help with \\fB\\-\\-help\\fR; this page holds all "
                           "of them.\n");
    page += QStringLiteral(".SS rename and undo\n") + Verbatim(main.rest);
    page += QStringLiteral(".SH COMMANDS\n");
    // Commands that share one help text get one section.
    QStringList done;
    QStringList exitLines = main.exitStatus;
    // A command whose help equals the main help is already on the page and is skipped. Commands
    // sharing one text form a group, made at its first member in list order: if a and b share a
    // text, one section headed "a, b" is written and b is then in done.
    for (const QString &command : commands) {
        if (done.contains(command) || helps[command] == mainHelp)
            continue;
        QStringList same;
        for (const QString &other : commands)
            if (helps[other] == helps[command])
                same << other;
        done += same;
        const HelpParts p = Split(helps[command]);
        page += QStringLiteral(".SS ") + Roff(same.join(QLatin1String(", "))) + '\n';
        // The section puts back the usage: heading that Split removed, and a blank line, which
        // becomes .sp, separates the usage from the rest.
        QStringList lines = QStringList{QStringLiteral("usage:")} + p.usage;
        if (!p.rest.isEmpty())
            lines += QStringList{QString()} + p.rest;
        page += Verbatim(lines);
        if (!p.exitStatus.isEmpty()) {
            page += QStringLiteral(".PP\n") + Verbatim(p.exitStatus);
            // Each group's exit lines join the main ones after a blank line and a heading with the
            // group's names.
            exitLines += QStringList{QString(), same.join(QLatin1String(", ")) + QLatin1Char(':')} + p.exitStatus;
        }
    }
    page += QStringLiteral(".SH EXIT STATUS\n") + Verbatim(exitLines);
    page += QStringLiteral(".SH EXAMPLES\n") + Verbatim(main.examples);
    // The FILES section is fixed text, not taken from any help.
    page += QStringLiteral(".SH FILES\n.TP\n~/.config/Helmwick/Varnelle.conf\nthe settings, shared with "
                           "the window\n.TP\n~/.local/share/Varnelle/\nthe undo record (Protokoll.txt)\n");
    page += QStringLiteral(".SH SEE ALSO\n\\fBvarnelle\\fR(1)\n");
    return page;
}

// ---- bash completion

const QRegularExpression OptionPattern(QStringLiteral("(?<![\\w-])(--[a-z0-9][a-z0-9-]*|-0)\\b"));

QSet<QString> OptionsIn(const QStringList &lines)
{
    // Collects every long option and -0 in the lines. A long option is a double dash and a name of
    // lower-case letters, digits and dashes, not preceded by a word character or a dash. So
    // --rule=x yields --rule, and a--b yields nothing.
    QSet<QString> options;
    for (const QString &line : lines)
        for (auto it = OptionPattern.globalMatch(line); it.hasNext();)
            options << it.next().captured(1);
    return options;
}

QString Words(QSet<QString> set)
{
    // The sorted, space-joined list keeps the script from depending on the set's unordered
    // iteration.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list.join(' ');
}

/// What the completion knows of one command.
struct CommandWords
{
    // Every option offered after the command; --help is always among them.
    QSet<QString> options;
    QSet<QString> actions;               ///< second words ("id3 show")
    QSet<QString> rules;                 ///< values of --rule
    QMap<QString, QSet<QString>> values; ///< listed values of an option ("--case upper|lower")
};

CommandWords WordsOf(const QString &command, const QString &help, bool shared)
{
    // When shared is true, other commands have the same help text, and only this command's usage
    // lines and the lines outside every usage are used.
    CommandWords w;
    const QStringList lines = help.split('\n');
    const QString lead = QStringLiteral("varnelle-cli ") + command;
    // The lines of the command's own usage: from a line that starts with it to the next usage
    // line, a blank one or one that is not indented. A text that several commands share gives each only its own lines, the
    // common ones, and (for a command with rules) the rule table.
    QStringList own, outside;
    bool inOwn = false, inAny = false;
    // A line whose text, after an optional usage:, starts with varnelle-cli opens a usage. It is
    // this command's usage only when the next word is exactly the command, so for command id, the
    // line varnelle-cli id3 belongs to another command. Lines of other usages go to neither list.
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        const QString body = t.startsWith(QLatin1String("usage:")) ? t.mid(6).trimmed() : t;
        if (body.startsWith(QLatin1String("varnelle-cli "))) {
            inAny = true;
            inOwn = body == lead || body.startsWith(lead + ' ');
        } else if (t.isEmpty() || !line.startsWith(' ')) {
            inAny = inOwn = false;  // a usage goes on only on indented lines
        }
        if (inOwn)
            own << line;
        else if (!inAny)
            outside << line;
        // The lower-case word after the command, or several joined by |, gives the actions:
        // "varnelle-cli id3 show|edit FILE" gives show and edit, while an upper-case placeholder
        // gives none.
        if (inOwn && body.startsWith(lead + ' ')) {
            static const QRegularExpression action(QStringLiteral("^([a-z][a-z0-9-]*(?:\\|[a-z][a-z0-9-]*)*)(?:\\s|$)"));
            const auto m = action.match(body.mid(lead.size() + 1));
            if (m.hasMatch())
                for (const QString &a : m.captured(1).split('|'))
                    w.actions << a;
        }
    }
    // Rules are looked for only when this command's own usage lines mention --rule.
    const bool rules = own.join('\n').contains(QLatin1String("--rule"));
    // Unshared help is scanned whole. Shared help is scanned only in the command's own lines and
    // in lines outside all usages that start with common:, or in every outside line when there are
    // rules.
    QStringList scanned = shared ? own : lines;
    if (shared) {
        for (const QString &line : outside)
            if (rules || line.startsWith(QLatin1String("common:")))
                scanned << line;
    }
    w.options = OptionsIn(scanned);
    w.options << QStringLiteral("--help");
    if (rules) {
        // A rule line is a name after exactly two spaces, followed by two or more spaces: "  upper
        // make upper case" gives upper. A deeper indent fails because its third character is a
        // space. In shared text only lines outside the usages count.
        static const QRegularExpression rule(QStringLiteral("^  ([a-z][a-z0-9-]*) {2,}"));
        for (const QString &line : shared ? outside : lines) {
            const auto m = rule.match(line);
            if (m.hasMatch())
                w.rules << m.captured(1);
        }
    }
    // An option followed by a space or =, then at least two values separated by |, forms a value
    // list: --case upper|lower gives upper and lower for --case. A single value without | is not
    // taken.
    static const QRegularExpression listed(
        QStringLiteral("(--[a-z0-9-]+)[ =]([a-z0-9.+]+(?:-[a-z0-9.+]+)*(?:\\|[a-z0-9.+]+(?:-[a-z0-9.+]+)*)+)"));
    for (auto it = listed.globalMatch(scanned.join('\n')); it.hasNext();) {
        const auto m = it.next();
        for (const QString &v : m.captured(2).split('|'))
            w.values[m.captured(1)] << v;
    }
    w.actions.remove(QStringLiteral("DIR"));
    return w;
}

QString Completion(const QStringList &commands, const QMap<QString, QString> &helps)
{
    // The first word offers the commands, --help and --commands. The second word offers the
    // command's actions unless it starts with a dash. After that come a value list chosen by the
    // previous word, options when the word starts with a dash, and file names otherwise, split on
    // newlines so that names with spaces stay whole.
    QString s = QStringLiteral(
        "# bash completion for varnelle-cli, made from its --help texts when it was built\n"
        "_varnelle_cli()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    local command=${COMP_WORDS[1]} words=\n"
        "    COMPREPLY=()\n"
        "    if ((COMP_CWORD == 1)); then\n"
        "        COMPREPLY=($(compgen -W '%1 --help --commands' -- \"$cur\"))\n"
        "        return\n"
        "    fi\n")
                    .arg(commands.join(' '));
    QString actions, values, options;
    for (const QString &command : commands) {
        // The count includes the command itself, so more than one means another command has the
        // same help.
        int sharing = 0;
        for (const QString &other : commands)
            sharing += helps[other] == helps[command] ? 1 : 0;
        const CommandWords w = WordsOf(command, helps[command], sharing > 1);
        if (!w.actions.isEmpty())
            actions += QStringLiteral("        %1) words='%2' ;;\n").arg(command, Words(w.actions));
        QString cases;
        if (!w.rules.isEmpty())
            cases += QStringLiteral("            --rule) words='%1' ;;\n").arg(Words(w.rules));
        // Listed --rule values are left out when the rule table gave rules, so the command's case
        // keeps one --rule branch.
        for (auto it = w.values.cbegin(); it != w.values.cend(); ++it)
            if (!(it.key() == u"--rule" && !w.rules.isEmpty()))
                cases += QStringLiteral("            %1) words='%2' ;;\n").arg(it.key(), Words(it.value()));
        if (!cases.isEmpty())
            values += QStringLiteral("        %1)\n            case $prev in\n%2            esac ;;\n").arg(command, cases);
        options += QStringLiteral("        %1) words='%2' ;;\n").arg(command, Words(w.options));
    }
    // words is emptied after the action step, so actions found at the second word are not offered
    // as values or options.
    s += QStringLiteral("    if ((COMP_CWORD == 2)); then\n        case $command in\n") + actions +
         QStringLiteral("        esac\n"
                        "        if [[ -n $words && $cur != -* ]]; then\n"
                        "            COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
                        "            return\n"
                        "        fi\n"
                        "    fi\n"
                        "    words=\n"
                        "    case $command in\n") +
         values +
         QStringLiteral("    esac\n"
                        "    if [[ -n $words ]]; then\n"
                        "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
                        "        return\n"
                        "    fi\n"
                        "    if [[ $cur == -* ]]; then\n"
                        "        case $command in\n") +
         options +
         QStringLiteral("        esac\n"
                        "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
                        "        return\n"
                        "    fi\n"
                        "    local IFS=$'\\n'\n"
                        "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                        "}\n"
                        "complete -o filenames -o bashdefault -F _varnelle_cli varnelle-cli\n");
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly four arguments must follow the program name: the window program, the command-line
    // program, the version text and the output folder.
    if (args.size() != 5)
        Fail(QStringLiteral("usage: varnelle-docgen VARNELLE VARNELLE-CLI VERSION OUTDIR"));
    const QString window = args[1], cli = args[2], version = args[3];
    const QDir out(args[4]);
    QDir().mkpath(out.path());

    const QString cliHelp = Output(cli, {QStringLiteral("--help")});
    // --commands prints one command per line; blank lines are dropped, and an empty list ends
    // docgen.
    const QStringList commands = Output(cli, {QStringLiteral("--commands")}).split('\n', Qt::SkipEmptyParts);
    if (commands.isEmpty())
        Fail(QStringLiteral("varnelle-cli lists no commands"));
    QMap<QString, QString> helps;
    // Each command's help is fetched once here and used by both the page and the completion.
    for (const QString &command : commands)
        helps[command] = Output(cli, {command, QStringLiteral("--help")});

    // The window program is run only for its --help.
    Write(out.filePath(QStringLiteral("varnelle.1")), WindowPage(Output(window, {QStringLiteral("--help")}), version));
    Write(out.filePath(QStringLiteral("varnelle-cli.1")), CliPage(cliHelp, commands, helps, version));
    // The completion file is named after the command it completes.
    Write(out.filePath(QStringLiteral("varnelle-cli")), Completion(commands, helps));
    return 0;
}
