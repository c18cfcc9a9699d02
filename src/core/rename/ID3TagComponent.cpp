// The component's reads and writes: they go through the music tags, so the tag editor, the bulk
// writer and "id3 set" see ID3v2 and the other music files' tags and keep an ID3v2 tag in step.
#include "core/rename/ID3Tag.h"
#include "core/rename/MusicTag.h"

namespace varnelle {

ID3Outcome TID3Tag::ReadTag()
{
    Expected<ID3Read, ID3Outcome> read = ReadMusicTag(m_fileName);
    m_dirty = false;
    if (!read) {
        m_fields = ID3Fields();
        m_hasTag = false;
        m_kind = TagKind::None;
        m_tagPosition = 0;
        return read.error();
    }
    m_fields = read->fields;
    m_hasTag = read->hasTag;
    m_kind = read->kind;
    m_tagPosition = read->tagPosition;
    return {};
}

ID3Outcome TID3Tag::WriteTag()
{
    if (!m_dirty)
        return {};
    const ID3Outcome outcome = WriteMusicTag(m_fileName, m_fields);
    if (outcome.ok()) {
        m_hasTag = true;
        m_kind = m_fields.Version10 ? TagKind::V10 : TagKind::V11;  // the block now written is read first
        m_dirty = false;
    }
    return outcome;
}

} // namespace varnelle
