/*
 * Implements "ttf show". Each file goes through TTTFInfo::ReadFile and gets one line with four
 * name fields. A file that cannot be read gets an error on standard error and makes the exit
 * status ExitFailed, and the loop moves on to the next file.
 */
#include "cli/TtfCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/common/TTFInfo.h"

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli ttf show [--from-file LIST] FILE...\n"
    "      one line per font file (*.ttf, *.otf, *.ttc): copyright, family name, style name and\n"
    "      full name, separated by tabs; empty fields for a file without a name table\n"
    "Exit status: 0 done, 1 some files could not be read, 64 usage error.\n";

// Ok and NoNameTable give empty text, because neither one is reported as an error.
QString StatusText(const TTFOutcome &o)
{
    switch (o.status) {
    case TTFStatus::NotFont: return QStringLiteral("not a font file (*.ttf, *.otf, *.ttc)");
    case TTFStatus::OpenFailed:
    case TTFStatus::ReadFailed: return qt_error_string(o.osError);
    case TTFStatus::Ok:
    case TTFStatus::NoNameTable: break;
    }
    return {};
}

} // namespace

int RunTtf(const QStringList &args)
{
    // With no arguments the usage goes to standard error with ExitUsage; --help prints it on
    // standard output with ExitOk.
    if (args.isEmpty() || args.first() == u"--help") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.first() != u"show")
        return ArgsError(QStringLiteral("unknown ttf action \"%1\"").arg(args.first()), Usage);
    ToolArgs a(args.mid(1), {});
    QStringList files;
    if (!a.requireFiles(Usage, &files))
        return ExitUsage;
    int status = ExitOk;
    for (const QString &path : files) {
        const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadFile(path);
        // A file without a name table is not treated as a failure. It gets a line of four empty
        // fields, so the output keeps one line per readable file.
        if (!names && names.error().status != TTFStatus::NoNameTable) {
            PrintFileError(path, StatusText(names.error()));
            status = ExitFailed;
            continue;
        }
        const TTFNames n = names ? *names : TTFNames();
        PrintFields({n.Copyright, n.FamilyName, n.StyleName, n.FullName});
    }
    return status;
}

} // namespace varnelle::cli
