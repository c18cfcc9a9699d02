// The music tag readers on any content: the first byte picks the format the rest is read as
// (MP3 with ID3v2, FLAC, Ogg Vorbis, Opus, MP4). Whatever the library makes of it, the read
// returns, and what it returns is bounded, clean text.
#include "core/rename/MusicTag.h"

#include <cstddef>
#include <cstdint>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const MusicFormat formats[] = {MusicFormat::MP3, MusicFormat::Flac, MusicFormat::OggVorbis, MusicFormat::Opus,
                                   MusicFormat::MP4};
    const MusicFormat format = formats[data[0] % 5];
    const QByteArrayView content(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const ID3Read read = ReadMusicTagData(content, format);
    for (const QString *text : {&read.fields.Title, &read.fields.Artist, &read.fields.Album, &read.fields.Comment,
                                &read.fields.Genre})
        for (QChar c : *text)
            if (c.unicode() < 0x20 || text->size() > 250)
                __builtin_trap();
    if (read.hasTag != (read.kind != TagKind::None))
        __builtin_trap();
    return 0;
}
