#pragma once
// TFileDuplicates: the duplicate finder and the empty-folder cleaner on one panel. The folders to
// scan are listed (with check marks) or, with an empty list, the folder the bound list shows.
// Collecting, comparing, testing folders and trashing each run as a job; the panel shows the
// three counters, the progress and Abort while one runs.

#include "core/cleanup/EmptyFolders.h"
#include "core/cleanup/FileDuplicates.h"
#include "core/common/LangText.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace varnelle {

class ExplorerList;
class MessageSink;
class TBalloonHint;
class TMarqueeProgressBar;
class TShowFoundDuplicatesDlg;
class TSimpleProgressBar;
class ToolRun;

class TFileDuplicates : public QWidget
{
    Q_OBJECT
public:
    explicit TFileDuplicates(QWidget *parent = nullptr);
    /// Waits for a job still going (it was asked to stop).
    ~TFileDuplicates() override;

    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);
    ExplorerList *VirtualExplorerEasyListview() const { return FListView; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { FListView = list; }
    /// The filter box whose text gives the file masks (not owned; nullptr: every file).
    QComboBox *VSTComboBoxFilter() const { return FFilterBox; }
    void setVSTComboBoxFilter(QComboBox *box);
    void setMessageSink(MessageSink *sink) { FSink = sink; }

    /// Adds a folder checked, keeping the list sorted; a folder already listed is ignored.
    void addPath(const QString &folder);
    QStringList paths() const;
    bool isBusy() const { return FBusy; }

    void SearchDuplicates();
    void ViewResult();
    void DeleteEmptyFolders();
    /// The groups of the last duplicate search (element 0 first).
    const std::vector<DuplicateGroup> &Duplicates() const { return FDuplicates; }
    /// The result window, while one is open.
    TShowFoundDuplicatesDlg *resultWindow() const;

Q_SIGNALS:
    /// A run ended and the panel is idle again; deleted when files or folders went to the trash.
    void runEnded(bool deleted);

private:
    QWidget *createLeftColumn();
    QWidget *createPathColumn();
    QWidget *createButtonColumn();
    void relabel();
    void choosePath();
    void removePaths();
    void checkAll(bool checked);

    void enterRun(bool folders);
    void leaveRun(bool deleted = false);
    /// The roots of a run; empty (and idle again, with the message) when none can be chosen.
    QStringList chooseRoots();
    /// The counters, the bar and the status line, from the run's progress.
    void poll(qint64 done, qint64 total);
    void duplicatesFound(const DuplicateReport &report);
    void emptyFoldersFound(const EmptyFolderReport &report, const std::function<void(bool go)> &decide);
    /// The run is over: the panel idle again, then the result window when the search asked for it.
    void runFinished();
    void trashMarked(const QStringList &files);

    TLanguage FLanguage = lgGerman;
    ExplorerList *FListView = nullptr;
    QComboBox *FFilterBox = nullptr;
    MessageSink *FSink = nullptr;
    QString FLastAddedPath;
    std::vector<DuplicateGroup> FDuplicates;
    bool FBusy = false;
    bool FFolderRun = false;
    bool FHasResult = false;
    ToolRun *FRun = nullptr;
    bool FDeleted = false;     ///< the run at hand sent files or folders to the trash
    bool FShowResult = false;  ///< the run at hand found groups to show
    std::shared_ptr<DuplicateCounters> FCounters;
    std::shared_ptr<EmptyFolderCounters> FFolderCounters;
    QString FStepText;  ///< the status line's text of the current stage, without the number

    QLabel *FCaption[3] = {};
    QLabel *FCounter[3] = {};
    TSimpleProgressBar *FProgress = nullptr;
    TMarqueeProgressBar *FMarquee = nullptr;
    QPushButton *FAbort = nullptr;
    QLabel *FStatus = nullptr;
    QListWidget *FPathList = nullptr;
    QPushButton *FAddPath = nullptr;
    QPushButton *FRemovePath = nullptr;
    QPushButton *FSelectAll = nullptr;
    QPushButton *FDeselectAll = nullptr;
    QPushButton *FSearch = nullptr;
    QPushButton *FViewResult = nullptr;
    QPushButton *FDeleteEmpty = nullptr;
    std::unique_ptr<TBalloonHint> FBalloon;
    TShowFoundDuplicatesDlg *FResult = nullptr;
};

} // namespace varnelle
