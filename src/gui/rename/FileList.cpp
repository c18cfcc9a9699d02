/*
 * Keeps an ordered list of file paths in FFiles and shows it in a two-column table: the file name
 * visible and the full path hidden. Every change to FFiles ends in rebuildGrid, which recreates
 * all items, marks paths in FMissing in dark red strike-out, restores a current row and emits
 * filesChanged. Paths arrive through setFiles, from the marked items of FListView in
 * AddMarkedFiles, or are updated by FollowRenames. The bottom buttons move or delete entries, and
 * the title bar's add and sort buttons swap sides with FLayout.
 */
#include "gui/rename/FileList.h"

#include "core/common/FileTypes.h"

#include "gui/common/PreviewStrings.h"
#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/common/Allgemein.h"
#include "core/common/fktFilters.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/itDialogs.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnelle {

namespace {
// Height of the title bar, used to centre its buttons and to size the title label.
constexpr int TitleHeight = 37;
constexpr int MinimumWidth = 394;
} // namespace

TFileList::TFileList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileList"));
    setMinimumWidth(MinimumWidth);
    resize(MinimumWidth, 250);

    FTitleBar = CreateTitleBar(this, TitleHeight, &FTitle);

    FAddButton = new QToolButton(FTitleBar);
    FAddButton->setObjectName(QStringLiteral("AddButton"));
    FAddButton->setIcon(QIcon::fromTheme(QStringLiteral("list-add"), style()->standardIcon(QStyle::SP_ArrowDown)));
    FAddButton->setAutoRaise(true);
    FAddButton->setFixedSize(30, 30);
    connect(FAddButton, &QToolButton::clicked, this, &TFileList::AddMarkedFiles);

    FSortButton = new QToolButton(FTitleBar);
    FSortButton->setObjectName(QStringLiteral("SortButton"));
    FSortButton->setIcon(QIcon::fromTheme(QStringLiteral("view-sort-ascending"),
                                          style()->standardIcon(QStyle::SP_ArrowUp)));
    FSortButton->setAutoRaise(true);
    FSortButton->setFixedSize(30, 30);
    connect(FSortButton, &QToolButton::clicked, this, &TFileList::SortList);

    // Starts with one row; rebuildGrid never lets the grid drop below one.
    FGrid = new QTableWidget(1, 2, this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->verticalHeader()->setDefaultSectionSize(18);
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FGrid->setColumnHidden(1, true);  // the full path: kept in the grid, never shown
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setWordWrap(false);

    // Each button calls a member slot; autoDefault is off so none becomes a dialog's default
    // button when focused.
    auto makeButton = [this](const char *name, void (TFileList::*slot)()) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    FDeleteListButton = makeButton("DeleteListButton", &TFileList::DeleteList);
    FUpButton = makeButton("UpButton", &TFileList::MoveUp);
    FDownButton = makeButton("DownButton", &TFileList::MoveDown);
    FDeleteEntryButton = makeButton("DeleteEntryButton", &TFileList::DeleteEntry);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 4, 4, 4);
    bottom->addWidget(FDeleteListButton);
    bottom->addWidget(FUpButton);
    bottom->addWidget(FDownButton);
    bottom->addWidget(FDeleteEntryButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTitleBar);
    layout->addWidget(FGrid, 1);
    layout->addLayout(bottom);

    // The grid is built before relabel, which reads its items for the missing-file tooltips.
    rebuildGrid(0);
    relabel();
}

TFileList::~TFileList() = default;

void TFileList::setLanguage(TLanguage language)
{
    // Equal language returns early; the constructor's relabel covers the first labelling.
    if (language == FLanguage)
        return;
    FLanguage = language;
    relabel();
}

void TFileList::relabel()
{
    using namespace PreviewStrings;
    FTitle->setText(LangStr(FileListTitle, FLanguage));
    FAddButton->setToolTip(LangStr(FileListAddHint, FLanguage));
    FSortButton->setToolTip(LangStr(FileListSortHint, FLanguage));
    FDeleteListButton->setText(LangStr(FileListDeleteList, FLanguage));
    FDeleteListButton->setToolTip(LangStr(FileListDeleteListHint, FLanguage));
    FUpButton->setText(LangStr(FileListUp, FLanguage));
    FUpButton->setToolTip(LangStr(FileListUpHint, FLanguage));
    FDownButton->setText(LangStr(FileListDown, FLanguage));
    FDownButton->setToolTip(LangStr(FileListDownHint, FLanguage));
    FDeleteEntryButton->setText(LangStr(FileListDeleteEntry, FLanguage));
    FDeleteEntryButton->setToolTip(LangStr(FileListDeleteEntryHint, FLanguage));
    // Bounded by both counts, because an empty list still has one blank grid row.
    for (int i = 0; i < FFiles.size() && i < FGrid->rowCount(); ++i)
        if (Missing(i) && FGrid->item(i, 0))
            FGrid->item(i, 0)->setToolTip(LangStr(FileListMissing, FLanguage).arg(FFiles.at(i)));
}

void TFileList::setLayout(TflLayout layout)
{
    FLayout = layout;
    placeTitleButtons();
}

void TFileList::placeTitleButtons()
{
    const int w = width();
    // Buttons are placed by hand on the title bar; with a 30-pixel button y is (37 - 30) / 2 = 3.
    const int y = (TitleHeight - FAddButton->height()) / 2;
    // flRight puts Add on the left and Sort on the right; any other layout swaps them.
    QToolButton *left = FLayout == flRight ? FAddButton : FSortButton;
    QToolButton *right = FLayout == flRight ? FSortButton : FAddButton;
    left->move(4, y);
    right->move(w - right->width() - 4, y);
    FTitle->setGeometry(0, 0, w, TitleHeight);
    // The full-width title is lowered so it does not cover the two buttons.
    FTitle->lower();
}

