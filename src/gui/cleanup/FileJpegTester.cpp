/*
 * Builds the JPEG tester panel. The left column has a value whose title follows the active tab,
 * two file counters, a progress bar, Abort and a status line. A tab widget holds a search page,
 * with a radio group and search and view buttons, and a reduce page, with a radio group, three
 * options and a reduce button. The right column has a read-only destination field and a recursive
 * option. The ToolRun's progress feeds progressed and its finish feeds runFinished. relabel runs
 * again on every tab and language change, and setBusy switches the panel between running and idle.
 */
#include "gui/cleanup/FileJpegTester.h"

#include "core/cleanup/CleanupTexts.h"
#include "gui/cleanup/CleanupColumn.h"
#include "gui/cleanup/CleanupStrings.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/ToolRun.h"
#include "gui/common/itDialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace S = CleanupStrings;
namespace T = cleanuptext;

namespace {

// The label's own font is copied and only made bold, so the size and family it inherits stay the
// same.
QLabel *boldLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton *button(QWidget *parent, const char *name) { return NamedButton(parent, name); }

QCheckBox *checkBox(QWidget *parent, const char *name)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

} // namespace

TFileJpegTester::TFileJpegTester(QWidget *parent) : QWidget(parent)
{
    FRun = new ToolRun(this);
    FRun->setBusyCursor(false);  // the panel shows its own
    // The progress text is dropped; only the two numbers are handed on.
    connect(FRun, &ToolRun::progress, this, [this](qint64 done, qint64 total, const QString &) { progressed(done, total); });
    connect(FRun, &ToolRun::finished, this, &TFileJpegTester::runFinished);
    setObjectName(QStringLiteral("FileJpegTester01"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(createLeftColumn());
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("PageControlJpeg"));
    // Tab titles are filled in by relabel by index, and relabel treats index 1 as the reduce tab,
    // so this order must stay as it is.
    FTabs->addTab(createSearchTab(), QString());
    FTabs->addTab(createReduceTab(), QString());
    layout->addWidget(FTabs, 1);
    layout->addWidget(createRightColumn());
    // The title value names what the active tab counts.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { relabel(); });
    relabel();
    // Starts idle: Abort is disabled, the action buttons and tabs are enabled and the status line
    // is empty.
    setBusy(false);
}

TFileJpegTester::~TFileJpegTester()
{
    // Asks a job that may still be going to stop before the panel's children go away.
    FRun->abort();
}

QWidget *TFileJpegTester::createLeftColumn()
{
    const CleanupColumn c = MakeCleanupColumn(this, [this] {
        // Records that the user asked to stop; setBusy(true) clears it again at the start of the
        // next run.
        FAbortRequested = true;
        FRun->abort();
    });
    QWidget *panel = c.panel;
    QGridLayout *grid = c.grid;
    FValueTitle = boldLabel(panel, "LabelValueTitle");
    FValue = new QLabel(QStringLiteral("0"), panel);
    FValue->setObjectName(QStringLiteral("LabelValue"));
    FProgressTitle = boldLabel(panel, "LabelProgress");
    FFilesToTestLabel = new QLabel(panel);
    FFilesToTest = new QLabel(QStringLiteral("0"), panel);
    FFilesToTest->setObjectName(QStringLiteral("LabelFilesToTest"));
    FTestedLabel = new QLabel(panel);
    FTested = new QLabel(QStringLiteral("0"), panel);
    FTested->setObjectName(QStringLiteral("LabelTestedFiles"));
    FProgress = c.progress;
    FAbort = c.abort;
    FStatus = c.status;
    // Rows 0 to 7 hold the value, the counters, the bar, Abort and the status line; stretch row 8
    // takes the spare height below them.
    grid->addWidget(FValueTitle, 0, 0, 1, 2);
    grid->addWidget(FValue, 1, 0, 1, 2);
    grid->addWidget(FProgressTitle, 2, 0, 1, 2);
    grid->addWidget(FFilesToTestLabel, 3, 0);
    grid->addWidget(FFilesToTest, 3, 1, Qt::AlignRight);
    grid->addWidget(FTestedLabel, 4, 0);
    grid->addWidget(FTested, 4, 1, Qt::AlignRight);
    grid->addWidget(FProgress, 5, 0, 1, 2);
    grid->addWidget(FAbort, 6, 0, 1, 2);
    grid->addWidget(FStatus, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);
    return panel;
}

QWidget *TFileJpegTester::createSearchTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetSearch"));
    auto *layout = new QHBoxLayout(page);
    FInvalidAction = new RadioGroup(QStringLiteral("RadioInvalidFiles"), 2, 1, page);
    layout->addWidget(FInvalidAction, 1);
    auto *buttons = new QVBoxLayout;
    FSearchButton = button(page, "ButtonSearchInvalid");
    FViewButton = button(page, "ButtonViewResult");
    connect(FSearchButton, &QPushButton::clicked, this, &TFileJpegTester::SearchInvalidFiles);
    connect(FViewButton, &QPushButton::clicked, this, &TFileJpegTester::ShowSearchResult);
    buttons->addWidget(FSearchButton);
    buttons->addWidget(FViewButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget *TFileJpegTester::createReduceTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetReduce"));
    auto *layout = new QHBoxLayout(page);
    FReduceMode = new RadioGroup(QStringLiteral("RadioReduceMode"), 2, 1, page);
    layout->addWidget(FReduceMode, 1);
    auto *boxes = new QVBoxLayout;
    FPrograms = checkBox(page, "CheckPrograms");
    FComments = checkBox(page, "CheckComments");
    FLinked = checkBox(page, "CheckLinked");
    FReduceButton = button(page, "ButtonReduce");
    connect(FReduceButton, &QPushButton::clicked, this, &TFileJpegTester::ReduceFiles);
    // The casts give the initializer list a single element type, QWidget *.
    for (QWidget *w : {static_cast<QWidget *>(FPrograms), static_cast<QWidget *>(FComments),
                       static_cast<QWidget *>(FLinked), static_cast<QWidget *>(FReduceButton)})
        boxes->addWidget(w);
    boxes->addStretch();
    layout->addLayout(boxes);
    return page;
}

QWidget *TFileJpegTester::createRightColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("RightColumn"));
    column->setFixedWidth(270);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 4, 4, 4);
    FDestinationLabel = new QLabel(column);
    FDestinationLabel->setObjectName(QStringLiteral("LabelDestination"));
    FDestination = new QLineEdit(column);
    FDestination->setObjectName(QStringLiteral("EditDestination"));
    // Read-only, so the text changes only through the folder browser or setDestination; the event
    // filter handles clicks and tooltips.
    FDestination->setReadOnly(true);
    FDestination->installEventFilter(this);
    FRecursive = checkBox(column, "CheckRecursive");
    layout->addWidget(FDestinationLabel);
    layout->addWidget(FDestination);
    layout->addWidget(FRecursive);
    layout->addStretch();
    return column;
}

