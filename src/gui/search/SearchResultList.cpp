/*
 * Shows the rows of a SearchResultModel in a stack of two views: a tree for Report mode and one
 * list view reshaped for the other six modes, chosen by a row of seven checkable buttons. Both
 * views use the report's selection model, so every selection query reads m_report whatever view is
 * shown. AddMatches feeds a pending queue that a zero-interval timer drains SliceRows at a time
 * into the model; FlushMatches drains it at once, and Clear empties queue and model together. The
 * ExplorerList methods let other tools read, select, add and prune items.
 */
#include "gui/search/SearchResultList.h"

#include "gui/common/ShellOpen.h"
#include "gui/search/SearchResultModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace varnelle {

namespace {

/// Rows added per event-loop turn: a few milliseconds of work.
constexpr qsizetype SliceRows = 2048;

// Button i selects Modes[i], and SetViewMode finds the button back by searching this array, so
// Modes, ModeIcons and the seven buttons must stay in the same order.
constexpr ExplorerViewMode Modes[7] = {ExplorerViewMode::LargeIcons, ExplorerViewMode::SmallIcons,
                                       ExplorerViewMode::List,       ExplorerViewMode::Report,
                                       ExplorerViewMode::Thumbnails, ExplorerViewMode::Tile,
                                       ExplorerViewMode::Filmstrip};
constexpr const char *ModeIcons[7] = {"view-grid-symbolic",     "view-app-grid-symbolic", "view-list-bullet-symbolic",
                                      "view-list-symbolic",     "insert-image-symbolic",  "view-dual-symbolic",
                                      "view-continuous-symbolic"};

} // namespace

