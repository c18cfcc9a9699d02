#pragma once
// The folders a run makes for its targets, so that those it moved nothing into can go again.

#include <QStringList>

namespace varnelle {

/// The folders among `folders` and their parents that do not exist now, parents first, each once.
/// Touches the disk (one look per level).
QStringList MissingFolders(const QStringList &folders);

/// Removes the folders of `created` that are empty, deepest first, so a parent left empty goes too.
/// A folder holding anything stays.
void RemoveEmptyCreatedFolders(const QStringList &created);

} // namespace varnelle
