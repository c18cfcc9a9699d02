/*
 * Builds the icon tool's panel: a scroll area holding a grid of TitIcon cells, beside a column of
 * buttons, progress bars, the destination field and the recursive box. A search and a save each
 * mark the panel busy and hand their work to a ToolRun job. The job's finished signal sets the
 * panel idle again and emits finished, whether the job was a search or a save. A search fills the
 * cells from its outcome, placed by CellPosition. A save writes copies of the cells' icons into a
 * folder derived from the destination and the working directory.
 */
#include "gui/icons/IconExtraction.h"

#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/icons/IconsToFile.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/ToolRun.h"
#include "gui/common/itDialogs.h"
#include "gui/icons/IconCell.h"
#include "gui/icons/IconTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace varnelle {

namespace T = icontexts;

namespace {
// Starting width of the scroll area; resizeEvent adds to it whatever the panel is wider than
// MinWidth.
constexpr int GridWidth = 308;
}

TIconExtraction::TIconExtraction(QWidget *parent) : QWidget(parent), m_run(new ToolRun(this))
{
    m_run->setBusyCursor(false);  // the panel shows its own
    // The progress text is dropped; only the counts reach the bar.
    connect(m_run, &ToolRun::progress, this, [this](qint64 done, qint64 total, const QString &) { showProgress(done, total); });
    // idle again once the run is over, whatever ended it
    connect(m_run, &ToolRun::finished, this, [this] {
        setBusy(false);
        Q_EMIT finished();
    });
    setMinimumSize(MinWidth, MinHeight);
    buildControls();
    // Runs after buildControls because it writes into the new controls and the balloon.
    setLanguage(m_language);
    // Hides the abort button and both progress bars until a job starts.
    setBusy(false);
}

TIconExtraction::~TIconExtraction()
{
    // A job still running is stopped here; its result callback refers to this widget.
    m_run->abort();
}

void TIconExtraction::buildControls()
{
    m_scroll = new QScrollArea(this);
    m_grid = new QWidget;
    m_scroll->setWidget(m_grid);
    // The scroll area does not size the grid; placeCells sets the grid's size from the cells.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *side = new QWidget(this);
    auto *grid = new QGridLayout(side);
    m_search = new QPushButton(side);
    m_save = new QPushButton(side);
    m_saveBmp = new QPushButton(side);
    m_abort = new QPushButton(side);
    m_progress = new QProgressBar(side);
    m_progress->setTextVisible(false);
    m_marquee = new TMarqueeProgressBar(side);
    m_folderIcon = new QLabel(side);
    m_folderIcon->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16));
    m_destinationLabel = new QLabel(side);
    m_destination = new QLineEdit(side);
    m_destination->setReadOnly(true);
    // The field is read-only; eventFilter turns a left click on it into the folder dialog.
    m_destination->installEventFilter(this);
    m_recursive = new QCheckBox(side);
    grid->addWidget(m_search, 0, 0);
    grid->addWidget(m_save, 0, 1);
    grid->addWidget(m_saveBmp, 0, 2);
    grid->addWidget(m_abort, 1, 0);
    grid->addWidget(m_progress, 1, 1);
    grid->addWidget(m_marquee, 1, 2);
    auto *destRow = new QHBoxLayout;
    destRow->addWidget(m_folderIcon);
    destRow->addWidget(m_destinationLabel);
    grid->addLayout(destRow, 2, 0, 1, 3);
    grid->addWidget(m_destination, 3, 0, 1, 3);
    grid->addWidget(m_recursive, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    layout->addWidget(side, 1);
    m_scroll->setFixedWidth(GridWidth);

    m_balloon = std::make_unique<TBalloonHint>();
    connect(m_search, &QPushButton::clicked, this, &TIconExtraction::SearchIcons);
    connect(m_save, &QPushButton::clicked, this, &TIconExtraction::SaveIcons);
    connect(m_saveBmp, &QPushButton::clicked, this, &TIconExtraction::SaveIconsAsBitmaps);
    connect(m_abort, &QPushButton::clicked, this, &TIconExtraction::abort);
}