TSearchResultList::TSearchResultList(QWidget *parent)
    : QWidget(parent), m_model(new SearchResultModel(this)), m_sliceTimer(new QTimer(this))
{
    // A zero interval makes the timer fire once the event loop has handled its queued events, so
    // paint and input events run between slices.
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &TSearchResultList::addSlice);
    m_report = new QTreeView;
    m_report->setObjectName(QStringLiteral("SearchResultReport"));
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);  // rows are measured once, not per match
    m_report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_report->setModel(m_model);
    m_report->header()->resizeSection(SearchResultModel::NameColumn, 220);
    m_report->header()->resizeSection(SearchResultModel::FolderColumn, 260);

    m_icons = new QListView;
    m_icons->setObjectName(QStringLiteral("SearchResultIcons"));
    m_icons->setUniformItemSizes(true);
    m_icons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setModel(m_model);
    m_icons->setSelectionModel(m_report->selectionModel());  // one selection in every view

    m_stack = new QStackedWidget;
    m_stack->addWidget(m_report);
    m_stack->addWidget(m_icons);

    auto *strip = new QWidget;
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 0, 2, 0);
    stripLayout->setSpacing(1);
    m_viewButtons = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        auto *b = new QToolButton(strip);
        b->setObjectName(QStringLiteral("SearchViewButton%1").arg(i));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(QIcon::fromTheme(QLatin1String(ModeIcons[i])));
        b->setFixedSize(22, 22);
        m_viewButtons->addButton(b, i);
        stripLayout->addWidget(b);
    }
    stripLayout->addStretch();
    // Ids come from addButton(b, i) with i from 0 to 6, so Modes[id] stays in range.
    connect(m_viewButtons, &QButtonGroup::idClicked, this, [this](int id) { SetViewMode(Modes[id]); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
    layout->addWidget(strip);

    // Activating a row in either view opens its path; invalid indexes are ignored in open.
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(m_report), static_cast<QAbstractItemView *>(m_icons)})
        connect(v, &QAbstractItemView::activated, this, &TSearchResultList::open);
    connect(m_report->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT SelectionChanged(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { Q_EMIT ItemsChanged(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { Q_EMIT ItemsChanged(); });
    // Goes through SetViewMode so the Report button is checked as well as the stack page set.
    SetViewMode(ExplorerViewMode::Report);
}

TSearchResultList::~TSearchResultList() = default;

void TSearchResultList::open(const QModelIndex &index)
{
    if (index.isValid())
        ShellOpen(this, m_model->path(index.row()));
}

void TSearchResultList::AddMatches(const QList<FoundFile> &batch)
{
    // Only queues the batch; the timer is started when idle, so repeated batches share one running
    // drain.
    m_pending += batch;
    if (!m_sliceTimer->isActive())
        m_sliceTimer->start();
}

void TSearchResultList::addSlice()
{
    // Takes what remains after m_pendingFrom, capped at SliceRows: 5000 queued matches go in as
    // 2048, 2048 and 904 over three turns. Advancing a cursor avoids removing from the front of
    // the list each turn.
    const qsizetype n = qMin(SliceRows, m_pending.size() - m_pendingFrom);
    m_model->append(m_pending.mid(m_pendingFrom, n));
    m_pendingFrom += n;
    // After the last slice the queue is emptied and the cursor reset, so the next AddMatches
    // starts at index 0, and the timer stops until then.
    if (m_pendingFrom >= m_pending.size()) {
        m_pending.clear();
        m_pendingFrom = 0;
        m_sliceTimer->stop();
    }
}

void TSearchResultList::FlushMatches()
{
    // Each call moves at most SliceRows rows and the last one clears the queue and stops the
    // timer, so the loop ends.
    while (!m_pending.isEmpty())
        addSlice();
}

void TSearchResultList::setHeaders(const QStringList &headers)
{
    m_model->setHeaders(headers);
}

void TSearchResultList::setViewHints(const QStringList &hints)
{
    // Hints beyond seven are ignored; with fewer, the remaining buttons keep their tool tips.
    for (int i = 0; i < 7 && i < hints.size(); ++i)
        m_viewButtons->button(i)->setToolTip(hints.at(i));
}

ExplorerItem TSearchResultList::item(int row, bool selected) const
{
    const QString path = m_model->path(row);
    // The name is the text after the last '/': "/a/b.txt" gives "b.txt"; with no '/' lastIndexOf
    // gives -1 and the whole path is the name.
    return ExplorerItem{path, path.mid(path.lastIndexOf(u'/') + 1), selected, m_model->isFolder(row)};
}

QList<ExplorerItem> TSearchResultList::Items() const
{
    // const_cast because Items is const but draining the queue changes the model.
    const_cast<TSearchResultList *>(this)->FlushMatches();  // the queued matches are items too
    const QItemSelectionModel *sel = m_report->selectionModel();
    QList<ExplorerItem> items;
    for (int r = 0; r < m_model->rowCount(); ++r)
        items << item(r, sel->isRowSelected(r, {}));
    return items;
}

QList<ExplorerItem> TSearchResultList::SelectedItems() const
{
    QList<int> rows;
    for (const QModelIndex &i : m_report->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());  // display order, not the order of clicking
    QList<ExplorerItem> items;
    for (int r : rows)
        items << item(r, true);
    return items;
}

QString TSearchResultList::FirstSelectedPath() const
{
    const QList<ExplorerItem> items = SelectedItems();
    return items.isEmpty() ? QString() : items.first().path;
}

int TSearchResultList::ItemCount() const
{
    // Includes queued matches not yet in the model: 2048 rows shown and a queue of 5000 with the
    // cursor at 2048 give 2048 + 2952 = 5000.
    return m_model->rowCount() + int(m_pending.size() - m_pendingFrom);
}

int TSearchResultList::SelectedCount() const
{
    return int(m_report->selectionModel()->selectedRows().size());
}

void TSearchResultList::SelectAll()
{
    m_report->selectAll();
}

void TSearchResultList::ClearSelection()
{
    m_report->clearSelection();
}

bool TSearchResultList::SetSelected(const QString &path, bool selected)
{
    // Only rows already in the model are found; a match still in the queue returns false until
    // drained.
    const int row = m_model->rowOf(path);
    if (row < 0)
        return false;
    // The Rows flag extends the selection from column 0 to the whole row, which selectedRows needs
    // in order to report it.
    m_report->selectionModel()->select(m_model->index(row, 0), (selected ? QItemSelectionModel::Select
                                                                         : QItemSelectionModel::Deselect) |
                                                                   QItemSelectionModel::Rows);
    return true;
}

bool TSearchResultList::AddItem(const QString &path)
{
    // Goes straight to the model, past the queue, so an added path can appear ahead of matches
    // still queued.
    return m_model->appendPath(path);
}

void TSearchResultList::Clear()
{
    // Queue, cursor and timer are reset before the model so no later slice brings back old
    // matches.
    m_pending.clear();
    m_pendingFrom = 0;
    m_sliceTimer->stop();
    m_model->clear();
}

void TSearchResultList::BeginUpdate()
{
    // Counted nesting: only the outermost BeginUpdate disables painting and only the matching
    // outermost EndUpdate enables it; an unmatched EndUpdate is ignored by the > 0 check.
    if (m_updateDepth++ == 0)
        m_stack->setUpdatesEnabled(false);
}

void TSearchResultList::EndUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        m_stack->setUpdatesEnabled(true);
}

void TSearchResultList::Refresh()
{
    m_model->dropMissing();
}

void TSearchResultList::SetViewMode(ExplorerViewMode mode)
{
    m_mode = mode;
    // A mode not in Modes gives index 7; button(7) returns null, so no button is checked.
    const int index = int(std::find(std::begin(Modes), std::end(Modes), mode) - std::begin(Modes));
    if (QAbstractButton *b = m_viewButtons->button(index))
        b->setChecked(true);
    if (mode == ExplorerViewMode::Report) {
        m_stack->setCurrentWidget(m_report);
        return;
    }
    // Worked cases: List is 16 px, ListMode, top to bottom, no grid; Tile is 32 px, ListMode, grid
    // 261x40; LargeIcons is 32 px, IconMode, grid 80x68; Thumbnails is 96 px with grid 144x132;
    // Filmstrip matches it without wrapping, so it stays one row.
    const bool list = mode == ExplorerViewMode::List || mode == ExplorerViewMode::SmallIcons;
    const int icon = mode == ExplorerViewMode::Thumbnails || mode == ExplorerViewMode::Filmstrip ? 96
                     : list                                                                      ? 16
                                                                                                 : 32;
    m_icons->setViewMode(list || mode == ExplorerViewMode::Tile ? QListView::ListMode : QListView::IconMode);
    m_icons->setFlow(mode == ExplorerViewMode::List ? QListView::TopToBottom : QListView::LeftToRight);
    m_icons->setWrapping(mode != ExplorerViewMode::Filmstrip);
    m_icons->setIconSize(QSize(icon, icon));
    m_icons->setGridSize(mode == ExplorerViewMode::List || mode == ExplorerViewMode::SmallIcons
                             ? QSize()
                             : mode == ExplorerViewMode::Tile ? QSize(261, 40) : QSize(icon + 48, icon + 36));
    m_stack->setCurrentWidget(m_icons);
}

QString TSearchResultList::ItemAt(const QPoint &point) const
{
    // The point is taken in the shown view's viewport coordinates; an empty string means no row
    // there.
    const QModelIndex i = currentView()->indexAt(point);
    return i.isValid() ? m_model->path(i.row()) : QString();
}

QAbstractItemView *TSearchResultList::currentView() const
{
    // Both stack pages are item views, so the cast does not fail once the constructor has run.
    return qobject_cast<QAbstractItemView *>(m_stack->currentWidget());
}

} // namespace varnelle
