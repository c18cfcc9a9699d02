#pragma once
// Byte counts as the status bars and the size column show them.

#include <QString>

namespace varnelle {

/// "", "n Bytes", "x.xx KB|MB|GB" (1024 steps, two decimals, the locale's decimal separator,
/// no digit grouping). Zero and negative counts give "" so an empty selection shows nothing.
QString SizeText(qint64 bytes);

/// SizeText for a file's size: an empty file reads "0 Bytes".
QString FileSizeText(qint64 bytes);

} // namespace varnelle
