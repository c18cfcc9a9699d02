/*
 * Reads, builds, writes and cuts off the 128-byte version 1 block at the end of a file. ParseBlock
 * and BuildBlock convert between the block's fixed offsets and ID3Fields, with field text in
 * Windows-1252. ReadFile reads the last 128 bytes of any file. WriteFile and RemoveTag first go
 * through OpenForChange, which checks the name and size and looks for "TAG" in the file as it is
 * now. WriteFile builds the whole block before opening the file, so a field that cannot be encoded
 * leaves the file untouched.
 */
#include "core/rename/ID3Tag.h"

#include "core/common/FileTypes.h"
#include "core/common/Windows1252.h"
#include "core/platform/BlockFile.h"
#include "core/rename/ID3Genres.h"

namespace varnelle {

namespace {

// Byte offsets within the block. Title, artist, album and comment are 30 bytes each, and the year
// is 4.
constexpr int TitleAt = 3, ArtistAt = 33, AlbumAt = 63, YearAt = 93, CommentAt = 97;
// In version 1.1, byte 125 holds zero and byte 126 the track, taking the last two comment bytes.
// The genre index is at 127.
constexpr int ZeroAt = 125, TrackAt = 126, GenreAt = 127;

bool IsTagStart(QByteArrayView block)
{
    return block.size() >= 3 && block[0] == 'T' && block[1] == 'A' && block[2] == 'G';
}

/// Up to the first zero byte, without trailing spaces and control characters.
QString FieldText(QByteArrayView block, int at, int length)
{
    // Example: the bytes "Abc  \0xy" end at the zero, and the trailing spaces are then dropped,
    // giving "Abc".
    QByteArrayView bytes = block.sliced(at, length);
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    while (!bytes.isEmpty() && quint8(bytes.back()) <= 0x20)
        bytes.chop(1);
    return DecodeWindows1252(bytes);
}

/// Writes the first `kept` characters padded with spaces; false when the code page cannot hold one
/// of them (what is cut off is never written, so it is not checked).
bool PutField(QByteArray &block, int at, int length, const QString &text, int kept)
{
    QByteArray bytes;
    // Only the kept characters are encoded. Windows-1252 uses one byte per character, so they fit
    // in length bytes, and the rest is padded with spaces.
    if (!EncodeWindows1252(QStringView(text).left(kept), &bytes))
        return false;
    for (int i = 0; i < length; ++i)
        block[at + i] = i < bytes.size() ? bytes[i] : ' ';
    return true;
}

ID3Outcome Failure(ID3Status status, int osError = 0)
{
    return {status, osError};
}

// Opens an MP3 for a change of its tag and tells whether its last 128 bytes hold one. Where the
// block goes is decided now, from the file as it is, not from an older read.
ID3Outcome OpenForChange(const QString &path, platform::BlockFile &file, bool *hasTag)
{
    if (!IsMP3Name(path))
        return Failure(ID3Status::NotMP3);
    if (!file.open(path, platform::BlockFile::ReadWrite))
        return Failure(ID3Status::OpenFailed, file.osError());
    // A file shorter than one block can hold no tag and is left alone.
    if (file.size() < TID3Tag::BlockSize)
        return Failure(ID3Status::TooShort);
    QByteArray head;
    // Only the three marker bytes are read here. The caller reads the full block when it needs it.
    if (!file.readAt(file.size() - TID3Tag::BlockSize, 3, &head))
        return Failure(ID3Status::ReadFailed, file.osError());
    *hasTag = IsTagStart(head);
    return {};
}

} // namespace

const char *TagKindName(TagKind kind)
{
    switch (kind) {
    // None falls through to the "none" after the switch.
    case TagKind::None: break;
    case TagKind::V10: return "1.0";
    case TagKind::V11: return "1.1";
    case TagKind::V23: return "2.3";
    case TagKind::V24: return "2.4";
    case TagKind::Flac: return "flac";
    case TagKind::Vorbis: return "vorbis";
    case TagKind::MP4: return "mp4";
    }
    return "none";
}

std::optional<ID3Fields> TID3Tag::ParseBlock(QByteArrayView block)
{
    if (block.size() != BlockSize || !IsTagStart(block))
        return std::nullopt;
    ID3Fields f;
    f.Title = FieldText(block, TitleAt, 30);
    f.Artist = FieldText(block, ArtistAt, 30);
    f.Album = FieldText(block, AlbumAt, 30);
    f.Year = FieldText(block, YearAt, 4);
    f.Comment = FieldText(block, CommentAt, 30);
    // A block is 1.1 only when byte 125 is zero and byte 126 is not. A 1.1 block with track 0
    // therefore reads as 1.0, with track "0".
    f.Version10 = !(block[ZeroAt] == 0 && block[TrackAt] != 0);
    f.Track = f.Version10 ? QStringLiteral("0") : QString::number(quint8(block[TrackAt]));
    // Genre bytes 126 to 255 give an empty name.
    f.Genre = ID3GenreName(quint8(block[GenreAt]));
    return f;
}

Expected<QByteArray, ID3Status> TID3Tag::BuildBlock(const ID3Fields &f)
{
    // Every byte starts as a space, so short fields and the unused 1.1 bytes are space-padded.
    QByteArray block(BlockSize, ' ');
    block[0] = 'T';
    block[1] = 'A';
    block[2] = 'G';
    // Version 1.1 keeps 28 comment characters: bytes 125 and 126 carry the zero and the track.
    const struct
    {
        int at, length, kept;
        const QString &text;
        ID3Status failure;
    } fields[] = {
        {TitleAt, 30, 30, f.Title, ID3Status::TitleNotEncodable},
        {ArtistAt, 30, 30, f.Artist, ID3Status::ArtistNotEncodable},
        {AlbumAt, 30, 30, f.Album, ID3Status::AlbumNotEncodable},
        {YearAt, 4, 4, f.Year, ID3Status::YearNotEncodable},
        {CommentAt, 30, f.Version10 ? 30 : 28, f.Comment, ID3Status::CommentNotEncodable},
    };
    // The fields are checked in order, so the first one that cannot be encoded decides the failure
    // status.
    for (const auto &field : fields)
        if (!PutField(block, field.at, field.length, field.text, field.kept))
            return unexpected(field.failure);
    if (!f.Version10) {
        bool ok = false;
        const int track = f.Track.trimmed().toInt(&ok);
        if (!ok)
            return unexpected(ID3Status::BadTrack);
        block[ZeroAt] = 0;
        // Only the low byte of the track is kept. Example: "300" is written as 44.
        block[TrackAt] = char(quint8(track & 0xFF));
    }
    // An unknown or empty genre gives 255 from the lookup, written as 127.
    block[GenreAt] = char(ID3GenreIndex(f.Genre) & 127);
    return block;
}

Expected<ID3Read, ID3Outcome> TID3Tag::ReadFile(const QString &path)
{
    platform::BlockFile file;
    if (!file.open(path, platform::BlockFile::ReadOnly))
        return unexpected(Failure(ID3Status::OpenFailed, file.osError()));
    ID3Read read;
    // The untagged answer points past the end, where a new block would be appended.
    read.tagPosition = file.size();
    // A short file reads as untagged, not as an error. The name is not checked here.
    if (file.size() < BlockSize)
        return read;
    QByteArray block;
    if (!file.readAt(file.size() - BlockSize, BlockSize, &block))
        return unexpected(Failure(ID3Status::ReadFailed, file.osError()));
    if (const std::optional<ID3Fields> fields = ParseBlock(block)) {
        read.fields = *fields;
        read.hasTag = true;
        read.tagPosition = file.size() - BlockSize;
        read.kind = fields->Version10 ? TagKind::V10 : TagKind::V11;
    }
    return read;
}

ID3Outcome TID3Tag::WriteFile(const QString &path, const ID3Fields &fields)
{
    if (!IsMP3Name(path))
        return Failure(ID3Status::NotMP3);
    const Expected<QByteArray, ID3Status> block = BuildBlock(fields);
    if (!block)
        return Failure(block.error());
    platform::BlockFile file;
    bool hasTag = false;
    if (const ID3Outcome opened = OpenForChange(path, file, &hasTag); !opened.ok())
        return opened;
    const qint64 oldSize = file.size();
    // An existing block is overwritten in place. Otherwise the new one is appended at the old end.
    const qint64 at = hasTag ? oldSize - BlockSize : oldSize;
    QByteArray oldBlock;
    // The old block is kept so a failed write can put it back.
    if (hasTag && !file.readAt(at, BlockSize, &oldBlock))
        return Failure(ID3Status::ReadFailed, file.osError());
    if (!file.writeAt(at, *block)) {
        // A full disk may take part of the block: never leave a torn tag behind.
        const int error = file.osError();
        if (hasTag)
            file.writeAt(at, oldBlock);
        // Truncating to the old size drops whatever part of an appended block was written.
        file.truncate(oldSize);
        return Failure(ID3Status::WriteFailed, error);
    }
    return {};
}

ID3Outcome TID3Tag::RemoveTag(const QString &path)
{
    platform::BlockFile file;
    bool hasTag = false;
    if (const ID3Outcome opened = OpenForChange(path, file, &hasTag); !opened.ok())
        return opened;
    if (!hasTag)
        return Failure(ID3Status::NoTag);
    // The file becomes exactly 128 bytes shorter.
    if (!file.truncate(file.size() - BlockSize))
        return Failure(ID3Status::WriteFailed, file.osError());
    return {};
}

ID3Outcome TID3Tag::SetFileName(const QString &path)
{
    // The same path returns Ok without reading, so edited fields survive.
    if (path == m_fileName)
        return {};
    m_fileName = path;
    return ReadTag();
}

void TID3Tag::SetGenre(const QString &v)
{
    if (m_fields.Genre == v)
        return;
    // An unknown name is stored as "Unknown", which is also not in the table, so it is written as
    // 127. Setting the current value again leaves m_dirty unchanged.
    m_fields.Genre = ID3GenreIndex(v) != ID3NoGenre ? v : QStringLiteral("Unknown");
    m_dirty = true;
}

} // namespace varnelle
