/*
 * Builds the sort-by-artist plan. ReadTagsForSort reads one optional tag per file. PlanMP3Sort
 * then gives each file either a skip reason or a target folder under the destination. The moving
 * files are gathered into parallel source and target lists and passed together to PlanUniqueNames,
 * so names that clash with each other or with the disk become distinct. Each result is then
 * written back to its plan entry through the remembered index.
 */
#include "core/rename/MP3SortPlan.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"
#include "core/common/Job.h"
#include "core/rename/MusicTag.h"
#include "core/rename/UniqueNamePlan.h"

namespace varnelle {

// Both separators are dropped, so "AC/DC" gives "ACDC" and "../x" gives "..x". A bare "." or ".."
// would name the destination itself or its parent, so it gives empty, as does an artist made only
// of separators.
QString ArtistFolderName(const QString &artist)
{
    QString name = artist;
    name.remove(u'/');
    name.remove(u'\\');
    if (name == u"." || name == u"..")
        return {};
    return name;
}

std::vector<MP3SortItem> PlanMP3Sort(const QString &destination, const QStringList &files,
                                     const std::vector<std::optional<ID3Fields>> &tags,
                                     const std::function<bool(const QString &)> &exists)
{
    const QString dest = IncludeTrailingPathDelimiter(destination);
    std::vector<MP3SortItem> plan(size_t(files.size()));
    QStringList sources, targets;
    std::vector<size_t> moving;
    for (qsizetype i = 0; i < files.size(); ++i) {
        MP3SortItem &item = plan[size_t(i)];
        item.source = files.at(i);
        // A tags list shorter than files is accepted: files past its end count as unreadable.
        const std::optional<ID3Fields> tag = size_t(i) < tags.size() ? tags[size_t(i)] : std::nullopt;
        // The checks run in this order, so a file that is not a music file reports NotMP3 whatever
        // its tag says.
        if (!IsMusicName(item.source)) {
            item.skip = MP3SortSkip::NotMP3;
        } else if (!tag) {
            item.skip = MP3SortSkip::TagUnreadable;
        } else if (tag->Artist.isEmpty()) {
            item.skip = MP3SortSkip::NoArtist;
        } else if (const QString folder = ArtistFolderName(tag->Artist); folder.isEmpty()) {
            item.skip = MP3SortSkip::ArtistUnusable;
        } else {
            sources.append(item.source);
            targets.append(dest + folder + u'/' + ExtractFileName(item.source));
            moving.push_back(size_t(i));
        }
    }
    // unique is aligned with sources and targets, so entry m belongs to plan[moving[m]].
    const QStringList unique = PlanUniqueNames(sources, targets, exists);
    for (size_t m = 0; m < moving.size(); ++m) {
        MP3SortItem &item = plan[moving[m]];
        item.target = unique.at(qsizetype(m));
        // Clean the part below the destination only: the destination is the user's own folder.
        const QString below = item.target.mid(dest.size());
        // When the cleaner's removals leave the relative part starting with "./", "../" or "/",
        // the uncleaned part is kept, so cleanTarget never points outside its artist folder.
        QString cleaned = RemoveInvalidChars(below);
        if (cleaned.startsWith(QLatin1String("./")) || cleaned.startsWith(QLatin1String("../")) ||
            cleaned.startsWith(u'/'))
            cleaned = below;
        item.cleanTarget = dest + cleaned;
    }
    return plan;
}

std::vector<std::optional<ID3Fields>> ReadTagsForSort(const QStringList &files, JobControl *control)
{
    std::vector<std::optional<ID3Fields>> tags(size_t(files.size()));
    // The total is the full list. After a cancel, the files not reached keep nullopt, the same as
    // unreadable ones.
    if (control)
        control->setTotal(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (control) {
            if (control->cancelled())
                break;
            // The file is counted before its read, so progress reaches the total even when the
            // last read fails.
            control->advance();
        }
        const Expected<ID3Read, ID3Outcome> read = ReadMusicTag(files.at(i));
        if (read)
            tags[size_t(i)] = read->fields;
    }
    return tags;
}

} // namespace varnelle
