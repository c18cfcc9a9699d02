/*
 * Connects the rename widget to the window through ToolHost. The constructor creates the rename
 * widget, the preview, the explicit file list and the tag adjustments, gives the last three to the
 * host's panes and wires all four together. Window commands, menu entries and tab, folder and
 * selection notices reach the widget, and several of them act only while the host reports this
 * tool as active. The widget's mode toggles (preview, file list, ID3 tags) come back as signals
 * and decide how many panes the host shows and which page each side holds, depending on the view
 * button. Rename and sort results become undo entries under their owner ids, and a flag set when
 * an undo run starts marks a rename undo so the lists can follow the files back when it finishes.
 */
#include "gui/rename/FileRenameTool.h"

#include "core/common/FileTypes.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/common/ToolRun.h"
#include "gui/common/UndoController.h"
#include "gui/common/PaneList.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenaming.h"
#include "gui/rename/FileRenamingMP3.h"
#include "gui/common/FileRenamingPreview.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

#include <utility>

namespace varnelle {

namespace S = ShellStrings;

FileRenameTool::FileRenameTool(ToolHost &host) : m_host(host)
{
    // The rename widget is the one page not handed to a pane; widget() gives it to the window for
    // the Files tab.
    m_rename = new TFileRename;
    m_rename->setObjectName(QStringLiteral("FileRename01"));
    m_preview = new TFilenamePreview;
    m_preview->setObjectName(QStringLiteral("FilenamePreview01"));
    m_fileList = new TFileList;
    m_fileList->setObjectName(QStringLiteral("FileList01"));
    m_adjustments = new TMP3TagAdjustments;
    // The panes own the pages from here on.
    m_host.addPanePage(PaneSide::Left, QLatin1String(FileListPage), m_fileList);
    m_host.addPanePage(PaneSide::Right, QLatin1String(PreviewPage), m_preview);
    m_host.addPanePage(PaneSide::Right, QLatin1String(MP3TagsPage), m_adjustments);

    // The rename widget reads the tag panel, the file list and the preview through these pointers,
    // so all four must exist before they are linked.
    m_rename->setMP3TagAdjustments(m_adjustments);
    m_rename->setFileList(m_fileList);
    m_rename->setFilenamePreview(m_preview);
    // The file list's add button takes its files from the right pane's selection.
    m_fileList->setVirtualExplorerEasyListview(m_host.pane(PaneSide::Right));
    // One host sink serves the rename widget, the file list and the tag panel alike.
    setMessageSink(m_host.messageSink());
    createActions();
    connectWidget();
}

FileRenameTool::~FileRenameTool()
{
    // Undo entries were registered with this tool as owner, so the controller lets go of the tool
    // before the widgets are detached.
    m_host.undoController().forget(this);
    // The widgets outlive the tool for a moment while the window goes; they must not reach the
    // lists or each other any more.
    if (m_rename) {
        // Disconnecting the widget from this receiver stops OnRename, OnSort and the click signals
        // from reaching the tool's lambdas and slots.
        m_rename->disconnect(this);
        m_rename->setVirtualExplorerEasyListview(nullptr);
        m_rename->setFileList(nullptr);
        m_rename->setFilenamePreview(nullptr);
        m_rename->setMP3TagAdjustments(nullptr);
    }
    if (m_fileList)
        m_fileList->setVirtualExplorerEasyListview(nullptr);
}

QWidget *FileRenameTool::widget() const
{
    return m_rename;
}

TLangText FileRenameTool::title() const
{
    return S::TabRename;
}

void FileRenameTool::connectWidget()
{
    // The lambdas capture this reference to the host's controller rather than looking it up on
    // each signal.
    UndoController &undo = m_host.undoController();
    // Runs end on a worker: the lists re-read when the files have really moved.
    connect(m_rename, &TFileRename::OnRename, this, [this, &undo](bool possible) {
        // The flag from the run says whether the protocol allows an undo; the entry is filed under
        // the rename owner id.
        undo.setEntry(this, QLatin1String(RenameOwner), S::UndoRename, S::UndoRenameHint, possible);
        // m_refreshDeferred was set by rename(): a run started from a context menu re-reads the
        // lists deferred, otherwise at once.
        m_host.refreshLists(m_refreshDeferred);
    });
    // the window's undo of a rename: the file list and the preview follow the files back
    connect(undo.run(), &ToolRun::started, this, [this, &undo] {
        // Set at the start of every undo run, and true only for this tool's rename entry; a sort
        // undo or another tool's undo leaves it false.
        m_undoingRename = undo.owner() == this && undo.ownerId() == QLatin1String(RenameOwner);
    });
    connect(&undo, &UndoController::finished, this, [this] {
        // std::exchange reads and clears the flag together, so FilesReverted runs once per rename
        // undo and never after an unrelated one.
        if (std::exchange(m_undoingRename, false))
            m_rename->FilesReverted();
    });
    connect(m_rename, &TFileRename::OnSort, this, [this, &undo](bool possible) {
        undo.setEntry(this, QLatin1String(SortOwner), S::UndoSort, S::UndoSortHint, possible);
        // A sort refresh is never deferred.
        m_host.refreshLists(false);
    });
    connect(m_rename, &TFileRename::OnPreviewClick, this, [this] { previewClicked(); });
    connect(m_rename, &TFileRename::OnUseFileListClick, this, &FileRenameTool::useFileListClicked);
    connect(m_rename, &TFileRename::OnID3TagsClick, this, &FileRenameTool::id3TagsClicked);
    connect(m_rename, &TFileRename::OnPageControlChange, this, &FileRenameTool::layerChanged);
    connect(m_preview, &TFilenamePreview::OnBackBtnClick, this, [this] {
        // setPreviewActive behaves like a click, so turning the button off here also runs
        // previewClicked and restores the panes.
        if (m_host.isActive(this) && m_rename->PreviewActive())
            m_rename->setPreviewActive(false);
    });
}

void FileRenameTool::createActions()
{
    // Menu and shortcut renames pass true, so their list refresh is deferred like a context-menu
    // run.
    m_actions.create(m_rename, this, m_host, QStringLiteral("Files"), [this] { rename(true); },
                     [this] { markAllFiles(); });
}

void FileRenameTool::relabel(TLanguage language)
{
    m_fileList->setLanguage(language);
    m_rename->setLanguage(language);
    m_preview->setLanguage(language);
    m_adjustments->setLanguage(language);
    m_actions.relabel(LangStr(S::RenameFiles, language), LangStr(S::MarkAllFiles, language));
}

void FileRenameTool::bind(ExplorerList *list)
{
    m_rename->setVirtualExplorerEasyListview(list);
}

void FileRenameTool::applySettings(const TSettings &settings)
{
    m_rename->setProtocolFile(settings.protocolFile);
    m_rename->setStartConst(settings.startValue);
    m_rename->setWorkingDirectory(settings.workingFolder);
    if (const auto format = settings.DateFormat())
        m_rename->setDateFormat(*format);
    m_rename->setDllList(m_host.linkedLibraries());
}

void FileRenameTool::setMessageSink(MessageSink *sink)
{
    m_rename->setMessageSink(sink);
    m_fileList->setMessageSink(sink);
    m_adjustments->setMessageSink(sink);
}

QList<QAction *> FileRenameTool::menuActions(ToolMenu menu) const
{
    return m_actions.forMenu(menu);
}

// The New menu makes its item in the folder of the list this tool works on, whatever the tab.
void FileRenameTool::fillNewMenu(QMenu *menu)
{
    // Null when the rename widget works on a list that is not a PaneList; both items are then
    // disabled.
    PaneList *pane = currentPane();
    // The captions always come from the left pane, whichever pane the tool works on.
    const PaneList *texts = m_host.pane(PaneSide::Left);
    const bool hasFolder = pane && !pane->CurrentFolder().isEmpty();
    QAction *folder = menu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), texts->NewItemText(false),
                                      this, [this] { newItem(false); });
    folder->setObjectName(QStringLiteral("NewMenuFolder"));
    QAction *link = menu->addAction(texts->NewItemText(true), this, [this] { newItem(true); });
    link->setObjectName(QStringLiteral("NewMenuLink"));
    folder->setEnabled(hasFolder);
    // Short-circuiting on hasFolder means pane is only dereferenced here when it is non-null; a
    // link also needs a selected path.
    link->setEnabled(hasFolder && !pane->FirstSelectedPath().isEmpty());
}

