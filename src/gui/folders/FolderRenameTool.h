#pragma once
// The folder rename as the window sees it: its widget on the Folders tab, its own name preview in
// the right pane, its menu entries, and its record as the undo owner.

#include "core/folders/FolderRenameRun.h"
#include "gui/common/RenameMenuActions.h"
#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFilenamePreview;
class TFolderRename;

class FolderRenameTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    /// The owner id of the undo record; the same as the run writes beside it.
    static constexpr const char *RenameOwner = FolderRenameOwner;
    static constexpr const char *PreviewPage = "FolderPreview";

    explicit FolderRenameTool(ToolHost &host);
    ~FolderRenameTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

    QList<QAction *> menuActions(ToolMenu menu) const override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;

    void leave() override;
    void folderChanged(ExplorerList *list) override;
    void selectionChanged(ExplorerList *list) override;
    bool holdsPanes() const override;
    bool holdsRightPage() const override;

    TFolderRename *renameWidget() const { return m_rename; }

private:
    void createActions();
    void rename(bool fromContextMenu);
    void markAllFolders();
    void previewClicked(bool activated);
    void transferMarks();

    ToolHost &m_host;
    TFolderRename *m_rename = nullptr;
    TFilenamePreview *m_preview = nullptr;
    RenameMenuActions m_actions;
    bool m_refreshDeferred = false;
};

} // namespace varnelle
