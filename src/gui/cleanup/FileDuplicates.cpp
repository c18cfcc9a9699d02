/*
 * Builds the duplicate finder panel and keeps its folder list. The left column stacks three
 * caption and counter rows, a progress bar, a marquee, Abort and a status line. The middle column
 * is a sorted list of checkable folders, with buttons to add, remove, check or uncheck them, and
 * the right column starts the search, the result view or the empty-folder cleaner. The constructor
 * creates the ToolRun: its progress signal drives poll and its finished signal drives runFinished,
 * both defined with the other run methods. relabel reads FLanguage and FFolderRun, so it is called
 * again whenever either one changes.
 */
#include "gui/cleanup/FileDuplicates.h"

#include "core/cleanup/CleanupTexts.h"
#include "core/common/MessageSink.h"
#include "core/platform/Drives.h"
#include "gui/cleanup/CleanupColumn.h"
#include "gui/cleanup/CleanupStrings.h"
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/ToolRun.h"
#include "gui/common/itDialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace varnelle {

namespace S = CleanupStrings;
namespace T = cleanuptext;

namespace {

// Short local name for NamedButton, used by the path column and the button column alike.
QPushButton *button(QWidget *parent, const char *name) { return NamedButton(parent, name); }

} // namespace

TFileDuplicates::TFileDuplicates(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileDuplicates01"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(createLeftColumn());
    layout->addWidget(createPathColumn(), 1);
    layout->addWidget(createButtonColumn());
    // The run is created after the three columns, so every widget that poll, runFinished and
    // leaveRun touch already exists.
    FRun = new ToolRun(this);
    FRun->setBusyCursor(false);  // the panel shows its own
    // The progress text is dropped; poll builds its own status line from the shared counters and
    // FStepText.
    connect(FRun, &ToolRun::progress, this, [this](qint64 done, qint64 total, const QString &) { poll(done, total); });
    connect(FRun, &ToolRun::finished, this, &TFileDuplicates::runFinished);
    // relabel sets the captions for a file run, since FFolderRun is still false here.
    relabel();
    // Puts the panel into its idle state: Abort, the bar and the marquee are hidden, and View
    // Result is disabled because FHasResult starts false. runEnded is emitted too, but nothing can
    // be connected to it yet.
    leaveRun();
}

TFileDuplicates::~TFileDuplicates()
{
    // the result window goes first, while its destroyed() handler still finds this panel whole
    delete FResult;
    // Asks a job that may still be going to stop; FRun is a child of the panel and is destroyed
    // with it after this body.
    FRun->abort();
}

QWidget *TFileDuplicates::createLeftColumn()
{
    // The callback handed to MakeCleanupColumn only aborts the current run and needs no other
    // panel state.
    const CleanupColumn c = MakeCleanupColumn(this, [this] { FRun->abort(); });
    // Row 0 counts files (or folders) to test, row 1 possible duplicates (or tested folders), row
    // 2 found duplicates; enterRun hides row 2 on folder runs.
    for (int i = 0; i < 3; ++i) {
        FCaption[i] = new QLabel(c.panel);
        FCounter[i] = new QLabel(QStringLiteral("0"), c.panel);
        FCounter[i]->setObjectName(QStringLiteral("LabelCounter%1").arg(i));
        c.grid->addWidget(FCaption[i], i, 0);
        c.grid->addWidget(FCounter[i], i, 1, Qt::AlignRight);
    }
    FProgress = c.progress;
    FMarquee = new TMarqueeProgressBar(c.panel);
    FMarquee->setObjectName(QStringLiteral("MarqueeBar"));
    FMarquee->setFixedHeight(14);
    FAbort = c.abort;
    FStatus = c.status;
    c.grid->addWidget(FProgress, 3, 0, 1, 2);
    c.grid->addWidget(FMarquee, 4, 0, 1, 2);
    c.grid->addWidget(FAbort, 5, 0, 1, 2);
    // The empty stretch row 6 pushes the status line to the bottom of the column.
    c.grid->setRowStretch(6, 1);
    c.grid->addWidget(FStatus, 7, 0, 1, 2);
    return c.panel;
}

QWidget *TFileDuplicates::createPathColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QHBoxLayout(column);
    layout->setContentsMargins(0, 4, 0, 4);
    FPathList = new QListWidget(column);
    FPathList->setObjectName(QStringLiteral("CheckListBoxPaths"));
    // Several selected rows can be removed at once; which folders get scanned depends on the check
    // marks, not on the selection.
    FPathList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FPathList, 1);
    auto *buttons = new QVBoxLayout;
    FAddPath = button(column, "ButtonAddPath");
    FRemovePath = button(column, "ButtonRemovePath");
    FSelectAll = button(column, "ButtonSelectAll");
    FDeselectAll = button(column, "ButtonDeselectAll");
    connect(FAddPath, &QPushButton::clicked, this, &TFileDuplicates::choosePath);
    connect(FRemovePath, &QPushButton::clicked, this, &TFileDuplicates::removePaths);
    connect(FSelectAll, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(FDeselectAll, &QPushButton::clicked, this, [this] { checkAll(false); });
    for (QPushButton *b : {FAddPath, FRemovePath, FSelectAll, FDeselectAll})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    return column;
}