void TIconExtraction::setLanguage(TLanguage language)
{
    m_language = language;
    m_search->setText(LangStr(T::SearchIcons, language));
    m_save->setText(LangStr(T::SaveIcons, language));
    m_saveBmp->setText(LangStr(T::SaveIconsAsBmp, language));
    m_abort->setText(LangStr(T::Abort, language));
    m_destinationLabel->setText(LangStr(T::Destination, language));
    m_destination->setToolTip(LangStr(T::DestinationHint, language));
    m_recursive->setText(LangStr(T::Recursive, language));
    m_recursive->setToolTip(LangStr(T::RecursiveHint, language));
    m_balloon->setTitle(LangStr(T::BalloonTitle, language), 1);
    // The texts use "\r" as the line break; the balloon gets "\n".
    m_balloon->addTool(m_destination, LangStr(T::BalloonText, language).replace(u'\r', u'\n'));
}

void TIconExtraction::setWorkingDirectory(const QString &folder)
{
    m_workingDirectory = folder;
    // An empty folder stays empty; "D:/icons" becomes "D:/icons/".
    if (!m_workingDirectory.isEmpty() && !m_workingDirectory.endsWith(u'/'))
        m_workingDirectory += u'/';
}

QString TIconExtraction::destination() const { return m_destination->text(); }

void TIconExtraction::setDestination(const QString &folder)
{
    m_destination->setText(folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/');
}

bool TIconExtraction::recursive() const { return m_recursive->isChecked(); }
void TIconExtraction::setRecursive(bool on) { m_recursive->setChecked(on); }

QList<TitIcon *> TIconExtraction::cells() const { return m_cells; }

QPoint TIconExtraction::CellPosition(int index, int boxWidth)
{
    // The limit is the largest multiple of 34 not above boxWidth − 26. For width 308 it is 272, so
    // x runs 2, 36, … 240, and index 8 wraps to (2, 36). A width below 60 gives a limit of 0 or
    // 34, so every index wraps and the cells form one column.
    const int limit = qMax(0, (boxWidth - 26) / CellStep) * CellStep;
    int x = 2;
    int y = 2;
    for (int i = 0; i < index; ++i) {
        x += CellStep;
        if (x > limit) {
            x = 2;
            y += CellStep;
        }
    }
    return {x, y};
}

void TIconExtraction::setBusy(bool busy)
{
    m_busy = busy;
    // Only these three buttons are disabled; the abort button is visible only while busy.
    for (QPushButton *b : {m_search, m_save, m_saveBmp})
        b->setEnabled(!busy);
    m_marquee->setVisible(busy);
    m_marquee->setActive(busy);
    m_abort->setVisible(busy);
    m_progress->setVisible(busy);
    m_progress->setValue(0);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void TIconExtraction::showProgress(qint64 done, qint64 total)
{
    // The range is 0 to total − 1, and done is capped at that value. With total 10 and done 10,
    // the range is 0 to 9 and the bar shows 9, which is full. A total of 0 or 1 gives 0 to 0,
    // which QProgressBar shows as a busy indicator.
    m_progress->setMaximum(int(qMax<qint64>(0, total - 1)));
    m_progress->setValue(int(qMin(done, qMax<qint64>(0, total - 1))));
}

void TIconExtraction::inform(const TLangText &text)
{
    // Without a message sink the text is not shown at all.
    if (m_sink)
        m_sink->LangMessageDlg(LangStr(text, m_language), mtInformation, mbOK, m_language);
}

void TIconExtraction::clearCells()
{
    // The cells are owned through m_cells; they are deleted before the list is emptied.
    qDeleteAll(m_cells);
    m_cells.clear();
    m_grid->resize(0, 0);
}

void TIconExtraction::placeCells()
{
    const int boxWidth = m_scroll->width();
    int bottom = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        const QPoint at = CellPosition(i, boxWidth);
        m_cells[i]->move(at);
        bottom = at.y() + TitIcon::CellSize;
    }
    // The grid's width leaves room for the vertical scroll bar. Its height ends 2 pixels below the
    // last cell's bottom, and with no cells it is just 2.
    m_grid->resize(qMax(0, boxWidth - m_scroll->verticalScrollBar()->sizeHint().width()), bottom + 2);
}

void TIconExtraction::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll area grows with the panel beyond MinWidth, and the cells are then placed again
    // for the new width.
    m_scroll->setFixedWidth(GridWidth + qMax(0, width() - MinWidth));
    placeCells();
}

