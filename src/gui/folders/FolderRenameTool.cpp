/*
 * Adapts the folder rename widget to the host window as a tool page. The constructor builds the
 * widget and its own preview, puts the preview into the right pane, hands over the host's message
 * sink and creates the menu actions. It then ties the widget's OnRename to the undo entry and a
 * list refresh, and ties preview toggling to the pane layout. Commands act only while the host
 * reports this tool active, and folder or selection changes refresh the preview only while it is
 * on. The destructor detaches the tool from the undo controller and the widget.
 */
#include "gui/folders/FolderRenameTool.h"

#include "core/common/FileTypes.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/common/UndoController.h"
#include "gui/common/PaneList.h"
#include "gui/folders/FolderRenaming.h"
#include "gui/common/FileRenamingPreview.h"

#include <QAction>

namespace varnelle {

namespace S = ShellStrings;

FolderRenameTool::FolderRenameTool(ToolHost &host) : m_host(host)
{
    m_rename = new TFolderRename;
    m_rename->setObjectName(QStringLiteral("FolderRename01"));
    m_preview = new TFilenamePreview;
    m_preview->setObjectName(QStringLiteral("FolderRenamePreview"));
    m_host.addPanePage(PaneSide::Right, QLatin1String(PreviewPage), m_preview);  // the pane owns it
    m_rename->setFilenamePreview(m_preview);
    setMessageSink(m_host.messageSink());
    createActions();

    UndoController &undo = m_host.undoController();
    // The run ends on a worker: the lists re-read when the folders have really moved.
    connect(m_rename, &TFolderRename::OnRename, this, [this, &undo](bool possible) {
        undo.setEntry(this, QLatin1String(RenameOwner), S::UndoRename, S::UndoRenameHint, possible);
        // m_refreshDeferred holds whatever the last rename() call set, so a run started from a
        // context menu refreshes deferred.
        m_host.refreshLists(m_refreshDeferred);
    });
    connect(m_rename, &TFolderRename::OnPreviewClick, this, &FolderRenameTool::previewClicked);
    connect(m_preview, &TFilenamePreview::OnBackBtnClick, this, [this] {
        if (m_host.isActive(this) && m_rename->PreviewActive())
            m_rename->setPreviewActive(false);
    });
}

FolderRenameTool::~FolderRenameTool()
{
    // The undo controller is told first, so that it keeps no entry owned by a tool that is going
    // away.
    m_host.undoController().forget(this);
    if (m_rename) {
        // The widget is cut off from this tool's slots, its bound list and the preview, so nothing
        // it does later reaches objects tied to this tool.
        m_rename->disconnect(this);
        m_rename->setVirtualExplorerEasyListview(nullptr);
        m_rename->setFilenamePreview(nullptr);
    }
}

QWidget *FolderRenameTool::widget() const
{
    return m_rename;
}

TLangText FolderRenameTool::title() const
{
    return S::TabRename;
}

void FolderRenameTool::createActions()
{
    // The menu's rename callback passes true, so a rename from these actions defers the list
    // refresh as a context-menu run does.
    m_actions.create(m_rename, this, m_host, QStringLiteral("Folders"), [this] { rename(true); },
                     [this] { markAllFolders(); });
}

void FolderRenameTool::relabel(TLanguage language)
{
    m_rename->setLanguage(language);
    m_preview->setLanguage(language);
    m_actions.relabel(LangStr(S::RenameFolders, language), LangStr(S::MarkAllFolders, language));
}

void FolderRenameTool::bind(ExplorerList *list)
{
    m_rename->setVirtualExplorerEasyListview(list);
}

void FolderRenameTool::applySettings(const TSettings &settings)
{
    m_rename->setProtocolFile(settings.protocolFile);
    m_rename->setWorkingDirectory(settings.workingFolder);
}

void FolderRenameTool::setMessageSink(MessageSink *sink)
{
    m_rename->setMessageSink(sink);
}

QList<QAction *> FolderRenameTool::menuActions(ToolMenu menu) const
{
    return m_actions.forMenu(menu);
}

bool FolderRenameTool::commandEnabled(const QString &command) const
{
    // Only these two commands are handled; runCommand ignores any other.
    return command == QLatin1String(RenameCommand) || command == QLatin1String(MarkAllCommand);
}

void FolderRenameTool::runCommand(const QString &command, bool fromContextMenu)
{
    if (command == QLatin1String(RenameCommand))
        rename(fromContextMenu);
    else if (command == QLatin1String(MarkAllCommand))
        markAllFolders();
}

void FolderRenameTool::rename(bool fromContextMenu)
{
    if (!m_host.isActive(this))
        return;
    m_refreshDeferred = fromContextMenu;  // a context menu must close before the lists re-read
    m_rename->RenameFolders();
}

void FolderRenameTool::markAllFolders()
{
    // paneOf may return null when the bound list is not one of the host's panes; focus then stays
    // where it is.
    markAll(m_rename->VirtualExplorerEasyListview(), true);
    if (PaneList *pane = m_host.paneOf(m_rename->VirtualExplorerEasyListview()))
        pane->FocusList();
}

void FolderRenameTool::leave()
{
    if (m_rename->PreviewActive())
        m_rename->setPreviewActive(false);
}

void FolderRenameTool::folderChanged(ExplorerList *)
{
    if (m_host.isActive(this) && m_rename->PreviewActive())
        m_rename->UpdatePreview();
}

void FolderRenameTool::selectionChanged(ExplorerList *)
{
    if (m_host.isActive(this) && m_rename->PreviewActive())
        m_rename->UpdatePreview();
}

// Both answers follow the preview button. While it is checked, the tool keeps the panes and the
// right page for itself.
bool FolderRenameTool::holdsPanes() const
{
    return m_rename->PreviewActive();
}

bool FolderRenameTool::holdsRightPage() const
{
    return m_rename->PreviewActive();
}

// Off: a one-pane view drops the second pane again, a two-pane view shows the explorer page on the
// right, and any other view shows its own page. On: marks move left, the widget binds to the left
// pane, a one-pane view opens the second pane, and the right side shows the preview.
void FolderRenameTool::previewClicked(bool activated)
{
    const QString view = m_host.viewButton();
    const bool noneOfThree = view == QLatin1String(OnePaneButton);
    if (!activated) {
        if (noneOfThree)
            m_host.setTwoPanes(false);
        if (view == QLatin1String(TwoPanesButton))
            m_host.showPanePage(PaneSide::Right, QLatin1String(ExplorerPage));
        else if (!noneOfThree)
            m_host.showViewButtonPage();
        return;
    }
    // This must run before the widget is rebound to the left pane, because transferMarks checks
    // whether it is still bound to the right one.
    transferMarks();
    m_rename->setVirtualExplorerEasyListview(m_host.pane(PaneSide::Left));
    if (noneOfThree)
        m_host.setTwoPanes(true);
    m_host.showPanePage(PaneSide::Right, QLatin1String(PreviewPage));
    // The other tools are bound to the left pane as well, because the right one now holds the
    // preview.
    m_host.bindTools(PaneSide::Left);
}

// Only when the tool works on the right list: its marked folders move into the left list, which
// the preview covers no longer.
void FolderRenameTool::transferMarks()
{
    PaneList *left = m_host.pane(PaneSide::Left);
    PaneList *right = m_host.pane(PaneSide::Right);
    if (m_rename->VirtualExplorerEasyListview() != right)
        return;
    left->BrowseTo(right->CurrentFolder());
    QStringList paths;
    // Only folder items are carried over; files selected in the right list are left behind.
    for (const ExplorerItem &item : right->SelectedItems())
        if (!IsFileItem(item))
            paths << item.path;
    // The left selection is cleared first, so that afterwards only the transferred folders are
    // selected there.
    left->ClearSelection();
    for (const QString &p : paths)
        left->SetSelected(p, true);
    left->FocusList();
}

} // namespace varnelle
