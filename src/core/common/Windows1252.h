#pragma once
// Windows-1252, the 8-bit code page of text inside file formats (ID3v1 fields and the like):
// Latin-1 plus typographic characters in 0x80-0x9F (’ – € …). Pure functions, any thread.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace varnelle {

/// The text of the bytes. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
/// 0x9D) become the code points of the same value, so such a field written back keeps its bytes.
QString DecodeWindows1252(QByteArrayView bytes);

/// The byte of one character, or -1 when the code page cannot hold it.
int Windows1252Byte(char16_t c);

/// The bytes of the text; false (and `out` incomplete) at the first character the code page cannot
/// hold. Never substitutes "?".
bool EncodeWindows1252(QStringView text, QByteArray *out);

} // namespace varnelle