void TFileList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Placed again on each resize because the right button follows the width.
    placeTitleButtons();
}

void TFileList::setFiles(const QStringList &files)
{
    FFiles = files;
    // A new list has no missing marks; only FollowRenames sets them.
    FMissing.clear();
    rebuildGrid(0);
}

void TFileList::FollowRenames(const QList<QPair<QString, QString>> &moves)
{
    // each file moves once in a run, so one lookup per entry follows chains as well
    QHash<QString, QString> to;
    to.reserve(moves.size());
    for (const auto &move : moves)
        to.insert(move.first, move.second);
    FMissing.clear();
    for (QString &path : FFiles) {
        // An unmapped path keeps itself; with moves a to b, entry a becomes b and c stays c.
        path = to.value(path, path);
        // exists follows links, so the symlink test keeps a link whose target is gone from being
        // marked missing.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            FMissing.insert(path);
    }
    // Keeps the current row's position after the paths change.
    rebuildGrid(CurrentRow());
}

bool TFileList::Missing(int row) const
{
    // Missing is tracked by path, so every row holding that path counts as missing.
    return row >= 0 && row < FFiles.size() && FMissing.contains(FFiles.at(row));
}

// No current row (-1) is treated as row 0.
int TFileList::CurrentRow() const { return std::max(0, FGrid->currentRow()); }

void TFileList::setCurrentRow(int row)
{
    if (row >= 0 && row < FGrid->rowCount())
        FGrid->setCurrentCell(row, 0);
}

int TFileList::RowCount() const { return FGrid->rowCount(); }

QString TFileList::CellText(int row, int column) const
{
    const QTableWidgetItem *item = FGrid->item(row, column);
    return item ? item->text() : QString();
}

QString TFileList::Title() const { return FTitle->text(); }

void TFileList::rebuildGrid(int currentRow)
{
    const int n = int(FFiles.size());
    // At least one row; an empty list gets one row of blank items.
    FGrid->setRowCount(std::max(1, n));
    if (n == 0) {
        FGrid->setItem(0, 0, new QTableWidgetItem());
        FGrid->setItem(0, 1, new QTableWidgetItem());
    }
    for (int i = 0; i < n; ++i) {
        const QString &path = FFiles.at(i);
        // The text after the last slash; a path without one is shown whole, since -1 + 1 is 0.
        FGrid->setItem(i, 0, new QTableWidgetItem(path.mid(path.lastIndexOf(u'/') + 1)));
        FGrid->setItem(i, 1, new QTableWidgetItem(path));
        FGrid->item(i, 0)->setToolTip(path);
        if (FMissing.contains(path)) {
            QTableWidgetItem *item = FGrid->item(i, 0);
            item->setForeground(QColor(150, 0, 0));
            QFont font = item->font();
            font.setStrikeOut(true);
            item->setFont(font);
            item->setToolTip(LangStr(PreviewStrings::FileListMissing, FLanguage).arg(path));
        }
    }
    // Clamped into the rows held; deleting row 2 of 3 asks for row 2 and lands on row 1.
    FGrid->setCurrentCell(std::clamp(currentRow, 0, std::max(0, n - 1)), 0);
    Q_EMIT filesChanged();
}

void TFileList::AddMarkedFiles()
{
    if (!FListView)
        return;
    // Only paths already in the list before this call are skipped as duplicates.
    const QSet<QString> before(FFiles.cbegin(), FFiles.cend());
    bool added = false;
    const QList<ExplorerItem> selected = FListView->SelectedItems();
    for (const ExplorerItem &item : selected) {
        if (!IsFileItem(item))
            continue;
        if (before.contains(item.path))
            continue;
        FFiles.append(item.path);
        added = true;
    }
    // The grid is rebuilt only if something was added.
    if (added)
        rebuildGrid(CurrentRow());
}

void TFileList::MoveUp()
{
    const int r = CurrentRow();
    // The first row cannot move up.
    if (r <= 0 || r >= FFiles.size())
        return;
    FFiles.swapItemsAt(r, r - 1);
    rebuildGrid(r - 1);
}

void TFileList::MoveDown()
{
    const int r = CurrentRow();
    if (r < 0 || r + 1 >= FFiles.size())
        return;
    FFiles.swapItemsAt(r, r + 1);
    rebuildGrid(r + 1);
}

void TFileList::DeleteEntry()
{
    if (FFiles.isEmpty())
        return;
    const int r = CurrentRow();
    // Falls back to a dialog sink on this widget when no FSink is set.
    GuiMessageSink dialogs(this);
    MessageSink *sink = FSink ? FSink : &dialogs;
    if (sink->LangMessageDlg(LangStr(PreviewStrings::FileListDeleteQuestion, FLanguage), mtConfirmation,
                             mbYes | mbNo, FLanguage, 0) != mrYes)
        return;
    // r was taken before the question and is checked against the list as it stands after it.
    if (r < 0 || r >= FFiles.size())
        return;
    FFiles.removeAt(r);
    // Rebuilding at r selects the entry that moved into r, or the new last entry.
    rebuildGrid(r);
}

void TFileList::DeleteList()
{
    // Clears without a question, unlike DeleteEntry.
    FFiles.clear();
    rebuildGrid(0);
}

void TFileList::SortList()
{
    // Fewer than two entries leave nothing to sort.
    if (FFiles.size() < 2)
        return;
    SortPathsByFirstNumber(FFiles);
    // The current row index is kept, so the selection stays at the same position, not on the same
    // file.
    rebuildGrid(CurrentRow());
}

} // namespace varnelle
