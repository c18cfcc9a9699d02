#pragma once
// Sort by artist, the plan: which music file (MP3, FLAC, Ogg, Opus, M4A) goes into which artist folder under the destination.
// Carrying it out (move with record and undo, or copy) belongs to the rename run.

#include "core/rename/ID3Tag.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace varnelle {

class JobControl;

/// Why a file stays where it is.
enum class MP3SortSkip : quint8 {
    None,            ///< the file moves (or is copied) to target
    NotMP3,          ///< not a music file
    NoArtist,        ///< untagged, or the tag's artist is empty
    TagUnreadable,   ///< counts as untagged: never the previous file's artist
    ArtistUnusable,  ///< nothing of the artist is left for a folder name ("", ".", "..")
};

struct MP3SortItem
{
    QString source;
    QString target;       ///< destination/artist/name, made unique; empty when skipped
    QString cleanTarget;  ///< the same with the name cleaner applied, for a failed first try
    MP3SortSkip skip = MP3SortSkip::None;
};

/// One folder name from an artist: separators are dropped, so "../x" and "a/b" stay one real
/// folder under the destination. Empty when nothing usable is left.
QString ArtistFolderName(const QString &artist);

/// The plan for the files in list order. `tags[i]` is the file's tag, nullopt when it could not
/// be read. `destination` is an absolute folder. `exists` answers for the disk before the run.
std::vector<MP3SortItem> PlanMP3Sort(const QString &destination, const QStringList &files,
                                     const std::vector<std::optional<ID3Fields>> &tags,
                                     const std::function<bool(const QString &)> &exists);

/// Reads the tags for a sort plan: nullopt for a file that could not be read (and for the files
/// not reached after a cancel). Progress per file when a control is given.
std::vector<std::optional<ID3Fields>> ReadTagsForSort(const QStringList &files, JobControl *control = nullptr);

} // namespace varnelle
