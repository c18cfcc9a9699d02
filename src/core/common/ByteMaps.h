#pragma once
// The process-wide byte tables of the content test, built once.
//
// LowerMap is the lower-case map of Windows-1252, the 8-bit text of files from the systems the
// program grew up on: A-Z, the accented capitals C0-DE (not the multiplication sign) and the
// capitals among 80-9F (Š, Œ, Ž, Ÿ) become their small letters; every other byte stays. An ASCII
// phrase compares the same through it in UTF-8 text, since bytes of multi-byte characters only
// ever map onto other bytes above 7F. Word breaks are the ASCII bytes that are not letters or
// digits (byte 0 included); bytes above 7F count as word characters, so "ber" is not a whole word
// inside "über".

#include <QByteArray>
#include <QString>

namespace varnelle {

const unsigned char *SameMap();
const unsigned char *LowerMap();
/// 256 flags: true where a byte breaks a word.
const bool *WordBreakSet();

} // namespace varnelle
