#pragma once
// The process-wide byte tables of the content test, built once.
//
// Phrases and files are compared as bytes. LowerMap turns A-Z into a-z and leaves every other
// byte alone: that is what the C library's tolower gives for single bytes under a UTF-8 locale,
// and it never breaks a multi-byte character apart. Word breaks are the ASCII bytes that are not
// letters or digits (byte 0 included); bytes of multi-byte UTF-8 characters count as word
// characters, so "ber" is not a whole word inside "über".

namespace varnelle {

const unsigned char *SameMap();
const unsigned char *LowerMap();
/// 256 flags: true where a byte breaks a word.
const bool *WordBreakSet();

} // namespace varnelle
