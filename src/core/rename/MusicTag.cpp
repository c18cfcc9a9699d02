/*
 * Reads and writes music tags, using TagLib together with TID3Tag's handling of the version 1
 * block. ReadMusicTag picks the format from the name. MP3 and unknown names go to TID3Tag's reader
 * first. MP3 files without a tag there, and the other formats, are then parsed by TagLib over a
 * read-only BlockFileStream. Every TagLib call runs under one process-wide mutex and inside a
 * catch-all, so a damaged file gives an untagged result or a failure. Writing and removing cover
 * MP3 only. Files without ID3v2 go to TID3Tag. Files with ID3v2 are read whole, changed in memory,
 * and written back with RewriteFile, which checks them against the stamp taken at the read.
 */
#include "core/rename/MusicTag.h"

#include "core/common/FileTypes.h"
#include "core/platform/BlockFile.h"
#include "core/platform/FileRewrite.h"

#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <cerrno>
#include <mutex>

namespace varnelle {

namespace {

// Longer texts are cut: no file name or folder name can hold more anyway, and a hostile tag of
// many megabytes must not reach the name computation or the editor whole.
constexpr qsizetype MaxFieldLength = 250;

/// TagLib reports damaged files on stderr; the tools report them their own way.
class SilentListener final : public TagLib::DebugListener
{
public:
    void printMessage(const TagLib::String &) override {}
};

/// TagLib shares its frame factory and genre tables between files; one parse at a time keeps
/// them out of any race. The work is short and mostly I/O.
std::mutex &TagLibLock()
{
    // The function-local statics are created once and thread-safely. The listener is static
    // because TagLib keeps its pointer after the call.
    static std::mutex lock;
    static SilentListener listener;
    static std::once_flag silenced;
    // The listener is installed the first time anyone takes the lock, so it is in place before any
    // parse.
    std::call_once(silenced, [] { TagLib::setDebugListener(&listener); });
    return lock;
}

/// A read-only TagLib stream over one open file: positioned reads, never more than the file has.
class BlockFileStream final : public TagLib::IOStream
{
public:
    explicit BlockFileStream(platform::BlockFile &file) : m_file(file) {}

