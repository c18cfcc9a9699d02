#pragma once
// The pane's widgets and state, shared by the pane and its helpers (bars, actions, transfers).

#include "gui/explorer/ExplorerPane.h"

#include "core/platform/FolderWatcher.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QDropEvent;
class QLabel;
class QListView;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace varnelle {

class TExplorerActions;
class TExplorerBars;
class TExplorerDelegate;
class TExplorerStatusBar;
class TExplorerTransfer;
class TFolderTreeModel;
class TThumbnailLoader;

class TExplorerPanePrivate
{
public:
    explicit TExplorerPanePrivate(TExplorerPane *pane);
    ~TExplorerPanePrivate();

    /// Absolute, clean, without trailing "/" (but "/" itself); empty stays empty.
    static QString NormalFolder(const QString &folder);

    TExplorerPane *q;
    int parts = 0;
    TLanguage language = lgGerman;
    TExplorerPackTexts packTexts;
    TThumbnailOptions thumbOptions;
    ExplorerViewMode mode = ExplorerViewMode::List;
    ExplorerFilter treeFilter{true, false, false};

    TExplorerModel *model = nullptr;
    TThumbnailLoader *thumbs = nullptr;
    TExplorerDelegate *delegate = nullptr;
    QListView *list = nullptr;
    QTreeView *report = nullptr;
    QStackedWidget *stack = nullptr;
    QLabel *filmPreview = nullptr;
    QWidget *listPage = nullptr;
    QVBoxLayout *listLayout = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *treePanel = nullptr;
    QTreeView *tree = nullptr;
    TFolderTreeModel *treeModel = nullptr;
    TExplorerStatusBar *status = nullptr;
    TVSTComboBoxFilter *filterBox = nullptr;
    std::unique_ptr<TExplorerBars> bars;
    std::unique_ptr<TExplorerActions> actions;
    TExplorerTransfer *transfer = nullptr;

    std::unique_ptr<platform::FolderWatcher> watcher;
    bool watching = true;
    QTimer reloadTimer;
    qint64 lastReloadMs = 0;
    int updateDepth = 0;
    bool syncingTree = false;
    QFutureWatcher<QImage> previewWatcher;
    QString previewPath;

    /// Selection as a flag per row, from the selection ranges (fast for select-all).
    std::vector<char> selectedFlags() const;
    QAbstractItemView *currentView() const;
    QStringList selectedPaths() const;

    void build();
    void applyMode();
    void applyTexts();
    void updateStatus();
    void fitReportColumns();
    void updateFilmPreview();
    void syncTree();
    void watch();
    void scheduleReload();
    void liveReload();
    void open(const QModelIndex &index);
    void openPath(const QString &path, bool isFolder);
    void goUp();
    void userBrowse(const QString &folder);
    /// Shows the pane's changes: the list, the folder in the tree, and tells the program.
    void refreshAfterChange(const QString &folder);
    void selectOnly(const QStringList &paths);
    void renameFailed(const QString &path, const QString &error);
    bool handleDrop(QDropEvent *event, QAbstractItemView *view);
    /// Shown without blocking the caller: failures arrive from edits, drops and menu commands.
    void warn(const QString &text);

private:
    void buildListPage();
    void buildReport();
    void buildTree(QVBoxLayout *outer);
    void connectViews();
};

} // namespace varnelle
