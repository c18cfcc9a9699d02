#pragma once
// The order of names in the list and the tree: case-insensitive, runs of digits by their value.

#include <QString>

namespace varnelle {

/// <0, 0 or >0 as a sorts before, with or after b ("a2" before "a10"; leading zeros ignored).
int NaturalCompare(const QString &a, const QString &b);

} // namespace varnelle