    // An empty name, because the stream stands for an open file and not for a path.
    TagLib::FileName name() const override { return ""; }
    TagLib::ByteVector readBlock(unsigned long length) override
    {
        // A read never asks for more than is left. Example: size 100, position 90 and length 4096
        // give n = 10.
        const qint64 left = qMax<qint64>(0, m_file.size() - m_pos);
        const qint64 n = qMin<qint64>(qint64(length), left);
        if (n <= 0)
            return {};
        QByteArray bytes;
        // A failed read returns no bytes, which TagLib takes as the end of the data.
        if (!m_file.readAt(m_pos, n, &bytes))
            return {};
        // The position advances by the bytes actually delivered, not by the amount asked for.
        m_pos += bytes.size();
        return TagLib::ByteVector(bytes.constData(), static_cast<unsigned int>(bytes.size()));
    }
    // The write operations do nothing, matching readOnly().
    void writeBlock(const TagLib::ByteVector &) override {}
    void insert(const TagLib::ByteVector &, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return m_file.isOpen(); }
    void seek(long offset, Position p) override
    {
        const qint64 base = p == Beginning ? 0 : p == Current ? m_pos : m_file.size();
        // A position before the start clamps to 0. A position past the end is kept, and readBlock
        // then returns nothing there.
        m_pos = qMax<qint64>(0, base + offset);
    }
    long tell() const override { return long(m_pos); }
    long length() override { return long(m_file.size()); }
    void truncate(long) override {}

private:
    platform::BlockFile &m_file;
    qint64 m_pos = 0;
};

/// Tag text as the tools use it: Unicode, without control characters, trimmed and bounded.
QString FieldText(const TagLib::String &text)
{
    const TagLib::ByteVector utf8 = text.data(TagLib::String::UTF8);
    QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // Control characters go first, so trimming afterwards also catches blanks that they had
    // hidden.
    s.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    s = s.trimmed();
    if (s.size() > MaxFieldLength) {
        qsizetype cut = MaxFieldLength;
        // The cut counts UTF-16 units. If unit 250 is a high surrogate, its low partner would be
        // cut off, so the cut moves to 249 and no half pair is left.
        if (s.at(cut - 1).isHighSurrogate())
            --cut;
        s.truncate(cut);
    }
    return s;
}

TagLib::String TagText(const QString &text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

ID3Fields FieldsOf(const TagLib::Tag &tag)
{
    ID3Fields f;
    f.Title = FieldText(tag.title());
    f.Artist = FieldText(tag.artist());
    f.Album = FieldText(tag.album());
    f.Comment = FieldText(tag.comment());
    f.Genre = FieldText(tag.genre());
    // Year 0 means no year, so Year stays empty instead of becoming "0".
    if (const unsigned year = tag.year())
        f.Year = QString::number(year);
    const unsigned track = tag.track();
    // The track is always set and is "0" when missing. In that case Version10 is also true.
    f.Track = QString::number(track);
    // The track forms of the naming layer need a track: a tag without one behaves as version 1.0.
    f.Version10 = track == 0;
    return f;
}

// Used to ignore tags that exist but hold nothing, and in removal to tell whether the ID3v2 tag
// held any of the fields.
bool HasFields(const TagLib::Tag &tag)
{
    return !tag.title().isEmpty() || !tag.artist().isEmpty() || !tag.album().isEmpty() ||
           !tag.comment().isEmpty() || !tag.genre().isEmpty() || tag.year() != 0 || tag.track() != 0;
}

TagKind ID3v2Kind(TagLib::ID3v2::Tag &tag)
{
    // Major version 4 and above count as V24. Every lower version, 2.2 included, counts as V23.
    return tag.header()->majorVersion() >= 4 ? TagKind::V24 : TagKind::V23;
}

/// The tag of one stream; untagged when the stream is not the format or holds nothing.
ID3Read ReadStream(TagLib::IOStream *stream, MusicFormat format)
{
    ID3Read read;
    const auto take = [&read](const TagLib::Tag *tag, TagKind kind) {
        // An ID3v2 tag counts even when empty. The other kinds count only when they hold a field.
        if (!tag || (kind != TagKind::V23 && kind != TagKind::V24 && !HasFields(*tag)))
            return;
        read.fields = FieldsOf(*tag);
        read.hasTag = true;
        read.kind = kind;
    };
    switch (format) {
    case MusicFormat::None: break;
    case MusicFormat::MP3: {
        // The last argument turns off reading the audio properties, since only the tag is needed.
        TagLib::MPEG::File file(stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (file.isValid() && file.hasID3v2Tag())
            take(file.ID3v2Tag(), ID3v2Kind(*file.ID3v2Tag()));
        break;
    }
    case MusicFormat::Flac: {
        TagLib::FLAC::File file(stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid())
            break;
        // A FLAC file with both tags reports its Xiph comment, and the ID3v2 tag is then ignored.
        if (file.hasXiphComment())
            take(file.xiphComment(), TagKind::Flac);
        else if (file.hasID3v2Tag())
            take(file.ID3v2Tag(), ID3v2Kind(*file.ID3v2Tag()));
        break;
    }
    case MusicFormat::OggVorbis: {
        TagLib::Ogg::Vorbis::File file(stream, false);
        if (file.isValid())
            take(file.tag(), TagKind::Vorbis);
        break;
    }
    case MusicFormat::Opus: {
        TagLib::Ogg::Opus::File file(stream, false);
        if (file.isValid())
            take(file.tag(), TagKind::Vorbis);
        break;
    }
    case MusicFormat::MP4: {
        TagLib::MP4::File file(stream, false);
        if (file.isValid())
            take(file.tag(), TagKind::MP4);
        break;
    }
    }
    return read;
}

/// ReadStream with every failure of the library (allocation included) turned into "untagged".
ID3Read ReadStreamGuarded(TagLib::IOStream *stream, MusicFormat format)
{
    try {
        // The lock is held for the whole parse. Any exception, out-of-memory included, gives the
        // default ID3Read with hasTag false.
        const std::lock_guard guard(TagLibLock());
        return ReadStream(stream, format);
    } catch (...) {
        return {};
    }
}

ID3Outcome Failure(ID3Status status, int osError = 0)
{
    return {status, osError};
}

bool EndsWithBlock(const QByteArray &data)
{
    // True when the last BlockSize bytes begin with "TAG", i.e. the file already ends with a
    // version 1 block.
    return data.size() >= TID3Tag::BlockSize && data.sliced(data.size() - TID3Tag::BlockSize).startsWith("TAG");
}

/// Whether an MP3 file carries an ID3v2 tag, read through the file itself.
Expected<bool, ID3Outcome> HasID3v2(const QString &path)
{
    platform::BlockFile file;
    if (!file.open(path, platform::BlockFile::ReadOnly))
        return unexpected(Failure(ID3Status::OpenFailed, file.osError()));
    // Shorter than one block is reported as TooShort, the same as ReadWhole does.
    if (file.size() < TID3Tag::BlockSize)
        return unexpected(Failure(ID3Status::TooShort));
    BlockFileStream stream(file);
    try {
        const std::lock_guard guard(TagLibLock());
        TagLib::MPEG::File mpeg(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        return mpeg.isValid() && mpeg.hasID3v2Tag();
    } catch (...) {
        return false;  // a tag the library cannot read is left to the version 1 writer
    }
}

/// How the ID3v2 tag of an in-memory file changes.
enum class V2Change { Write, Clear };

/// Changes the ID3v2 tag of the file content in `data`; false when the library fails. *hadFields
/// says whether the tag held any of the fields before.
bool ChangeID3v2(QByteArray &data, const ID3Fields &fields, V2Change change, bool *hadFields)
{
    try {
        const std::lock_guard guard(TagLibLock());
        // The whole file is parsed from a copy in memory. The disk is untouched until Replace.
        TagLib::ByteVectorStream stream(TagLib::ByteVector(data.constData(), static_cast<unsigned int>(data.size())));
        TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid() || !file.hasID3v2Tag())
            return false;
        TagLib::ID3v2::Tag *tag = file.ID3v2Tag();
        // hadFields is measured before any change.
        if (hadFields)
            *hadFields = HasFields(*tag);
        // A version 4 tag is saved as version 4; every other version is saved as version 3.
        const TagLib::ID3v2::Version version = tag->header()->majorVersion() >= 4 ? TagLib::ID3v2::v4 : TagLib::ID3v2::v3;
        if (change == V2Change::Clear) {
            // Clearing removes only these frames; any other ID3v2 frames stay.
            for (const char *frame : {"TIT2", "TPE1", "TALB", "TDRC", "TYER", "COMM", "TRCK", "TCON"})
                tag->removeFrames(frame);
        } else {
            tag->setTitle(TagText(fields.Title));
            tag->setArtist(TagText(fields.Artist));
            tag->setAlbum(TagText(fields.Album));
            tag->setComment(TagText(fields.Comment));
            tag->setGenre(TagText(fields.Genre));
            // Year text that is not a number gives 0, which clears the year.
            tag->setYear(fields.Year.trimmed().toUInt());
            // A version 1.0 block has no track: the ID3v2 track stays as it is then.
            if (!fields.Version10)
                tag->setTrack(fields.Track.trimmed().toUInt());
        }
        // Only the ID3v2 tag is saved. StripNone leaves the file's other tags alone, so the
        // version 1 block is left to the callers, and DoNotDuplicate copies nothing into other tag
        // types.
        if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, version, TagLib::File::DoNotDuplicate))
            return false;
        const TagLib::ByteVector *out = stream.data();
        // data takes the stream's content as saved.
        data = QByteArray(out->data(), qsizetype(out->size()));
        return true;
    } catch (...) {
        return false;
    }
}

ID3Outcome Replace(const QString &path, const QByteArray &data, const platform::FileStamp &stamp)
{
    platform::RewriteOptions options;
    options.expected = &stamp;
    QString error;
    // Changed means the file differs from the stamp taken at the read; it is reported as busy. A
    // write-protected file becomes OpenFailed with EACCES.
    switch (platform::RewriteFile(path, data, options, &error)) {
    case platform::RewriteStatus::Done: return {};
    case platform::RewriteStatus::WriteProtected: return Failure(ID3Status::OpenFailed, EACCES);
    case platform::RewriteStatus::Changed: return Failure(ID3Status::WriteFailed, EBUSY);
    case platform::RewriteStatus::Failed: break;
    }
    return Failure(ID3Status::WriteFailed, EIO);
}

Expected<QByteArray, ID3Outcome> ReadWhole(const QString &path, platform::FileStamp *stamp)
{
    QByteArray data;
    // The stamp taken here is what Replace checks the file against before overwriting.
    if (!platform::ReadWholeFile(path, &data, stamp))
        return unexpected(Failure(ID3Status::ReadFailed, EIO));
    if (data.size() < TID3Tag::BlockSize)
        return unexpected(Failure(ID3Status::TooShort));
    return data;
}

/// The *NotInV1 status of a *NotEncodable one.
ID3Status NotInV1(ID3Status notEncodable)
{
    // Maps by offset. This relies on the NotEncodable and NotInV1 statuses keeping the same order
    // in ID3Status, so ArtistNotEncodable maps to ArtistNotInV1.
    return ID3Status(int(notEncodable) - int(ID3Status::TitleNotEncodable) + int(ID3Status::TitleNotInV1));
}

} // namespace

MusicFormat MusicFormatOfName(const QString &name)
{
    if (IsMP3Name(name))
        return MusicFormat::MP3;
    // The suffixes compare case-insensitively, so "Song.FLAC" is FLAC. A name matching none is
    // None.
    const std::pair<const char *, MusicFormat> known[] = {{".flac", MusicFormat::Flac},
                                                          {".ogg", MusicFormat::OggVorbis},
                                                          {".opus", MusicFormat::Opus},
                                                          {".m4a", MusicFormat::MP4}};
    for (const auto &[ext, format] : known)
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return format;
    return MusicFormat::None;
}

ID3Read ReadMusicTagData(QByteArrayView data, MusicFormat format)
{
    try {
        TagLib::ByteVectorStream stream(TagLib::ByteVector(data.data(), static_cast<unsigned int>(data.size())));
        return ReadStreamGuarded(&stream, format);
    } catch (...) {
        return {};
    }
}

Expected<ID3Read, ID3Outcome> ReadMusicTag(const QString &path)
{
    const MusicFormat format = MusicFormatOfName(path);
    // For MP3 and unknown names, TID3Tag's reader goes first. Its error or its found tag is
    // returned as is. An unknown name returns its result in every case and never reaches TagLib.
    if (format == MusicFormat::None || format == MusicFormat::MP3) {
        Expected<ID3Read, ID3Outcome> v1 = TID3Tag::ReadFile(path);
        if (!v1 || v1->hasTag || format == MusicFormat::None)
            return v1;
    }
    platform::BlockFile file;
    if (!file.open(path, platform::BlockFile::ReadOnly))
        return unexpected(Failure(ID3Status::OpenFailed, file.osError()));
    BlockFileStream stream(file);
    ID3Read read = ReadStreamGuarded(&stream, format);
    // A TagLib read reports the file size as the tag position.
    read.tagPosition = file.size();
    return read;
}

ID3Outcome WriteMusicTag(const QString &path, const ID3Fields &fields)
{
    if (!IsMP3Name(path))
        return Failure(ID3Status::NotMP3);
    // The block is built first. Only a bad track stops the write; a field the block cannot hold
    // still allows the ID3v2 write.
    const Expected<QByteArray, ID3Status> block = TID3Tag::BuildBlock(fields);
    if (!block && block.error() == ID3Status::BadTrack)
        return Failure(ID3Status::BadTrack);
    const Expected<bool, ID3Outcome> hasV2 = HasID3v2(path);
    // Open errors, short files and unreadable ID3v2 tags all go to TID3Tag's writer, as do files
    // without ID3v2.
    if (!hasV2 || !*hasV2)
        return TID3Tag::WriteFile(path, fields);  // errors and files without ID3v2: as before
    platform::FileStamp stamp;
    Expected<QByteArray, ID3Outcome> data = ReadWhole(path, &stamp);
    if (!data)
        return data.error();
    if (!ChangeID3v2(*data, fields, V2Change::Write, nullptr))
        return Failure(ID3Status::WriteFailed, EIO);
    // When no block could be built, any version 1 block already at the end stays unchanged.
    if (block) {
        // An existing block at the end is overwritten in place; otherwise the new block is
        // appended.
        if (EndsWithBlock(*data))
            data->replace(data->size() - TID3Tag::BlockSize, TID3Tag::BlockSize, *block);
        else
            data->append(*block);
    }
    if (const ID3Outcome written = Replace(path, *data, stamp); !written.ok())
        return written;
    // A full write reports success. A field that went only to ID3v2 reports that field's NotInV1
    // status.
    return block ? ID3Outcome{} : Failure(NotInV1(block.error()));
}

ID3Outcome RemoveMusicTag(const QString &path)
{
    if (!IsMP3Name(path))
        return Failure(ID3Status::NotMP3);
    const Expected<bool, ID3Outcome> hasV2 = HasID3v2(path);
    if (!hasV2 || !*hasV2)
        return TID3Tag::RemoveTag(path);
    platform::FileStamp stamp;
    Expected<QByteArray, ID3Outcome> data = ReadWhole(path, &stamp);
    if (!data)
        return data.error();
    // Checked before the change, because the ID3v2 rewrite changes the data's length.
    const bool hadBlock = EndsWithBlock(*data);
    bool hadFields = false;
    if (!ChangeID3v2(*data, {}, V2Change::Clear, &hadFields))
        return Failure(ID3Status::WriteFailed, EIO);
    // NoTag only when there was neither a version 1 block nor any of the fields in ID3v2. Nothing
    // is written in that case.
    if (!hadBlock && !hadFields)
        return Failure(ID3Status::NoTag);
    // The ID3v2 rewrite changes only the start of the file, so a block that was at the end is
    // still there to remove.
    if (hadBlock && EndsWithBlock(*data))
        data->chop(TID3Tag::BlockSize);
    return Replace(path, *data, stamp);
}

} // namespace varnelle
