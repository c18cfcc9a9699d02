#pragma once
// The pane's bars: mounted drives above the tree, the places and the seven view buttons below the
// list, and the tree's roots. Drives follow the process's mount watcher.

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"

#include <QList>

class QAction;
class QButtonGroup;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace varnelle {

class TExplorerPaneState;

class TExplorerBars
{
public:
    explicit TExplorerBars(TExplorerPaneState *pane);

    /// The drive bar at the top of the pane (with ppDriveBar).
    void buildDriveBar(QVBoxLayout *outer);
    /// The strip below the list with the places bar and the view buttons, each when asked for.
    void buildStrip(QVBoxLayout *outer, bool places, bool viewButtons);
    /// Starts following the mount table (after the tree and the drive bar exist).
    void watchMounts();
    /// Re-reads the mounted drives into the drive bar and the tree's roots.
    void rebuildDrives();
    /// Hints as tool tips and status tips, in the pane's language.
    void applyTexts();
    /// Checks the button of the pane's view mode.
    void showMode(ExplorerViewMode mode);

    QToolButton *viewButton(int index) const { return m_viewButtons[index]; }
    QList<QAction *> placeActions() const { return m_placeActions; }

private:
    void buildViewButtons(QWidget *strip);
    void buildPlaces();

    TExplorerPaneState *d;
    QToolBar *m_driveBar = nullptr;
    QToolBar *m_placesBar = nullptr;
    QButtonGroup *m_viewGroup = nullptr;
    QToolButton *m_viewButtons[7] = {};
    QList<QAction *> m_placeActions;
    QAction *m_upAction = nullptr;
};

} // namespace varnelle