bool FileRenameTool::commandEnabled(const QString &command) const
{
    if (command == QLatin1String(RenameCommand) || command == QLatin1String(MarkAllCommand))
        return true;
    // Sorting by artist exists only on the MP3 layer.
    if (command == QLatin1String(SortCommand))
        return m_rename->ActiveLayer() == rlMP3;
    return false;
}

void FileRenameTool::runCommand(const QString &command, bool fromContextMenu)
{
    if (command == QLatin1String(RenameCommand))
        rename(fromContextMenu);
    else if (command == QLatin1String(SortCommand) && m_host.isActive(this) && m_rename->ActiveLayer() == rlMP3)
        m_rename->SortByArtist();
    else if (command == QLatin1String(MarkAllCommand))
        markAllFiles();
}

void FileRenameTool::rename(bool fromContextMenu)
{
    if (!m_host.isActive(this))
        return;
    m_refreshDeferred = fromContextMenu;  // a context menu must close before the lists re-read
    // RenameFiles returns at once; OnRename fires later and reads m_refreshDeferred then.
    m_rename->RenameFiles();
}

void FileRenameTool::markAllFiles()
{
    markAll(m_rename->VirtualExplorerEasyListview(), false);
    // Focus moves only when the list is a PaneList.
    if (PaneList *pane = currentPane())
        pane->FocusList();
}