void TIconExtraction::SearchIcons()
{
    // A click while a job runs is ignored.
    if (m_busy)
        return;
    setBusy(true);
    clearCells();
    // Emitted before the parameters are read, so a filter the owner sets in response is already in
    // m_fileExtFilter at the next line.
    Q_EMIT searchStarting();
    IconSearchParams params;
    params.fileExtFilter = m_fileExtFilter;
    params.recursive = recursive();
    // Without a bound list, the selection and folder keep their default values.
    if (m_list) {
        params.selection = m_list->SelectedItems();
        params.folder = m_list->CurrentFolder();
    }
    m_run->start<IconSearchOutcome>(
        [params](JobControl &control) -> IconSearchOutcome {
            // A failed collection returns its check as the error, and the icons are not searched.
            const auto files = CollectIconFiles(params, &control);
            if (!files)
                return unexpected(files.error());
            return varnelle::SearchIcons(*files, control);
        },
        [this](const IconSearchOutcome &outcome) { searchEnded(outcome); });
}

void TIconExtraction::searchEnded(const IconSearchOutcome &outcome)
{
    if (!outcome) {
        // Any check other than NoFileMarked is reported as "No file found".
        inform(outcome.error() == IconSearchCheck::NoFileMarked ? T::NoFileMarked : T::NoFileFound);
        return;
    }
    // Updates stay off while the cells are added, so the grid repaints once at the end.
    m_grid->setUpdatesEnabled(false);
    for (const FoundIcon &found : outcome->icons) {
        auto *cell = new TitIcon(m_grid);
        cell->setIcon(found.image);
        // The tooltip shows the file name and the icon's index, e.g. "shell.dll (3)".
        cell->setToolTip(QStringLiteral("%1 (%2)").arg(QFileInfo(found.file).fileName()).arg(found.index));
        cell->show();
        m_cells.append(cell);
    }
    placeCells();
    m_grid->setUpdatesEnabled(true);
}

void TIconExtraction::SaveIcons() { save(IconFormat::Icon); }
void TIconExtraction::SaveIconsAsBitmaps() { save(IconFormat::Bitmap); }

void TIconExtraction::save(IconFormat format)
{
    if (m_busy)
        return;
    setBusy(true);
    std::vector<IconBitmap> icons;
    icons.reserve(size_t(m_cells.size()));
    for (const TitIcon *cell : std::as_const(m_cells))
        // a compressed icon is saved from the pixels it shows
        icons.push_back(cell->icon().png.isEmpty() ? cell->icon() : ImageToIcon(cell->image()));
    const QString target = IconTargetFolder(destination(), m_workingDirectory);
    // icons that could not be saved are skipped silently
    m_run->start<IconSaveReport>(
        [icons = std::move(icons), target, format](JobControl &control) {
            return varnelle::SaveIcons(icons, target, format, control);
        },
        {});
}

void TIconExtraction::abort()
{
    m_run->abort();
}

void TIconExtraction::chooseDestination()
{
    QString folder = destination();
    // The walk stops with an empty folder when a path is its own parent, so the dialog then gets
    // no starting folder.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {  // a vanished folder: its nearest parent
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        folder = parent == folder || parent == QDir::cleanPath(folder) ? QString() : parent + u'/';
    }
    // If the dialog is cancelled, the field keeps its text.
    if (SelectFolder(folder, LangStr(T::SelectTitle, m_language), LangStr(T::SelectPrompt, m_language),
                     m_language, this))
        setDestination(folder);
}

bool TIconExtraction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_destination && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        chooseDestination();
        // Returning true consumes the release, so the field does not handle it itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