QWidget *TFileDuplicates::createButtonColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 4, 4, 4);
    FSearch = button(column, "ButtonSearchDuplicates");
    FViewResult = button(column, "ButtonViewResult");
    FDeleteEmpty = button(column, "ButtonDeleteEmptyFolders");
    connect(FSearch, &QPushButton::clicked, this, &TFileDuplicates::SearchDuplicates);
    connect(FViewResult, &QPushButton::clicked, this, &TFileDuplicates::ViewResult);
    connect(FDeleteEmpty, &QPushButton::clicked, this, &TFileDuplicates::DeleteEmptyFolders);
    for (QPushButton *b : {FSearch, FViewResult, FDeleteEmpty})
        layout->addWidget(b);
    layout->addStretch();
    return column;
}

void TFileDuplicates::setLanguage(TLanguage language)
{
    FLanguage = language;
    relabel();
}

void TFileDuplicates::setVSTComboBoxFilter(QComboBox *box)
{
    FFilterBox = box;
}

void TFileDuplicates::relabel()
{
    const TLanguage l = FLanguage;
    auto t = [l](const TLangText &text) { return LangStr(text, l); };
    // A folder run swaps the first two captions to folder wording; the third caption always reads
    // FoundDuplicates, but enterRun hides it on folder runs.
    FCaption[0]->setText(t(FFolderRun ? T::FoldersToTest : T::FilesToTest));
    FCaption[1]->setText(t(FFolderRun ? T::TestedFolders : T::PossibleDuplicates));
    FCaption[2]->setText(t(T::FoundDuplicates));
    FAbort->setText(t(S::AbortRun));
    FAddPath->setText(t(S::AddPath));
    FRemovePath->setText(t(S::RemovePath));
    FSelectAll->setText(t(S::SelectAll));
    FDeselectAll->setText(t(S::DeselectAll));
    FSearch->setText(t(S::SearchDuplicates));
    FViewResult->setText(t(S::ViewResult));
    FDeleteEmpty->setText(t(T::DeleteEmptyFolders));
    // The hint object is made once and reused on every relabel, so a language change replaces its
    // texts instead of stacking hints.
    if (!FBalloon)
        FBalloon = std::make_unique<TBalloonHint>();
    TBalloonHint *balloon = FBalloon.get();
    ShowBalloonHint(FPathList, biInformation, t(S::PathsBalloonTitle), balloon, QColor(Qt::black),
                    QColor(255, 255, 225), t(S::PathsBalloonText));
    // An open result window follows the panel's language.
    if (FResult)
        FResult->setLanguage(l);
}

// ------------------------------------------------------------------------------------------------
// The folder path list

void TFileDuplicates::addPath(const QString &folder)
{
    QString path = folder;
    // A trailing slash is dropped unless the path is just the root, for example "/home/a/" becomes
    // "/home/a" while "/" stays. This happens before the duplicate test, so "/x/" and "/x" count
    // as the same folder.
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty() || !FPathList->findItems(path, Qt::MatchExactly).isEmpty())
        return;
    auto *item = new QListWidgetItem(path, FPathList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    // The list is sorted again after each insert so it stays in alphabetical order.
    FPathList->sortItems();
    // Remembered as the starting folder for the next choosePath.
    FLastAddedPath = path;
}

QStringList TFileDuplicates::paths() const
{
    QStringList list;
    for (int i = 0; i < FPathList->count(); ++i)
        list << FPathList->item(i)->text();
    return list;
}

void TFileDuplicates::choosePath()
{
    QString start = FLastAddedPath;
    // With no earlier path, the start stays empty. A path on a drive that is not ready falls back
    // to "/", and a path that is no longer a directory falls back to its nearest existing folder.
    if (!start.isEmpty()) {
        if (!DriveReady(platform::DriveRootOf(start)))
            start = QStringLiteral("/");
        else if (!QFileInfo(start).isDir())
            start = NearestExistingFolder(start);
    }
    // When SelectFolder returns true, start is added as it stands after the call.
    if (SelectFolder(start, LangStr(S::SelectDirectory, FLanguage), LangStr(S::AddPathPrompt, FLanguage),
                     FLanguage, window()))
        addPath(start);
}

void TFileDuplicates::removePaths()
{
    // An empty list is ignored silently; a list with no selection shows a message, but only when a
    // sink is set.
    if (FPathList->count() == 0)
        return;
    const QList<QListWidgetItem *> selected = FPathList->selectedItems();
    if (selected.isEmpty()) {
        if (FSink)
            FSink->LangMessageDlg(LangStr(S::NoPathMarked, FLanguage), mtInformation, mbOK, FLanguage);
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list widget.
    qDeleteAll(selected);
}

void TFileDuplicates::checkAll(bool checked)
{
    // Only the check marks change, which is what chooseRoots reads.
    for (int i = 0; i < FPathList->count(); ++i)
        FPathList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

TShowFoundDuplicatesDlg *TFileDuplicates::resultWindow() const
{
    // FResult is set to null by the destroyed handler connected in ViewResult, so this returns
    // nullptr once the window is gone.
    return FResult;
}

} // namespace varnelle
