#pragma once
// Music tags beyond ID3 version 1, read and written through TagLib: ID3v2.3/2.4 in MP3 files and
// the own tags of FLAC, Ogg Vorbis, Opus and MP4 (".m4a") files. An MP3 file's version 1 block
// stays first: it is read where it exists, and every write goes to it as TID3Tag writes it; an
// ID3v2 tag that is already there gets the same fields, so players that read it first show the
// change. Nothing here adds an ID3v2 tag. Text is Unicode; control characters are dropped on
// reading, so a tag never puts a line break or a NUL into a name.
//
// Every call is synchronous, costs one open (a write that touches ID3v2 reads the whole file and
// replaces it through platform::RewriteFile) and is safe on any thread. No exception escapes.

#include "core/rename/ID3Tag.h"

#include <QByteArrayView>
#include <QString>

namespace varnelle {

/// The music file kinds, by name.
enum class MusicFormat : quint8 { None, MP3, Flac, OggVorbis, Opus, MP4 };

/// The format a name stands for ("*.mp3", "*.mp+", "*.flac", "*.ogg", "*.opus", "*.m4a").
MusicFormat MusicFormatOfName(const QString &name);

/// Reads the tag the tools show for the file: an MP3 file's version 1 block where it has one,
/// else its ID3v2 tag; other music files their own tag; any other file its version 1 block (as
/// TID3Tag::ReadFile). A file that is not the format its name says reads as untagged.
Expected<ID3Read, ID3Outcome> ReadMusicTag(const QString &path);

/// The tag of a file's content held in memory, for a given format (the fuzz target's entry).
ID3Read ReadMusicTagData(QByteArrayView data, MusicFormat format);

/// Writes the fields: the version 1 block as TID3Tag::WriteFile, and the same fields into an
/// ID3v2 tag the file already has. A field the version 1 block cannot hold still goes into ID3v2
/// and the outcome is its *NotInV1 status. MP3 files of 128 bytes or more only.
ID3Outcome WriteMusicTag(const QString &path, const ID3Fields &fields);

/// Cuts the version 1 block off and empties the same fields of an ID3v2 tag (its other frames,
/// pictures included, stay). NoTag when the file has neither.
ID3Outcome RemoveMusicTag(const QString &path);

} // namespace varnelle
