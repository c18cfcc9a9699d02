/*
 * Turns the icon tool's request into a list of files, reads their icons into one report, and saves
 * chosen icons under numbered names. CollectIconFiles feeds SearchIcons, and the images it finds
 * can go to SaveIcons. Both long steps take a JobControl for cancel and progress, and each can
 * stop early, at the icon limit or at a failed write.
 */
#include "core/icons/IconExtraction.h"

#include "core/common/FolderWalk.h"
#include "core/icons/IconReader.h"
#include "core/icons/IconsToFile.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"

#include <QSet>

namespace varnelle {

QStringList IconMasks(const QString &fileExtFilter)
{
    QStringList masks;
    // Example: "*.ico | *.exe||*.ico" gives *.ico and *.exe, because pieces are trimmed and empty
    // ones and repeats are dropped.
    for (const QString &piece : fileExtFilter.split(u'|')) {
        const QString mask = piece.trimmed();
        if (!mask.isEmpty() && !masks.contains(mask))
            masks.append(mask);
    }
    if (masks.isEmpty())
        masks.append(QStringLiteral("*"));
    return masks;
}

Expected<QStringList, IconSearchCheck> CollectIconFiles(const IconSearchParams &params, JobControl *control)
{
    QStringList files;
    if (!params.recursive) {
        // A selected folder counts only when its name ends in .zip, in any case; all other folders
        // are passed over.
        for (const ExplorerItem &item : params.selection)
            if (item.selected && (!item.folder || item.name.toLower().endsWith(QLatin1String(".zip"))))
                files.append(item.path);
        if (files.isEmpty())
            return unexpected(IconSearchCheck::NoFileMarked);
        return files;
    }
    // A file matching two masks is still read once.
    QSet<QString> seen;
    for (const QString &mask : IconMasks(params.fileExtFilter)) {
        FolderWalk::Options options;
        options.mask = mask;
        options.attributeHiddenFolders = false;
        FolderWalk walk(options);
        const bool done = walk.run(params.folder, control, [&](const QString &path, bool) {
            if (!seen.contains(path)) {
                seen.insert(path);
                files.append(path);
            }
        });
        // A walk that returns false ends the search; files found by earlier masks are kept.
        if (!done)
            break;
    }
    if (files.isEmpty())
        return unexpected(IconSearchCheck::NoFileFound);
    return files;
}

IconSearchReport SearchIcons(const QStringList &files, JobControl &control)
{
    IconSearchReport report;
    control.setTotal(files.size());
    for (const QString &file : files) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        const auto icons = IconReader::ReadFile(file);
        ++report.filesRead;
        if (!icons) {
            ++report.filesWithoutIcons;
        } else {
            int index = 0;
            for (const IconBitmap &image : *icons) {
                // The limit counts icons over all files; the file that reaches it is still counted
                // as read and advanced, and then the loop ends.
                if (int(report.icons.size()) >= IconReader::MaxIcons) {
                    report.limitReached = true;
                    break;
                }
                report.icons.push_back({file, index++, image});
            }
        }
        control.advance();
        if (report.limitReached)
            break;
    }
    return report;
}

QString IconTargetFolder(const QString &destination, const QString &workingDirectory)
{
    QString folder = destination.trimmed();
    // Example: an empty destination with working folder /home/w gives /home/w/Icons/.
    if (folder.isEmpty()) {
        folder = workingDirectory;
        if (!folder.endsWith(u'/'))
            folder += u'/';
        folder += QStringLiteral("Icons");
    }
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

IconSaveReport SaveIcons(const std::vector<IconBitmap> &icons, const QString &targetFolder, IconFormat format,
                         JobControl &control)
{
    IconSaveReport report;
    platform::ForceDirectories(targetFolder);
    // Only the Icon format gives .ico; any other format gets .bmp, matching the two save calls
    // below.
    const QString extension = format == IconFormat::Icon ? QStringLiteral(".ico") : QStringLiteral(".bmp");
    control.setTotal(qint64(icons.size()));
    for (size_t i = 0; i < icons.size(); ++i) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        ItemResult<int> r;
        // A name taken between the look and the write moves on to the next number.
        qint64 written = isCannotCreate;
        // Each attempt asks again for the first free number from i, since another writer may have
        // taken the last one; the 100 attempts bound the loop.
        for (int attempt = 0; attempt < 100 && written == isCannotCreate; ++attempt) {
            r.target = FirstFreeNumberedName(targetFolder, int(i), extension);
            written = format == IconFormat::Icon ? SaveIconToFile(r.target, icons[i])
                                                 : SaveIconAsBitmap(r.target, icons[i]);
            if (written == isCannotCreate && platform::StatPath(r.target, false).kind == platform::EntryKind::None)
                break;  // not a race: the folder cannot take the file
        }
        // Negative results are failure codes kept as the item's reason; a success leaves the
        // item's default outcome.
        if (written < 0) {
            r.outcome = ItemOutcome::Failed;
            r.reason = int(written);
        }
        report.items.push_back(std::move(r));
        control.advance();
        if (written == isWriteFailed)
            break;  // a full disk fails every icon after it too: stop at the first
    }
    return report;
}

} // namespace varnelle
