#include "core/common/ContentCriteria.h"

#include "core/common/ByteMaps.h"

namespace varnelle {

void TContentCriteria::setPhrase(const QString &phrase)
{
    m_phrase = phrase;
    remap();
}

void TContentCriteria::setIgnoreCase(bool ignore)
{
    m_ignoreCase = ignore;
    remap();
}

const unsigned char *TContentCriteria::byteMap() const
{
    return m_ignoreCase ? LowerMap() : SameMap();
}

void TContentCriteria::remap()
{
    m_mapped = m_phrase.toUtf8();
    const unsigned char *map = byteMap();
    for (char &c : m_mapped)
        c = char(map[static_cast<unsigned char>(c)]);
}

} // namespace varnelle
