#pragma once
// The ID3 version 1.0/1.1 tag: the fixed 128-byte block at the end of an MP3 file. Tag bytes are
// Windows-1252. Reading costs one open and one read of the last 128 bytes; writing rewrites only that
// block or appends it; removing cuts it off. All calls are synchronous and safe on any thread
// (one TID3Tag per thread). The component (SetFileName/ReadTag/WriteTag, in ID3TagComponent.cpp)
// goes through MusicTag.h, so it also reads ID3v2 and the tags of other music files and keeps an
// ID3v2 tag in step.

#include "core/common/Expected.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace varnelle {

/// The values of one tag, as text.
struct ID3Fields
{
    QString Title, Artist, Album, Year, Comment;
    QString Track = QStringLiteral("0");  ///< decimal, "0" when none
    QString Genre;                         ///< a table name, empty when none
    bool Version10 = false;                ///< true: 1.0 (no track); false: 1.1

    bool operator==(const ID3Fields &) const = default;
};

/// What a tag call did. Files that are not MP3 files or are too short are never touched.
enum class ID3Status : quint8 {
    Ok,
    NoTag,        ///< remove: the file has no tag and was left as it is
    NotMP3,       ///< the name is not "*.mp3" / "*.mp+": left untouched
    TooShort,     ///< shorter than 128 bytes: left untouched
    OpenFailed,   ///< missing, locked, no permission (osError says which)
    ReadFailed,
    WriteFailed,
    BadTrack,     ///< the track text is not a number: nothing written
    // A field holds a character Windows-1252 cannot hold: nothing written.
    TitleNotEncodable,
    ArtistNotEncodable,
    AlbumNotEncodable,
    YearNotEncodable,
    CommentNotEncodable,
    // The same, for a file with an ID3v2 tag: the field went into that tag, the version 1 block
    // was left as it was.
    TitleNotInV1,
    ArtistNotInV1,
    AlbumNotInV1,
    YearNotInV1,
    CommentNotInV1,
};

/// True for the *NotEncodable and *NotInV1 statuses: a field the version 1 block cannot hold.
constexpr bool IsNotEncodable(ID3Status s)
{
    return s >= ID3Status::TitleNotEncodable && s <= ID3Status::CommentNotInV1;
}

/// True for the *NotInV1 statuses: the ID3v2 tag took the change, the version 1 block did not.
constexpr bool IsWrittenToV2Only(ID3Status s)
{
    return s >= ID3Status::TitleNotInV1 && s <= ID3Status::CommentNotInV1;
}

/// Which tag a read came from.
enum class TagKind : quint8 { None, V10, V11, V23, V24, Flac, Vorbis, MP4 };

/// "none", "1.0", "1.1", "2.3", "2.4", "flac", "vorbis", "mp4".
const char *TagKindName(TagKind kind);

struct ID3Outcome
{
    ID3Status status = ID3Status::Ok;
    int osError = 0;
    bool ok() const { return status == ID3Status::Ok; }
};

/// A tag as read from a file.
struct ID3Read
{
    ID3Fields fields;
    bool hasTag = false;
    qint64 tagPosition = 0;  ///< where the block is (size - 128) or would be appended (size)
    TagKind kind = TagKind::None;
};

class TID3Tag
{
public:
    static constexpr int BlockSize = 128;

    // --- the block format, without files ---
    /// The fields of a block, or nothing when it is not 128 bytes starting with "TAG".
    static std::optional<ID3Fields> ParseBlock(QByteArrayView block);
    /// The 128 bytes for the fields; fails with BadTrack for version 1.1 and a non-numeric track,
    /// and with a *NotEncodable status for the first field whose written part Windows-1252 cannot hold.
    static Expected<QByteArray, ID3Status> BuildBlock(const ID3Fields &fields);

    // --- one call per file ---
    /// Any file may be read; one shorter than 128 bytes or without "TAG" reads as untagged.
    static Expected<ID3Read, ID3Outcome> ReadFile(const QString &path);
    /// Rewrites the block in place or appends one. MP3 files of 128 bytes or more only. A symbolic
    /// link is followed (the link stays); hard links keep sharing the bytes. A failed or short write
    /// puts the old length and bytes back.
    static ID3Outcome WriteFile(const QString &path, const ID3Fields &fields);
    /// Cuts the block off; NoTag when there is none.
    static ID3Outcome RemoveTag(const QString &path);

    // --- the component: a current file and its fields ---
    const QString &FileName() const { return m_fileName; }
    /// A different name is stored and read (a missing file gives OpenFailed and no tag); the
    /// same name reads nothing.
    ID3Outcome SetFileName(const QString &path);
    /// Reads the current file again. A failed read leaves an untagged state, never old values.
    ID3Outcome ReRead() { return ReadTag(); }
    ID3Outcome ReadTag();
    /// Writes when a field changed since the last read or write.
    ID3Outcome WriteTag();
    ID3Outcome Save() { return WriteTag(); }

    const ID3Fields &Fields() const { return m_fields; }
    QString Title() const { return m_fields.Title; }
    QString Artist() const { return m_fields.Artist; }
    QString Album() const { return m_fields.Album; }
    QString Year() const { return m_fields.Year; }
    QString Comment() const { return m_fields.Comment; }
    QString Track() const { return m_fields.Track; }
    QString Genre() const { return m_fields.Genre; }
    bool Version10() const { return m_fields.Version10; }
    bool HasTag() const { return m_hasTag; }
    TagKind Kind() const { return m_kind; }
    qint64 TagPosition() const { return m_tagPosition; }
    bool Dirty() const { return m_dirty; }

    void SetTitle(const QString &v) { set(m_fields.Title, v); }
    void SetArtist(const QString &v) { set(m_fields.Artist, v); }
    void SetAlbum(const QString &v) { set(m_fields.Album, v); }
    void SetYear(const QString &v) { set(m_fields.Year, v); }
    void SetComment(const QString &v) { set(m_fields.Comment, v); }
    void SetTrack(const QString &v) { set(m_fields.Track, v); }
    /// A name the table does not know is stored as "Unknown" (written as 127, read back empty).
    void SetGenre(const QString &v);
    void SetVersion10(bool v)
    {
        m_fields.Version10 = v;
        m_dirty = true;
    }

private:
    void set(QString &field, const QString &v)
    {
        if (field != v) {
            field = v;
            m_dirty = true;
        }
    }

    QString m_fileName;
    ID3Fields m_fields;
    bool m_hasTag = false;
    TagKind m_kind = TagKind::None;
    qint64 m_tagPosition = 0;
    bool m_dirty = false;
};

} // namespace varnelle
