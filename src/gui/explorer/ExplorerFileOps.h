#pragma once
// The clipboard of the pane's menus, and one-call forms of the file transfers for small jobs
// (the pane runs big pastes as a job).

#include <QString>
#include <QStringList>

namespace varnelle::ExplorerFileOps {

/// Puts paths on the clipboard as file URLs, marked as cut or copied for other file managers.
void SetClipboard(const QStringList &paths, bool cut);
/// Local paths on the clipboard; cut tells whether they were cut.
QStringList ClipboardPaths(bool *cut = nullptr);

/// Copies or moves each source into a folder. A taken name gets the next free name of the
/// series name_1, name_2, …; nothing is ever replaced. Folders are copied with their contents.
/// Runs on the calling thread. Returns the new paths; failures go to *errors.
QStringList Paste(const QStringList &sources, const QString &folder, bool move, QStringList *errors);

/// Creates a folder with the first free name of the series; its path, or empty with an error.
QString CreateFolder(const QString &parent, const QString &name, QString *error);
/// Creates a symbolic link to target in a folder, named after the target (first free name).
QString CreateLink(const QString &folder, const QString &target, QString *error);

} // namespace varnelle::ExplorerFileOps
