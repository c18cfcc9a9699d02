/*
 * Shows two lists of full paths as old and new file-name columns, plus a third column for
 * problems. PreviewNamesModel reads the names from the lists only when rows are painted.
 * TFilenamePreview owns the model, the grid and a title bar holding a read-only column-width box,
 * a back button and a count label. ShowNames and ClearPreview reset the model and start a
 * background conflict check. marksEnded passes the check's report to the model and the count.
 * showConflictCount brings the problem column, the column widths and the title-bar labels into
 * line whenever marks, the pattern error, the language or the size change.
 */
#include "gui/common/FileRenamingPreview.h"

#include "gui/common/PreviewStrings.h"
#include "gui/common/Gfvcl.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnelle {

/// Two columns of file names read straight from the path lists: a row costs nothing until it is
/// painted, so 100 000 names show at once.
class PreviewNamesModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Marks are cleared with the names so earlier marks never colour new names before their own
    // check ends.
    void setNames(const QStringList &oldNames, const QStringList &newNames)
    {
        beginResetModel();
        FOld = oldNames;
        FNew = newNames;
        FMarks.clear();
        endResetModel();
    }
    /// The marks of the names shown, one per row (from the check on a worker).
    void setMarks(const QList<RenameConflict> &marks, TLanguage language)
    {
        // Marks match rows by index; mark returns None past the end, so a short list leaves later
        // rows unmarked.
        FMarks = marks;
        FLanguage = language;
        if (!FOld.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(int(FOld.size()) - 1, 2));
    }
    /// Why no names can be computed: every row's problem while it is set.
    void setProblem(const QString &problem)
    {
        FProblem = problem;
        // Only the problem column changes; rowCount is at least 1, so the range stays valid on an
        // empty grid.
        Q_EMIT dataChanged(index(0, 2), index(rowCount() - 1, 2));
    }
    RenameConflict mark(int row) const { return row >= 0 && row < FMarks.size() ? FMarks.at(row) : RenameConflict::None; }
    void setCaptions(const QString &oldCaption, const QString &newCaption, const QString &problemCaption)
    {
        FCaptions[0] = oldCaption;
        FCaptions[1] = newCaption;
        FCaptions[2] = problemCaption;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 2);
    }
    QString caption(int column) const { return (column >= 0 && column <= 2) ? FCaptions[column] : QString(); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // An empty grid keeps one empty row under the header.
        return parent.isValid() ? 0 : std::max<int>(1, int(FOld.size()));
    }
    // Zero names give one row, five names give five.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QString cell(int row, int column) const
    {
        if (column == 2)
            return FProblem.isEmpty() ? RenameConflictText(mark(row), FLanguage) : FProblem;
        const QStringList &list = column == 0 ? FOld : FNew;
        if (row < 0 || row >= list.size() || column < 0 || column > 1)
            return {};
        const QString &path = list.at(row);
        // The part after the last '/'; with no slash, lastIndexOf gives -1 and the whole string is
        // kept.
        return path.mid(path.lastIndexOf(u'/') + 1);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Marked rows get a pale red background in every column; dark red text appears only in the
        // problem column, for marked rows or while a problem is set.
        const bool marked = mark(index.row()) != RenameConflict::None;
        if (role == Qt::BackgroundRole)
            return marked ? QVariant(QColor(255, 214, 214)) : QVariant();
        if (role == Qt::ForegroundRole)
            return (marked || !FProblem.isEmpty()) && index.column() == 2 ? QVariant(QColor(150, 0, 0)) : QVariant();
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            // The name columns show only the file name but give the full path as the tip; the
            // problem column's tip equals its text.
            if (role == Qt::ToolTipRole && index.column() < 2) {
                const QStringList &list = index.column() == 0 ? FOld : FNew;
                return index.row() < list.size() ? QVariant(list.at(index.row())) : QVariant();
            }
            return cell(index.row(), index.column());
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return caption(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList FOld;
    QStringList FNew;
    QList<RenameConflict> FMarks;
    QString FProblem;
    TLanguage FLanguage = lgGerman;
    // Header captions in column order: old name, new name, problem.
    QString FCaptions[3];
};

namespace {
// Height of the title strip; the controls inside it are centred vertically against this value.
constexpr int TitleHeight = 36;
constexpr int RowHeight = 16;
// Width of the problem column; it is subtracted from the room for the two name columns while that
// column shows.
constexpr int ProblemColumnWidth = 150;

// A plain "back" arrow that reads well on the light title bar, whatever the icon theme.
QIcon backIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 140));
    // Left-pointing arrow: the tip at (2,10), the head between x 2 and 10, and the shaft from x 10
    // to 18 between y 6.5 and 13.5.
    const QPointF arrow[] = {{2, 10}, {10, 2}, {10, 6.5}, {18, 6.5}, {18, 13.5}, {10, 13.5}, {10, 18}};
    p.drawPolygon(arrow, 7);
    return QIcon(pm);
}
} // namespace

