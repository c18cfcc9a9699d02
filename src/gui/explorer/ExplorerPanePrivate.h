/*
 * Declares the private half of TExplorerPane. It holds the pane's widgets, its owned parts and its
 * reload and preview state. It also overrides the pure virtual calls of TExplorerPaneState, so the
 * bars, actions and transfer can query and drive the pane through that interface. The parts are
 * held by unique_ptr and are destroyed with this object, while the widgets are held as plain
 * pointers.
 */
#pragma once
// The pane's widgets and state; its parts (bars, actions, transfers) see them as TExplorerPaneState.

#include "gui/explorer/ExplorerPane.h"
#include "gui/explorer/ExplorerPaneState.h"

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

class TExplorerPanePrivate : public TExplorerPaneState
{
public:
    explicit TExplorerPanePrivate(TExplorerPane *pane);
    ~TExplorerPanePrivate();

    // Back pointer to the public pane given to the constructor.
    TExplorerPane *q;
    int parts = 0;
    TThumbnailOptions thumbOptions;
    ExplorerFilter treeFilter{true, false, false};

    TThumbnailLoader *thumbs = nullptr;
    TExplorerDelegate *delegate = nullptr;
    QTreeView *report = nullptr;
    QStackedWidget *stack = nullptr;
    QLabel *filmPreview = nullptr;
    QWidget *listPage = nullptr;
    QVBoxLayout *listLayout = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *treePanel = nullptr;
    TExplorerStatusBar *status = nullptr;
    TVSTComboBoxFilter *filterBox = nullptr;
    // The bars and actions are owned here and are released when this object is destroyed, unlike
    // the plain widget pointers above.
    std::unique_ptr<TExplorerBars> bars;
    std::unique_ptr<TExplorerActions> actions;

    // The watcher is owned here too, so resetting or replacing it releases the previous one.
    std::unique_ptr<platform::FolderWatcher> watcher;
    bool watching = true;
    QTimer reloadTimer;
    qint64 lastReloadMs = 0;
    int updateDepth = 0;
    // Watches a future that yields a QImage. As a plain member, it lives exactly as long as this
    // object.
    QFutureWatcher<QImage> previewWatcher;
    QString previewPath;

    /// Selection as a flag per row, from the selection ranges (fast for select-all).
    std::vector<char> selectedFlags() const;
    QAbstractItemView *currentView() const override;
    QStringList selectedPaths() const override;

    void build();
    void applyMode();
    void applyTexts();
    void updateStatus();
    void fitReportColumns();
    void updateFilmPreview();
    void syncTree() override;
    void watch();
    void scheduleReload();
    void liveReload();
    void open(const QModelIndex &index);
    void openPath(const QString &path, bool isFolder) override;
    void goUp() override;
    void userBrowse(const QString &folder) override;
    void refreshAfterChange(const QString &folder) override;
    void selectOnly(const QStringList &paths) override;
    // These members are not part of TExplorerPaneState, so only code that sees this class can call
    // them.
    void renameFailed(const QString &path, const QString &error);
    bool handleDrop(QDropEvent *event, QAbstractItemView *view);
    void warn(const QString &text) override;
    void activated() override;
    void itemCreated(const QString &path) override;
    void itemsChanged() override;

private:
    void buildListPage();
    void buildReport();
    void buildTree(QVBoxLayout *outer);
    void connectViews();
};

} // namespace varnelle
