/*
 * Builds new music file names from tag fields. ReadTagsForNaming reads one ID3Fields per path,
 * leaving defaults for files it skips. MP3NewNames walks the paths, tags and prefixes by index and
 * asks MP3FileName for each name. A counter k is shared across the whole list to number files that
 * have no title. Paths without a usable name keep their old full path.
 */
#include "core/rename/MP3Naming.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"
#include "core/common/Job.h"
#include "core/rename/MusicTag.h"

namespace varnelle {

namespace {

const QString Unknown = QStringLiteral("Unbekannt");
const QString Dash = QStringLiteral(" - ");

} // namespace

QString MP3FileName(const ID3Fields &tag, TMP3NameForm form, int &k)
{
    const QString &a = tag.Artist;
    const QString &t = tag.Title;
    // A tag with neither artist nor title gives no name. This includes the default fields of a
    // file that was not read.
    if (a.isEmpty() && t.isEmpty())
        return {};
    const bool trackForm = form == nfTrackArtistTitle || form == nfTrackTitleArtist;
    // A 1.0 tag has no track, so the track forms give no name for it.
    if (trackForm && tag.Version10)
        return {};
    QString artist = a, title = t;
    if (a.isEmpty()) {
        // An empty artist becomes "Unbekannt". An empty title takes the next value of k. Example:
        // with k at 0, artist "A" and no title, nfArtistTitle gives "A - 1.mp3" and leaves k at 1.
        artist = Unknown;
    } else if (t.isEmpty()) {
        ++k;
        title = QString::number(k);
    }
    QString name;
    switch (form) {
    case nfArtistTitle: name = artist + Dash + title; break;
    case nfTitleArtist: name = title + Dash + artist; break;
    case nfTrackArtistTitle: name = tag.Track + Dash + artist + Dash + title; break;
    case nfTrackTitleArtist: name = tag.Track + Dash + title + Dash + artist; break;
    }
    return name + QStringLiteral(".mp3");
}

namespace {

/// MP3 files are named "*.mp3" whatever they were; other music files keep their own extension.
QString WithOwnExtension(const QString &name, const QString &oldPath)
{
    if (IsMP3Name(oldPath))
        return name;
    const QString oldName = oldPath.mid(oldPath.lastIndexOf(u'/') + 1);
    // chopped(4) drops ".mp3", and the old name's extension takes its place. Example: "A - B.mp3"
    // for "song.flac" becomes "A - B.flac".
    return name.chopped(4) + oldName.mid(oldName.lastIndexOf(u'.'));
}

} // namespace

QString CleanNameComponent(const QString &name)
{
    QString n = name;
    // Removing '/' keeps a tag value from turning the name into a path below the prefix.
    n.remove(u'/');
    return RemoveInvalidChars(n);
}

QStringList MP3NewNames(const QStringList &oldPaths, const QStringList &prefixes,
                        const std::vector<ID3Fields> &tags, TMP3NameForm form)
{
    // result starts as a copy of the old paths, so skipped entries keep their old path.
    QStringList result = oldPaths;
    int k = 0;
    // The loop stops at the shortest of the three lists.
    for (qsizetype i = 0; i < oldPaths.size() && i < prefixes.size() && size_t(i) < tags.size(); ++i) {
        if (!IsMusicName(oldPaths.at(i)))
            continue;
        const QString name = MP3FileName(tags[size_t(i)], form, k);
        if (!name.isEmpty())
            result[i] = prefixes.at(i) + CleanNameComponent(WithOwnExtension(name, oldPaths.at(i)));
    }
    return result;
}

std::vector<ID3Fields> ReadTagsForNaming(const QStringList &paths, JobControl *control)
{
    // One entry per path, so the indexes match. Entries for skipped, unread or failed files stay
    // default.
    std::vector<ID3Fields> tags(size_t(paths.size()));
    if (control)
        control->setTotal(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (control) {
            // After a cancel, the rest of the list keeps default fields.
            if (control->cancelled())
                break;
            // Progress advances once for each path, music or not, matching the total set above.
            control->advance();
        }
        if (!IsMusicName(paths.at(i)))
            continue;
        const Expected<ID3Read, ID3Outcome> read = ReadMusicTag(paths.at(i));
        if (read)
            tags[size_t(i)] = read->fields;
    }
    return tags;
}

} // namespace varnelle