TFilenamePreview::TFilenamePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FilenamePreview"));
    resize(250, 400);

    // CreateTitleBar hands the centred title label back through FTitle.
    FTitleBar = CreateTitleBar(this, TitleHeight, &FTitle);

    FWidthBox = new QSpinBox(FTitleBar);
    FWidthBox->setObjectName(QStringLiteral("ColumnWidth"));
    // Typing is blocked, so the value changes only through the arrows; each change sets both name
    // columns' width.
    if (auto *edit = FWidthBox->findChild<QLineEdit *>())
        edit->setReadOnly(true);
    FWidthBox->setRange(0, 2048);
    FWidthBox->setFixedWidth(64);
    connect(FWidthBox, &QSpinBox::valueChanged, this, &TFilenamePreview::applyColumnWidth);

    FBackButton = new QToolButton(FTitleBar);
    FBackButton->setObjectName(QStringLiteral("BackButton"));
    FBackButton->setIcon(backIcon());
    FBackButton->setIconSize(QSize(20, 20));
    FBackButton->setAutoRaise(true);
    FBackButton->setFixedSize(28, 28);
    connect(FBackButton, &QToolButton::clicked, this, &TFilenamePreview::OnBackBtnClick);

    FConflicts = new QLabel(FTitleBar);
    FConflicts->setObjectName(QStringLiteral("ConflictCount"));
    FConflicts->setStyleSheet(QStringLiteral("QLabel { color: rgb(170, 0, 0); font-weight: bold; }"));
    FConflicts->hide();

    // Parented to the widget, so Qt deletes it with the preview.
    FModel = new PreviewNamesModel(this);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setModel(FModel);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setWordWrap(false);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->verticalHeader()->setMinimumSectionSize(RowHeight);
    FGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Widths stay exactly as applyColumnWidth sets them; no section absorbs spare room.
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->horizontalHeader()->setHighlightSections(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTitleBar);
    layout->addWidget(FGrid);
    FGrid->setColumnWidth(2, ProblemColumnWidth);
    FGrid->setColumnHidden(2, true);  // shown while there are marks

    setLanguage(lgGerman);
    // At the initial width of 250, both name columns start at (250 - 22) / 2 = 114.
    applyColumnWidth((width() - 22) / 2);
}

TFilenamePreview::~TFilenamePreview() = default;

void TFilenamePreview::setLanguage(TLanguage language)
{
    FLanguage = language;
    // FLanguage is still stored first, so the conflict texts for any non-German language fall back
    // to English.
    if (language != lgGerman && language != lgEnglish)
        return;  // only German and English captions exist; the others keep the last ones
    FTitle->setText(LangStr(PreviewStrings::PreviewTitle, language));
    FModel->setCaptions(LangStr(PreviewStrings::PreviewOldName, language),
                        LangStr(PreviewStrings::PreviewNewName, language),
                        LangStr(PreviewStrings::PreviewProblem, language));
    showConflictCount();
}

void TFilenamePreview::ShowNames()
{
    // Lists of unequal length return before anything changes, including a shown pattern error.
    if (FFileNamesOld.size() != FFileNamesNew.size())
        return;
    FPatternError.clear();
    // The pattern error is cleared before the names come in, so the problem column shows per-row
    // marks again.
    FModel->setProblem({});
    FModel->setNames(FFileNamesOld, FFileNamesNew);
    startMarks();
}

void TFilenamePreview::ClearPreview()
{
    FPatternError.clear();
    FModel->setProblem({});
    FFileNamesOld.clear();
    FFileNamesNew.clear();
    FModel->setNames({}, {});
    startMarks();
}

void TFilenamePreview::ShowPatternError(const QString &text)
{
    FPatternError = text;
    // A single-line label is used for elision, so carriage returns become spaces. No new check
    // starts here, and existing marks stay in the model.
    FPatternError.replace(u'\r', u' ');
    FModel->setProblem(FPatternError);
    showConflictCount();
}

/// The check reads the disk (one look per row): on a worker, the newest names only.
void TFilenamePreview::startMarks()
{
    FMarkJob.reset();  // cancels a check of older names and waits for it
    // The count is reset at once, so the title bar never shows the count of earlier names while
    // the new check runs.
    FConflictCount = 0;
    showConflictCount();
    // The lambda captures these lists by value, so later calls to setFileNamesOld or
    // setFileNamesNew do not change what the running check reads.
    const QStringList oldNames = FFileNamesOld;
    const QStringList newNames = FFileNamesNew;
    FMarkJob = std::make_unique<Job<QList<RenameConflict>>>(
        [oldNames, newNames](JobControl &control) { return FindRenameConflicts(oldNames, newNames, &control); });
    connect(FMarkJob.get(), &JobBase::finished, this, &TFilenamePreview::marksEnded);
    FMarkJob->start();
}

