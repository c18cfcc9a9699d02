#pragma once
// TFolderStructure: edits a tree of folder names, reads one from disk, stores and loads it as an
// ".ord" template in the working folder, and creates it below a destination folder.

#include "core/common/LangText.h"
#include "core/folders/FolderTree.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace varnelle {

class DestinationField;
class ExplorerList;
class ToolRun;
class MessageSink;

class TFolderStructure : public QWidget
{
    Q_OBJECT
public:
    explicit TFolderStructure(QWidget *parent = nullptr);
    ~TFolderStructure() override;

    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);
    ExplorerList *VirtualExplorerEasyListview() const { return FList; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { FList = list; }
    QString WorkingDirectory() const { return FWorkingDirectory; }
    /// Appends the trailing "/" and lists the stored templates again.
    void setWorkingDirectory(const QString &folder);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// The tree as it stands (sorted at every level).
    FolderNodes nodes() const;
    void setNodes(const FolderNodes &nodes);
    QTreeWidget *tree() const { return m_tree; }

    /// "Load Tree" for a folder already chosen: its subfolders go below the selected node.
    void ReadFolderTree(const QString &folder);
    /// Tree edits with a name already asked for; false (with the message) when refused.
    bool InsertFolder(const QString &name);
    bool RenameFolder(const QString &name);
    void DeleteFolder();
    void Unselect();
    void ClearAll();
    void SaveStructure(const QString &name);
    /// Loads the template the list shows.
    void LoadStructure();
    QStringList Templates() const;
    void CreateStructure();
    /// A job (reading a tree, listing templates, creating) is going.
    bool isBusy() const;

Q_SIGNALS:
    /// A creation ended: the count text, and whether any folder could not be made.
    void OnStructureCreated(const QString &countText);

private:
    void buildControls();
    void relabel();
    void ask(bool rename);
    bool refuseName(const QString &name, const QTreeWidgetItem *except) const;
    QList<QTreeWidgetItem *> siblingsOf(const QTreeWidgetItem *parent) const;
    void sortLevel(QTreeWidgetItem *parent);
    void refreshTemplates();
    void info(const QString &text) const;

    TLanguage FLanguage = lgGerman;
    ExplorerList *FList = nullptr;
    QString FWorkingDirectory;
    MessageSink *m_sink = nullptr;
    QTreeWidget *m_tree = nullptr;
    QMenu *m_popup = nullptr;
    QPushButton *m_loadTree, *m_insert, *m_delete, *m_rename, *m_unselect, *m_clearAll, *m_save, *m_load,
        *m_create;
    QLabel *m_saveLabel, *m_loadLabel, *m_destinationLabel;
    QLineEdit *m_fileName = nullptr;
    QComboBox *m_templates = nullptr;
    DestinationField *m_destination = nullptr;
    ToolRun *m_run = nullptr;
};

} // namespace varnelle