void TFileJpegTester::setLanguage(TLanguage language)
{
    FLanguage = language;
    relabel();
}

void TFileJpegTester::relabel()
{
    const TLanguage l = FLanguage;
    auto t = [l](const TLangText &text) { return LangStr(text, l); };
    // Tab 1 shows the savings and tab 0 the number of invalid files; for example, switching to the
    // reduce tab makes the title read ActualSavings.
    FShowSavings = FTabs->currentIndex() == 1;
    FValueTitle->setText(t(FShowSavings ? T::ActualSavings : T::NumberOfInvalidFiles));
    FProgressTitle->setText(t(S::ProgressVisualization));
    FFilesToTestLabel->setText(t(T::FilesToTest));
    FTestedLabel->setText(t(S::TestedFiles));
    FAbort->setText(t(S::Abort));
    FTabs->setTabText(0, t(S::TabSearchInvalid));
    FTabs->setTabText(1, t(S::TabReduce));
    // Each group's selection is read before its texts are replaced and written back afterwards, so
    // relabeling keeps the user's choice.
    const int action = FInvalidAction->itemIndex();
    FInvalidAction->setTexts(S::InvalidFiles, std::array{S::CopyToDestination, S::MoveToDestination}, l);
    FInvalidAction->setItemIndex(action);
    const int mode = FReduceMode->itemIndex();
    FReduceMode->setTexts(S::Options, std::array{S::ReduceOriginals, S::ReduceCopies}, l);
    FReduceMode->setItemIndex(mode);
    FSearchButton->setText(t(S::SearchInvalidFiles));
    FSearchButton->setToolTip(t(S::SearchInvalidHint));
    FViewButton->setText(t(S::ViewSearchResult));
    FPrograms->setText(t(S::RemovePrograms));
    FComments->setText(t(S::RemoveComments));
    FLinked->setText(t(S::RemoveLinked));
    FReduceButton->setText(t(S::ReduceFiles));
    FDestinationLabel->setText(t(S::DestinationDirectory));
    FDestinationLabel->setToolTip(t(S::DestinationHint));
    FRecursive->setText(t(S::SearchRecursive));
    // Made once and reused, so repeated relabels update the same hint.
    if (!FBalloon)
        FBalloon = std::make_unique<TBalloonHint>();
    TBalloonHint *balloon = FBalloon.get();
    ShowBalloonHint(FDestination, biInformation, t(S::DestinationBalloonTitle), balloon, QColor(Qt::black),
                    QColor(255, 255, 225), t(S::DestinationBalloonText));
}

void TFileJpegTester::setWorkingDirectory(const QString &folder)
{
    // A non-empty folder always ends in "/", for example "/data/img" becomes "/data/img/"; an
    // empty value stays empty.
    FWorkingDirectory = folder;
    if (!FWorkingDirectory.isEmpty() && !FWorkingDirectory.endsWith(u'/'))
        FWorkingDirectory += u'/';
}

QString TFileJpegTester::Destination() const
{
    return FDestination->text();
}

void TFileJpegTester::setDestination(const QString &folder)
{
    FDestination->setText(folder);
}

bool TFileJpegTester::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FDestination) {
        if (event->type() == QEvent::ToolTip)
            return true;  // the balloon explains the field
        // A left click released on the enabled field opens the folder browser, and the event is
        // consumed.
        if (event->type() == QEvent::MouseButtonRelease && FDestination->isEnabled()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            BrowseFolderForEdit(FDestination, FLanguage);
            return true;
        }
    }
    // Every other event and object goes to the base filter.
    return QWidget::eventFilter(watched, event);
}

void TFileJpegTester::setBusy(bool busy)
{
    FBusy = busy;
    // Starting a run zeroes the value, the tested count and the bar, but not the files-to-test
    // count. Going idle clears only the cursor and the status, so the last numbers stay on screen.
    if (busy) {
        FAbortRequested = false;
        setCursor(Qt::WaitCursor);
        FValue->setText(QStringLiteral("0"));
        FTested->setText(QStringLiteral("0"));
        FProgress->setPosition(0);
    } else {
        unsetCursor();
        FStatus->clear();
    }
    // Abort is usable only while busy.
    FAbort->setEnabled(busy);
    // The tabs are disabled too, so no tab switch (which would relabel) can happen during a run.
    for (QWidget *w : {static_cast<QWidget *>(FSearchButton), static_cast<QWidget *>(FViewButton),
                       static_cast<QWidget *>(FReduceButton), static_cast<QWidget *>(FTabs)})
        w->setEnabled(!busy);
}

} // namespace varnelle
