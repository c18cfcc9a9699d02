#pragma once
// The rename tool as the window sees it: the rename widget on the Files tab, the file-name preview
// in the right pane and the explicit file list in the left pane, and how they follow the user's
// tabs, folders and view buttons.

#include "core/rename/MP3SortRun.h"
#include "gui/common/RenameMenuActions.h"
#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class PaneList;
class ToolHost;
class TFileList;
class TFileRename;
class TFilenamePreview;
class TMP3TagAdjustments;

class FileRenameTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    /// Owner ids of the undo record: a rename run, and a sort run of the MP3 tab.
    static constexpr const char *RenameOwner = RenameProtocolOwner;
    static constexpr const char *SortOwner = MP3SortProtocolOwner;
    /// Pane pages the tool registers with the host.
    static constexpr const char *PreviewPage = "Preview";
    static constexpr const char *FileListPage = "FileList";
    static constexpr const char *MP3TagsPage = "MP3ID3Tags";
    /// The file viewer's view button, which the file-list mode treats as the two-panes one.
    static constexpr const char *ViewerButton = "Viewer";

    explicit FileRenameTool(ToolHost &host);
    ~FileRenameTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

    QList<QAction *> menuActions(ToolMenu menu) const override;
    void fillNewMenu(QMenu *menu) override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;

    void enter() override;
    void leave() override;
    void folderChanged(ExplorerList *list) override;
    void selectionChanged(ExplorerList *list) override;
    bool holdsPanes() const override;
    bool holdsRightPage() const override;
    bool opensFiles() const override;
    /// The files become the explicit file list, and the list is used and shown.
    void openFiles(const QStringList &files) override;

private:
    void connectWidget();
    void createActions();
    void rename(bool fromContextMenu);
    void markAllFiles();
    void newItem(bool link);
    /// The pane the rename widget works on (nullptr for another kind of list).
    PaneList *currentPane() const;

    void previewClicked();
    void useFileListClicked(bool activated);
    void id3TagsClicked(bool activated);
    void layerChanged(const QString &fileExtFilter);
    void transferMarks();
    /// Tag page, preview and file-list mode off where on.
    void switchModesOff();

    ToolHost &m_host;
    // Parent-owned once the window has placed them; the tool only points at them.
    TFileRename *m_rename = nullptr;
    TFilenamePreview *m_preview = nullptr;
    TFileList *m_fileList = nullptr;
    TMP3TagAdjustments *m_adjustments = nullptr;
    RenameMenuActions m_actions;
    bool m_refreshDeferred = false;
    bool m_undoingRename = false;  ///< the window's undo now running reverts a rename
};

} // namespace varnelle
