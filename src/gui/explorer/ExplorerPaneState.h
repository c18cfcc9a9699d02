#pragma once
// What the pane's parts (bars, actions, transfers) see of the pane: the widgets and state they
// share, and the pane's calls they make. The pane's private half implements it; the parts never
// include the pane itself, which builds them.

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"
#include "gui/common/PaneList.h"
#include "gui/explorer/ExplorerPackTexts.h"

#include <QStringList>

class QAbstractItemView;
class QListView;
class QTreeView;
class QWidget;

namespace varnelle {

class TExplorerModel;
class TExplorerTransfer;
class TFolderTreeModel;

class TExplorerPaneState
{
public:
    TExplorerPaneState(QWidget *paneWidget, PaneList *paneList) : widget(paneWidget), pane(paneList) {}
    virtual ~TExplorerPaneState() = default;
    TExplorerPaneState(const TExplorerPaneState &) = delete;
    TExplorerPaneState &operator=(const TExplorerPaneState &) = delete;

    /// Absolute, clean, without trailing "/" (but "/" itself); empty stays empty.
    static QString NormalFolder(const QString &folder);

    QWidget *const widget;  ///< the pane: parent of the parts' widgets, context of their connections
    PaneList *const pane;   ///< the pane as the tools see it (refresh, view mode, selection)

    TLanguage language = lgGerman;
    TExplorerPackTexts packTexts;
    ExplorerViewMode mode = ExplorerViewMode::List;
    TExplorerModel *model = nullptr;
    QListView *list = nullptr;
    QTreeView *tree = nullptr;
    TFolderTreeModel *treeModel = nullptr;
    TExplorerTransfer *transfer = nullptr;
    bool syncingTree = false;

    virtual QAbstractItemView *currentView() const = 0;
    virtual QStringList selectedPaths() const = 0;
    virtual void syncTree() = 0;
    virtual void openPath(const QString &path, bool isFolder) = 0;
    virtual void goUp() = 0;
    virtual void userBrowse(const QString &folder) = 0;
    /// Shows the pane's changes: the list, the folder in the tree, and tells the program.
    virtual void refreshAfterChange(const QString &folder) = 0;
    virtual void selectOnly(const QStringList &paths) = 0;
    /// Shown without blocking the caller: failures arrive from edits, drops and menu commands.
    virtual void warn(const QString &text) = 0;

    // the pane's signals
    virtual void activated() = 0;
    virtual void itemCreated(const QString &path) = 0;
    virtual void itemsChanged() = 0;
};

} // namespace varnelle