void TFilenamePreview::marksEnded()
{
    // only the newest check is connected: an older one was disconnected when it was dropped
    Job<QList<RenameConflict>> *job = FMarkJob.get();
    // A job without a report, or one that was cancelled, leaves the current marks and count as
    // they are.
    if (!job || !job->hasReport() || job->control().cancelled())
        return;
    const QList<RenameConflict> marks = job->report();
    // Deleting the job directly would destroy the object whose finished signal is being delivered;
    // release also leaves FMarkJob empty for the next startMarks.
    FMarkJob.release()->deleteLater();  // still inside its own signal
    // The model gets German or English only, because those are the only mark texts.
    FModel->setMarks(marks, FLanguage == lgGerman ? lgGerman : lgEnglish);
    FConflictCount = CountConflicts(marks);
    showConflictCount();
    Q_EMIT MarksShown();
}

void TFilenamePreview::showConflictCount()
{
    const bool wasShown = !FGrid->isColumnHidden(2);
    const bool problems = FConflictCount > 0 || !FPatternError.isEmpty();
    FGrid->setColumnHidden(2, !problems);
    // the reason column fits beside the names while it shows; the box's width comes back after
    if (problems)
        applyColumnWidth(std::max(60, (width() - 22 - ProblemColumnWidth) / 2));
    else if (wasShown)
        applyColumnWidth(FWidthBox->value());
    FConflicts->setVisible(FConflictCount > 0 || !FPatternError.isEmpty());
    // a pattern's error takes the title's place and is cut to the strip; the whole text is its tip
    FTitle->setVisible(FPatternError.isEmpty());
    // Room for the elided error: the width minus the spin box, the back button and 36 pixels, but
    // at least 40.
    const int room = std::max(40, width() - FWidthBox->width() - FBackButton->width() - 36);
    FConflicts->setText(FPatternError.isEmpty()
                            ? ConflictText()
                            : FConflicts->fontMetrics().elidedText(FPatternError, Qt::ElideRight, room));
    FConflicts->setToolTip(FPatternError);
    FConflicts->adjustSize();
    // The label sits 12 pixels left of the back button, but never closer than 12 pixels to the
    // spin box: width 250, box 64, button 28, label 80 gives max(76, 130) = 130.
    FConflicts->move(std::max(FWidthBox->width() + 12, width() - FBackButton->width() - FConflicts->width() - 12),
                     (TitleHeight - FConflicts->height()) / 2);
}

QString TFilenamePreview::ConflictText() const
{
    const TLanguage language = FLanguage == lgGerman ? lgGerman : lgEnglish;
    // The text is empty while the count is 0, so the label shows nothing when there are no
    // conflicts.
    return FConflictCount > 0 ? LangStr(PreviewStrings::PreviewConflicts, language).arg(FConflictCount) : QString();
}

RenameConflict TFilenamePreview::Conflict(int row) const { return FModel->mark(row); }

// Includes the placeholder row of an empty grid.
int TFilenamePreview::RowCount() const { return FModel->rowCount(); }
QString TFilenamePreview::CellText(int row, int column) const { return FModel->cell(row, column); }
QString TFilenamePreview::ColumnCaption(int column) const { return FModel->caption(column); }
QString TFilenamePreview::Title() const { return FTitle->text(); }
int TFilenamePreview::ColumnWidth(int column) const { return FGrid->columnWidth(column); }

void TFilenamePreview::applyColumnWidth(int width)
{
    // Both name columns always share one width; the problem column's width is set only in the
    // constructor.
    FGrid->setColumnWidth(0, width);
    FGrid->setColumnWidth(1, width);
}

void TFilenamePreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // The title spans the whole strip; the controls placed next are laid on top of it.
    FTitle->setGeometry(0, 0, w, TitleHeight);
    FWidthBox->move(6, (TitleHeight - FWidthBox->sizeHint().height()) / 2);
    FWidthBox->resize(FWidthBox->width(), FWidthBox->sizeHint().height());
    FBackButton->move(w - FBackButton->width() - 4, (TitleHeight - FBackButton->height()) / 2);
    const int column = (w - 22) / 2;
    // Blocked so setting the value below does not call applyColumnWidth; the width is applied
    // directly instead.
    const QSignalBlocker block(FWidthBox);
    // Value and minimum are both w / 2 - 11, which equals (w - 22) / 2 for widths of 22 and more:
    // w = 251 gives 114 for both. The box can only be raised above it.
    FWidthBox->setMinimum(std::max(0, w / 2 - 11));
    FWidthBox->setValue(w / 2 - 11);
    applyColumnWidth(column);
    // Runs last, so it can narrow the columns again while the problem column shows.
    showConflictCount();
}

} // namespace varnelle
