#pragma once
// The MP3 layer of the rename tool: new names from ID3 tags. Pure functions over lists, plus the
// one read step that gathers the tags.

#include "core/rename/ID3Tag.h"
#include "core/rename/RenameSettings.h"

#include <QStringList>
#include <vector>

namespace varnelle {

class JobControl;

/// The new file name for one tag, or empty when the form gives nothing (no artist and no title,
/// or a track form on a version 1.0 tag). `k` counts the files named by artist only; it is
/// advanced before use. The name is not cleaned yet.
QString MP3FileName(const ID3Fields &tag, TMP3NameForm form, int &k);

/// New paths for the list, index-aligned with oldPaths: prefixes[i] + the cleaned name, or the
/// old path where the form gives nothing. The name loses the name cleaner's characters and every
/// "/", so it never leaves its folder. MP3 files get ".mp3", the other music files (FLAC, Ogg,
/// Opus, M4A) keep their own extension; files that are not music files keep their names.
QStringList MP3NewNames(const QStringList &oldPaths, const QStringList &prefixes,
                        const std::vector<ID3Fields> &tags, TMP3NameForm form);

/// The tags of the files, index-aligned (ReadMusicTag). A file that is not a music file or whose tag cannot be
/// read counts as untagged, never as the previous file's tag. One read per file; run it in a job
/// for long lists (progress per file; a cancel leaves the rest untagged).
std::vector<ID3Fields> ReadTagsForNaming(const QStringList &paths, JobControl *control = nullptr);

/// A name from outside input made safe for one path component: the name cleaner's characters
/// and "/" removed.
QString CleanNameComponent(const QString &name);

} // namespace varnelle
