#pragma once
// One explorer pane: folder tree with the filter box, drive and places bars, the file list in seven
// views with thumbnails, its view buttons and status bar. Implements PaneList, all the tools see of
// it; its own commands are actions found by name, and pastes run as a job. The
// parts live in ExplorerPanePrivate (views, navigation; built in ExplorerPaneLayout), ExplorerBars,
// ExplorerActions and ExplorerTransfer, which see the pane as an ExplorerPaneState.

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"
#include "gui/explorer/ExplorerPackTexts.h"
#include "gui/explorer/ThumbnailOptions.h"
#include "gui/common/PaneList.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QMenu;
class QTreeView;

namespace varnelle {

class TVSTComboBoxFilter;
class TExplorerModel;
class TExplorerPanePrivate;

class TExplorerPane : public QWidget, public PaneList
{
    Q_OBJECT
public:
    /// Parts the pane shows; the search result list uses ppList | ppStatusBar | ppViewButtons.
    enum TPanePart {
        ppTree = 0x01,         ///< folder tree with the filter box under it
        ppDriveBar = 0x02,     ///< mounted drives above the tree
        ppPlacesBar = 0x04,    ///< home, desktop, documents, … below the list
        ppViewButtons = 0x08,  ///< the seven view buttons
        ppStatusBar = 0x10,    ///< "Number", "Marked" and size fields
        ppList = 0x20,         ///< always present
        ppAll = 0x3F
    };

    /// Builds the pane; it shows no folder until BrowseTo(). UI thread only.
    explicit TExplorerPane(QWidget *parent = nullptr, int parts = ppAll);
    ~TExplorerPane() override;

    // ---- ExplorerList (all synchronous: after BrowseTo()/Refresh() returns, Items() is current)

    QList<ExplorerItem> Items() const override;
    QList<ExplorerItem> SelectedItems() const override;
    QString FirstSelectedPath() const override;
    int ItemCount() const override;
    int SelectedCount() const override;
    QString CurrentFolder() const override;
    /// Reads the folder (names and types; about 0.1 s for 100 000 entries) and syncs the tree.
    bool BrowseTo(const QString &folder) override;
    void SelectAll() override;
    void ClearSelection() override;
    bool SetSelected(const QString &path, bool selected) override;
    /// Adds an item at its sorted place (search results may come from many folders).
    bool AddItem(const QString &path) override;
    /// Removes every item; the list then shows no folder and watches nothing.
    void Clear() override;
    /// Nested; while suspended the views do not repaint. EndUpdate() repaints once.
    void BeginUpdate() override;
    void EndUpdate() override;
    /// Re-reads the folder, keeping selection, current item and scroll position of unchanged items.
    void Refresh() override;
    ExplorerViewMode ViewMode() const override;
    void SetViewMode(ExplorerViewMode mode) override;
    ExplorerFilter Filter() const override;
    /// Takes effect at once (the folder is re-read).
    void SetFilter(const ExplorerFilter &filter) override;
    void SetEnumerationFilter(const ExplorerEnumerationFilter *filter) override;
    /// Point in the coordinates of the list's viewport (the widget ListViewport() returns).
    QString ItemAt(const QPoint &point) const override;

    // ---- pane

    /// Re-labels the pane's own texts (menus, view button hints, status prefixes).
    void setLanguage(TLanguage language);
    TLanguage Language() const;
    /// Texts of the New menu and the background menu, replaced by the main window.
    void setPackTexts(const TExplorerPackTexts &texts);
    TExplorerPackTexts PackTexts() const;
    /// newPrefix + folder or newPrefix + shortcut.
    QString NewItemText(bool link) const override;
    QString CreateNewItem(bool link, QString *error) override;

    void setThumbnailOptions(const TThumbnailOptions &options);
    TThumbnailOptions ThumbnailOptions() const;

    /// What the folder tree shows (folders are always shown; hidden ones on request).
    void setTreeFilter(const ExplorerFilter &filter);
    ExplorerFilter TreeFilter() const;
    /// Re-reads the expanded nodes of the tree and the drive bar.
    void RefreshTree() override;

    /// Live updates by inotify on the shown folder (on by default).
    void setWatching(bool on);
    bool Watching() const;

    /// Sum of the sizes of the selected non-folder items. In folders of more than 5 000 entries
    /// sizes arrive from a worker shortly after BrowseTo(); the status bar follows by itself.
    qint64 SelectedSize() const;
    /// SizeText() of core/common/SizeFormat.h, kept for callers of the pane.
    static QString SizeText(qint64 bytes);
    /// Sets a status bar field (0..2) directly; the pane also fills them itself on every folder
    /// and selection change.
    void setStatusField(int index, const QString &text);
    QString StatusField(int index) const;

    /// The pane's own commands, made once: "Open", "OpenDefault", "Cut", "Copy", "Paste",
    /// "PasteLink", "Rename", "Trash", "Properties", "Refresh", "NewFolder", "NewLink". Triggered
    /// outside a menu they work on the list's selection and the folder shown. nullptr for another name.
    QAction *Action(const QString &name) const;
    QStringList ActionNames() const;

    /// A paste or drop is being carried out off the UI thread (progress and Abort under the list).
    bool TransferRunning() const;
    /// Stops the running paste after the current file; TransferFinished() follows.
    void AbortTransfer();

    /// Which context menu of the list.
    enum class TMenuKind { Items, Background };
    /// Actions the program adds to the item or background menu of the list, after the pane's own
    /// entries and a separator; hidden actions are left out. Not owned.
    void setMenuActions(TMenuKind menu, const QList<QAction *> &actions);
    /// Called before the item menu (onItems true) or the background menu (false) is shown; append
    /// entries or submenus to the menu. The pane's own entries are already in it. Superseded by
    /// setMenuActions(); kept until the program no longer uses it.
    void setContextMenuHook(std::function<void(QMenu *menu, bool onItems)> hook);

    /// The filter box under the tree (nullptr without ppTree); it is attached to this list.
    TVSTComboBoxFilter *FilterBox() const override;

    /// Width of the tree panel (the splitter's first part), for storing at shutdown.
    int TreePanelWidth() const;
    void setTreePanelWidth(int width);

    /// The widgets, for focus, hit tests and GUI tests.
    QAbstractItemView *ListView() const;   ///< the view of the current mode
    QWidget *ListViewport() const override;  ///< its viewport (ItemAt() coordinates)
    QTreeView *TreeView() const;           ///< nullptr without ppTree
    TExplorerModel *Model() const;

    /// Thumbnails still being made for the current folder (tests, benchmark).
    int PendingThumbnails() const;
    /// Focuses the list.
    void FocusList() override;

Q_SIGNALS:
    /// The user works in the list or the tree (click, key, focus): bind the tools to this pane.
    void Activated();
    /// The list shows another folder (BrowseTo, tree, double click, places); path without trailing "/".
    void FolderChanged(const QString &folder);
    void SelectionChanged();
    /// The mouse moves over the list; pos in viewport coordinates (thumbnail hint).
    void ListMouseMove(const QPoint &pos);
    /// The mouse left the list.
    void ListMouseLeave();
    /// A folder or link was created through the New menu or the background menu.
    void ItemCreated(const QString &path);
    /// Files were changed by the pane itself (paste, rename, trash, new item).
    void ItemsChanged();
    void ViewModeChanged(varnelle::ExplorerViewMode mode);
    /// A paste or drop ended; the list shows its outcome and failures were reported.
    void TransferFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QKeyEvent *event, bool inList);

    friend class TExplorerPanePrivate;
    TExplorerPanePrivate *d;
};

} // namespace varnelle
