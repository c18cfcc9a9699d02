#pragma once
// The pane's texts that come from the shell's table rather than its own.

#include <QString>

namespace varnelle {

/// Texts the main window replaces when the language changes (shell table entries).
struct TExplorerPackTexts
{
    QString newFolder = QStringLiteral("New Folder");          ///< default name of a new folder
    QString paste = QStringLiteral("Paste");
    QString pasteShortcut = QStringLiteral("Paste Shortcut");
    QString properties = QStringLiteral("Properties");
    QString newPrefix = QStringLiteral("New ");                ///< prefix of the New menu entries
    QString folder = QStringLiteral("Folder");                 ///< New menu: folder entry
    QString shortcut = QStringLiteral("Shortcut");             ///< New menu: link entry
};

} // namespace varnelle
