#pragma once
// The TTF layer of the rename tool: font files renamed to their full font names.

#include "core/common/TTFInfo.h"

#include <QStringList>
#include <vector>

namespace varnelle {

/// New paths, index-aligned: prefixes[i] + full name + the file's own font extension in lower
/// case (".ttf" for every TrueType file), cleaned; the old path where the full name is empty.
QStringList TTFNewNames(const QStringList &oldPaths, const QStringList &prefixes,
                        const QStringList &fullNames);

/// Why reading the full names stopped: the first font that could not be opened or read.
struct TTFReadFailure
{
    QString path;
    TTFOutcome outcome;
};

/// The full names of the files, index-aligned (empty for non-fonts and fonts without a name
/// table). A font that cannot be opened or read ends the layer, as the rename command does.
Expected<QStringList, TTFReadFailure> ReadFullNames(const QStringList &paths);

} // namespace varnelle
