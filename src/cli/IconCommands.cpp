/*
 * Lists or saves the icons found inside files. ReadAll reads each file with IconReader and numbers
 * its icons from 0 in file order. Files without icons are reported and set status 1. The save
 * action copies the images into a parallel vector, so result i of SaveIcons belongs to found[i]
 * and can be reported with its file and index.
 */
#include "cli/IconCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/icons/IconExtraction.h"
#include "core/icons/IconReader.h"
#include "core/icons/IconsToFile.h"
#include "core/platform/PathNames.h"


namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli icons list [--from-file LIST] FILE...\n"
    "      one line per icon: file, index, width x height, stored depth, depth it is saved with\n"
    "  varnelle-cli icons save [--format ico|bmp] [--dest DIR] [--from-file LIST] FILE...\n"
    "      saves every icon as DIR/<n>.ico (or .bmp), n the first free number from the icon's\n"
    "      index upward; an existing file is never replaced (default DIR: ./Icons)\n"
    "Exit status: 0 done, 1 some files had no icons or some icons could not be saved, 64 usage error.\n";

QString ReadErrorText(IconReadError error)
{
    switch (error) {
    case IconReadError::OpenFailed: return QStringLiteral("cannot be read");
    case IconReadError::NoIcons: return QStringLiteral("no icons");
    case IconReadError::Damaged: return QStringLiteral("damaged icon data");
    }
    return {};
}

QString SaveErrorText(int code)
{
    switch (code) {
    case isNameTooShort: return QStringLiteral("file name too short");
    case isNoBitmaps: return QStringLiteral("a compressed image that cannot be saved here");
    case isNoColourOrMask: return QStringLiteral("no image data");
    // isNoImageData and isPartMissing share one message. Any code not listed prints as "error N".
    case isNoImageData:
    case isPartMissing: return QStringLiteral("the image data could not be built");
    case isCannotCreate: return QStringLiteral("the file cannot be created");
    case isWriteFailed: return QStringLiteral("write failed");
    default: return QStringLiteral("error %1").arg(code);
    }
}

/// The icons of every file in order; prints why a file has none.
std::vector<FoundIcon> ReadAll(const QStringList &files, int *status)
{
    std::vector<FoundIcon> found;
    for (const QString &path : files) {
        const auto icons = IconReader::ReadFile(path);
        if (!icons) {
            PrintFileError(path, ReadErrorText(icons.error()));
            *status = ExitFailed;
            continue;
        }
        int index = 0;
        for (const IconBitmap &icon : *icons)
            found.push_back({path, index++, icon});
    }
    return found;
}

} // namespace

int RunIcons(const QStringList &args)
{
    // With no arguments the usage goes to standard error with the usage status. An explicit --help
    // sends it to standard output with status 0.
    if (args.isEmpty() || args.first() == u"--help") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    const QString action = args.first();
    if (action != u"list" && action != u"save")
        return ArgsError(QStringLiteral("unknown icons action \"%1\"").arg(action), Usage);
    ToolArgs a(args.mid(1), {});
    // --format and --dest are read for both actions so they are consumed as options. The list
    // action does not use them.
    const QString format = a.text("--format", QStringLiteral("ico"));
    const QString dest = a.text("--dest");
    QStringList files;
    if (!a.requireFiles(Usage, &files))
        return ExitUsage;
    // The format is checked after requireFiles, so an unknown format is reported only once the
    // operands are valid.
    if (format != u"ico" && format != u"bmp")
        return ArgsError(QStringLiteral("--format must be ico or bmp"), Usage);
    int status = ExitOk;
    const std::vector<FoundIcon> found = ReadAll(files, &status);
    if (action == u"list") {
        for (const FoundIcon &f : found) {
            // Icons without pixel data show "-" in place of the depth they would be saved with.
            const QString depth = f.image.hasPixels() ? QString::number(ChooseIconDepth(f.image)) : QStringLiteral("-");
            PrintFields({f.file, QString::number(f.index),
                         QStringLiteral("%1x%2").arg(f.image.width).arg(f.image.height),
                         QString::number(f.image.bitCount), depth});
        }
        return status;
    }
    std::vector<IconBitmap> icons;
    for (const FoundIcon &f : found)
        icons.push_back(f.image);
    // Without --dest the target is ./Icons, made absolute from the current folder.
    const QString target = IconTargetFolder(dest.isEmpty() ? platform::AbsolutePath(QStringLiteral("Icons")) : platform::AbsolutePath(dest), {});
    JobControl control;
    const IconSaveReport report =
        SaveIcons(icons, target, format == u"ico" ? IconFormat::Icon : IconFormat::Bitmap, control);
    // report.items runs in the same order as icons and therefore as found, which is what lets
    // index i name the source file and icon.
    for (size_t i = 0; i < report.items.size(); ++i) {
        const auto &r = report.items[i];
        if (r.outcome == ItemOutcome::Failed) {
            PrintFileError(found[i].file, QStringLiteral("icon %1: %2").arg(found[i].index).arg(SaveErrorText(r.reason)));
            status = ExitFailed;
        } else {
            PrintFields({found[i].file, QString::number(found[i].index), r.target});
        }
    }
    // An uncancelled run with fewer results than icons ended at a failed write. For example, 5
    // icons and 3 results print "2 icon(s) not saved" and give status 1.
    if (!report.cancelled && report.items.size() < icons.size()) {
        PrintMessage(QStringLiteral("stopped after a failed write: %1 icon(s) not saved")
                         .arg(icons.size() - report.items.size()));
        status = ExitFailed;
    }
    return status;
}

} // namespace varnelle::cli
