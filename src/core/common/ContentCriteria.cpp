/*
 * Keeps the phrase and caches its UTF-8 byte length for phraseLength.
 */
#include "core/common/ContentCriteria.h"

namespace varnelle {

void TContentCriteria::setPhrase(const QString &phrase)
{
    m_phrase = phrase;
    m_length = int(phrase.toUtf8().size());
}

} // namespace varnelle
