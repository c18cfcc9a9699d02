#pragma once
// TFileJpegTester: the "Search Invalid JPEGs" and "Reduce JPEGs" panel. The files come from the
// bound list's selection or, recursively, from the folder it shows; collecting, testing, reducing
// and the undo of a move run each run as a job, so the window stays responsive and Abort works.

#include "core/cleanup/FileJpegTester.h"
#include "core/cleanup/JpegReducer.h"
#include "core/common/MessageSink.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace varnelle {

class ExplorerList;
class MessageSink;
class RadioGroup;
class TBalloonHint;
class TSimpleProgressBar;
class ToolRun;

class TFileJpegTester : public QWidget
{
    Q_OBJECT
public:
    explicit TFileJpegTester(QWidget *parent = nullptr);
    /// Waits for a job still going (it was asked to stop).
    ~TFileJpegTester() override;

    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);
    QString ProtocolFile() const { return FProtocolFile; }
    void setProtocolFile(const QString &name) { FProtocolFile = name; }
    /// Folder of the undo record and the default place of the folder of invalid files; kept with a
    /// trailing "/".
    QString WorkingDirectory() const { return FWorkingDirectory; }
    void setWorkingDirectory(const QString &folder);
    ExplorerList *VirtualExplorerEasyListView() const { return FListView; }
    void setVirtualExplorerEasyListView(ExplorerList *list) { FListView = list; }
    void setMessageSink(MessageSink *sink) { FSink = sink; }

    QString Destination() const;
    void setDestination(const QString &folder);
    /// The folder that received the invalid files of the last search ("/" at the end), or empty.
    QString InvalidFolder() const { return FInvalidFolder; }
    bool isBusy() const { return FBusy; }

    void SearchInvalidFiles();
    void ReduceFiles();
    /// Switches the bound list to the folder of the last search's invalid files.
    void ShowSearchResult();
    /// Moves the files of the last move run back (the record must be a move run's).
    void Undo();

Q_SIGNALS:
    /// After a search for invalid files; undoPossible when they were moved.
    void OnSearchFinished(bool undoPossible);
    /// After an undo.
    void OnUndo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createLeftColumn();
    QWidget *createSearchTab();
    QWidget *createReduceTab();
    QWidget *createRightColumn();
    void relabel();

    void setBusy(bool busy);
    /// A run over the files from the selection or the recursive walk (collected on a worker):
    /// ready(files) decides here whether work(files) runs on a worker, then done(report) follows.
    /// Ends the run (idle) with the tool's message when there are no files or on abort.
    template <class Report>
    void runOnFiles(std::function<bool(const QStringList &)> ready,
                    std::function<Report(const QStringList &, JobControl &)> work,
                    std::function<void(const Report &)> done);
    /// The run is over: idle again, then OnUndo after an undo.
    void runFinished();
    void searchEnded(const JpegTestReport &report);
    void reduceEnded(const JpegReduceReport &report);
    void undoEnded(const Expected<JpegUndoReport, JpegUndoError> &result);
    void progressed(qint64 done, qint64 total);
    QString recordPath() const;
    void message(const QString &text, TMsgDlgType type = mtInformation) const;
    void showProblems(const QStringList &texts) const;

    TLanguage FLanguage = lgGerman;
    QString FProtocolFile;
    QString FWorkingDirectory;
    ExplorerList *FListView = nullptr;
    MessageSink *FSink = nullptr;
    QString FInvalidFolder;
    ToolRun *FRun = nullptr;
    bool FUndone = false;  ///< the run at hand was an undo that went through
    std::shared_ptr<JpegCounters> FCounters;
    bool FShowSavings = false;
    bool FBusy = false;
    bool FAbortRequested = false;

    QLabel *FValueTitle = nullptr;
    QLabel *FValue = nullptr;
    QLabel *FProgressTitle = nullptr;
    QLabel *FFilesToTestLabel = nullptr;
    QLabel *FFilesToTest = nullptr;
    QLabel *FTestedLabel = nullptr;
    QLabel *FTested = nullptr;
    TSimpleProgressBar *FProgress = nullptr;
    QPushButton *FAbort = nullptr;
    QLabel *FStatus = nullptr;
    QTabWidget *FTabs = nullptr;
    RadioGroup *FInvalidAction = nullptr;
    QPushButton *FSearchButton = nullptr;
    QPushButton *FViewButton = nullptr;
    RadioGroup *FReduceMode = nullptr;
    QCheckBox *FPrograms = nullptr;
    QCheckBox *FComments = nullptr;
    QCheckBox *FLinked = nullptr;
    QPushButton *FReduceButton = nullptr;
    QLabel *FDestinationLabel = nullptr;
    QLineEdit *FDestination = nullptr;
    QCheckBox *FRecursive = nullptr;
    std::unique_ptr<TBalloonHint> FBalloon;
};

} // namespace varnelle
