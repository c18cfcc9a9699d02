#pragma once
// The exclusion masks' own wildcard test: "?" matches one character, a "*" swallows the whole
// rest of the text (what follows it in the mask is not looked at), letters a-z compare without
// case. When the text ends, the rest of the mask may hold only "*" and "?".

#include <QString>

namespace varnelle {

bool SimpleMaskMatch(QStringView text, QStringView mask);

} // namespace varnelle
