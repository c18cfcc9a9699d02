#pragma once
// An explicit, user-ordered list of files that the rename tool can use instead of the selection.

#include "core/common/Allgemein.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace varnelle {

class ExplorerList;
class MessageSink;
class TGradientFill;

enum TflLayout : quint8 { flRight, flLeft };

class TFileList : public QWidget
{
    Q_OBJECT
public:
    explicit TFileList(QWidget *parent = nullptr);
    ~TFileList() override;

    /// German and English captions; returns at once when unchanged.
    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);

    /// flRight: add button left, sort button right in the title bar; flLeft: the mirror image.
    TflLayout Layout() const { return FLayout; }
    void setLayout(TflLayout layout);

    /// The pane whose selection the add button takes; not owned.
    ExplorerList *VirtualExplorerEasyListview() const { return FListView; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { FListView = list; }

    /// Where the delete question goes; nullptr (default) shows the message dialog over this widget.
    void setMessageSink(MessageSink *sink) { FSink = sink; }

    /// The full paths in list order (what the rename tool reads).
    QStringList Files() const { return FFiles; }
    /// Replaces the entries (e.g. restoring a list); duplicates are kept as given.
    void setFiles(const QStringList &files);

    /// After a run or undo: the entries named first in `moves` (old → new full path) take their
    /// new names, and every entry whose file is gone is marked missing. Stats each entry once.
    void FollowRenames(const QList<QPair<QString, QString>> &moves);
    /// Whether the entry's file was gone when the list last followed a run or undo.
    bool Missing(int row) const;

    int CurrentRow() const;
    void setCurrentRow(int row);

    /// Add button: appends the selected files of the attached list that are not yet in the list.
    void AddMarkedFiles();
    /// Swaps the current entry with the one above / below; the current row moves with it.
    void MoveUp();
    void MoveDown();
    /// Asks, then removes the current entry.
    void DeleteEntry();
    /// Empties the list without asking.
    void DeleteList();
    /// Sorts by the first number in the file name.
    void SortList();

    /// Grid rows (an empty list shows one empty row).
    int RowCount() const;
    QString CellText(int row, int column) const;
    QString Title() const;

    QTableWidget *grid() const { return FGrid; }
    QToolButton *addButton() const { return FAddButton; }
    QToolButton *sortButton() const { return FSortButton; }
    QPushButton *deleteListButton() const { return FDeleteListButton; }
    QPushButton *upButton() const { return FUpButton; }
    QPushButton *downButton() const { return FDownButton; }
    QPushButton *deleteEntryButton() const { return FDeleteEntryButton; }

Q_SIGNALS:
    /// The entries or their order changed (added, moved, sorted, deleted, replaced).
    void filesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relabel();
    void placeTitleButtons();
    void rebuildGrid(int currentRow);

    TLanguage FLanguage = lgGerman;
    TflLayout FLayout = flRight;
    ExplorerList *FListView = nullptr;
    MessageSink *FSink = nullptr;
    QStringList FFiles;
    QSet<QString> FMissing;

    TGradientFill *FTitleBar = nullptr;
    QLabel *FTitle = nullptr;
    QToolButton *FAddButton = nullptr;
    QToolButton *FSortButton = nullptr;
    QTableWidget *FGrid = nullptr;
    QPushButton *FDeleteListButton = nullptr;
    QPushButton *FUpButton = nullptr;
    QPushButton *FDownButton = nullptr;
    QPushButton *FDeleteEntryButton = nullptr;
};

} // namespace varnelle