void FileRenameTool::newItem(bool link)
{
    PaneList *pane = currentPane();
    if (!pane || pane->CurrentFolder().isEmpty())
        return;
    QString error;
    // An empty path means failure, with the reason left in error for the status bar.
    const QString path = pane->CreateNewItem(link, &error);
    if (path.isEmpty()) {
        m_host.setStatusText(error);
        return;
    }
    // The pane and tree re-read first so the new item exists when it is selected; clearing first
    // leaves it the only selected item.
    pane->Refresh();
    pane->RefreshTree();
    pane->ClearSelection();
    pane->SetSelected(path, true);
}

PaneList *FileRenameTool::currentPane() const
{
    return m_host.paneOf(m_rename->VirtualExplorerEasyListview());
}

// ------------------------------------------------------------------------------------------------
// Tabs, folders and selections

void FileRenameTool::enter()
{
    const TRenameLayer layer = m_rename->ActiveLayer();
    // Only the TTF and MP3 layers push their own filter on entry; layerChanged passes true for
    // General and Functions where this passes false.
    if (layer == rlMP3 || layer == rlTTF)
        m_host.setFilterBoxes(m_rename->CurrentFileExtFilter(), false);
}

void FileRenameTool::leave()
{
    switchModesOff();
}

void FileRenameTool::switchModesOff()
{
    // Each setter behaves like a click and runs its pane handler, so only modes that are on are
    // switched; tags go first, then preview, then the file list.
    if (m_rename->ID3TagsActive())
        m_rename->setID3TagsActive(false);
    if (m_rename->PreviewActive())
        m_rename->setPreviewActive(false);
    if (m_rename->UseFileList())
        m_rename->setUseFileList(false);
}

void FileRenameTool::folderChanged(ExplorerList *list)
{
    if (!m_host.isActive(this))
        return;
    // Called after the window has bound the tools to the list.
    m_rename->SetCurrentFile(list->FirstSelectedPath());
    // With a recursive search the preview is not recomputed on a folder change.
    if (m_rename->PreviewActive() && !m_rename->SearchRecursive())
        m_rename->UpdatePreview();
}

void FileRenameTool::selectionChanged(ExplorerList *list)
{
    if (!m_host.isActive(this))
        return;
    // The preview is recomputed only while it is down and the search is not recursive; otherwise
    // the first selected path becomes the current file.
    if (m_rename->SearchRecursive() || !m_rename->PreviewActive())
        m_rename->SetCurrentFile(list->FirstSelectedPath());
    else
        m_rename->UpdatePreview();
}

bool FileRenameTool::holdsPanes() const
{
    // The file-list mode holds only the left pane, so holdsRightPage leaves it out.
    return m_rename->ID3TagsActive() || m_rename->UseFileList() || m_rename->PreviewActive();
}

bool FileRenameTool::holdsRightPage() const
{
    return m_rename->ID3TagsActive() || m_rename->PreviewActive();
}

bool FileRenameTool::opensFiles() const
{
    return true;
}

void FileRenameTool::openFiles(const QStringList &files)
{
    // The entries are replaced before the list is shown; checking a box that is already checked
    // changes nothing, so in that case the pane handler is called directly.
    m_fileList->setFiles(files);
    // The box's own handler shows the list in the left pane.
    if (m_rename->UseFileList())
        useFileListClicked(true);
    else
        m_rename->setUseFileList(true);
}

