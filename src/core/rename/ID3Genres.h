#pragma once
// The genre table of ID3 version 1 tags and its lookup by name.

#include <QString>
#include <QStringList>

namespace varnelle {

/// Number of names in the table (indexes 0 to 125).
inline constexpr int ID3GenreCount = 126;
/// The lookup's answer for a name that is not in the table.
inline constexpr int ID3NoGenre = 255;

/// The name at a table index; empty outside 0..125.
QString ID3GenreName(int index);
/// The first index whose name equals `name` ignoring case, or ID3NoGenre.
int ID3GenreIndex(const QString &name);
/// All names in table order (the widgets show them sorted).
QStringList ID3GenreNames();

} // namespace varnelle