// ------------------------------------------------------------------------------------------------
// The widget's modes and the panes

void FileRenameTool::previewClicked()
{
    // Runs after the button has toggled, so PreviewActive() is already the new state.
    const QString view = m_host.viewButton();
    const bool noneOfThree = view == QLatin1String(OnePaneButton);
    // Preview just went off: one-pane view without a file list returns to one pane; with the file
    // list or the two-panes button the right pane shows the explorer again; otherwise the view
    // button's page returns.
    if (!m_rename->PreviewActive()) {
        if (noneOfThree && !m_rename->UseFileList())
            m_host.setTwoPanes(false);
        if (m_rename->UseFileList() || view == QLatin1String(TwoPanesButton))
            m_host.showPanePage(PaneSide::Right, QLatin1String(ExplorerPage));
        else if (!noneOfThree)
            m_host.showViewButtonPage();
        return;
    }
    // The right pane is about to show the preview, so unless the left pane holds the file list,
    // the right pane's marked files move to the left list and the widget works on it.
    if (m_host.panePage(PaneSide::Left) != QLatin1String(FileListPage)) {
        transferMarks();
        m_rename->setVirtualExplorerEasyListview(m_host.pane(PaneSide::Left));
    }
    if (noneOfThree)
        m_host.setTwoPanes(true);
    m_host.showPanePage(PaneSide::Right, QLatin1String(PreviewPage));
    // The tools rebind to the left pane, as the right one now shows the preview.
    m_host.bindTools(PaneSide::Left);
    m_rename->UpdatePreview();
}

void FileRenameTool::useFileListClicked(bool activated)
{
    // The viewer's button keeps two panes here as the two-panes button does; others do not.
    const QString view = m_host.viewButton();
    const bool twoOrViewer = view == QLatin1String(TwoPanesButton) || view == QLatin1String(ViewerButton);
    // On: two panes are forced unless the view already has them, and the right pane keeps the
    // preview when it is down; off: one pane returns only when neither the view nor the preview
    // needs two.
    if (activated) {
        if (!twoOrViewer)
            m_host.setTwoPanes(true);
        m_host.showPanePage(PaneSide::Left, QLatin1String(FileListPage));
        if (!m_rename->PreviewActive())
            m_host.showPanePage(PaneSide::Right, QLatin1String(ExplorerPage));
    } else {
        if (!twoOrViewer && !m_rename->PreviewActive())
            m_host.setTwoPanes(false);
        m_host.showPanePage(PaneSide::Left, QLatin1String(ExplorerPage));
    }
}

void FileRenameTool::id3TagsClicked(bool activated)
{
    const bool noneOfThree = m_host.viewButton() == QLatin1String(OnePaneButton);
    if (activated) {
        // Tags and preview both use the right pane, so the preview is switched off first, which
        // runs its own handler.
        if (m_rename->PreviewActive())
            m_rename->setPreviewActive(false);
        if (noneOfThree)
            m_host.setTwoPanes(true);
        m_host.showPanePage(PaneSide::Right, QLatin1String(MP3TagsPage));
    } else {
        if (noneOfThree)
            m_host.setTwoPanes(false);
        m_host.showViewButtonPage();
    }
}

void FileRenameTool::layerChanged(const QString &fileExtFilter)
{
    const TRenameLayer layer = m_rename->ActiveLayer();
    // General and Functions pass true, the TTF and MP3 layers false.
    m_host.setFilterBoxes(fileExtFilter, layer == rlGeneral || layer == rlFunctions);
    if (m_host.isActive(this))
        m_host.updateCommands();
}

// Only when the tool works on the right list: its marked files move into the left list.
void FileRenameTool::transferMarks()
{
    PaneList *left = m_host.pane(PaneSide::Left);
    PaneList *right = m_host.pane(PaneSide::Right);
    if (m_rename->VirtualExplorerEasyListview() != right)
        return;
    // The left list browses to the right list's folder first so the collected paths exist there
    // when they are selected; only file items are carried over.
    left->BrowseTo(right->CurrentFolder());
    QStringList paths;
    for (const ExplorerItem &item : right->SelectedItems())
        if (IsFileItem(item))
            paths << item.path;
    left->ClearSelection();
    for (const QString &p : paths)
        left->SetSelected(p, true);
    left->FocusList();
}

} // namespace varnelle
