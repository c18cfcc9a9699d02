#pragma once
// The folder statistic of the right pane: a pie and a grid of the current folder's own files and
// each subfolder with everything below it. Every run walks on a worker thread and can be aborted.

#include "core/common/Allgemein.h"
#include "core/sysinfo/FolderStatistic.h"

#include <QWidget>

#include <memory>

class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QScrollArea;
class QTableWidget;
class QToolButton;

namespace varnelle {

template <class Report> class Job;

class TFolderStatistic : public QWidget
{
    Q_OBJECT
public:
    explicit TFolderStatistic(QWidget *parent = nullptr);
    ~TFolderStatistic() override;

    QString ActFolder() const { return m_folder; }
    /// A new folder starts a run; the same folder again (or an empty one) clears the folder
    /// without a run, so that setting it once more runs again.
    void setActFolder(const QString &folder);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    int TortenFarbe() const { return m_tortenFarbe; }
    void setTortenFarbe(int family);

    /// Aborts a running walk (the abort button); the rows done so far stay.
    void abort();
    bool running() const { return m_job != nullptr; }
    /// Runs the event loop until a running walk delivered its result (tests, screenshots).
    void waitForRun();

    QTableWidget *grid() const { return m_grid; }
    QPieSeries *pie() const { return m_pie; }
    QToolButton *abortButton() const { return m_abort; }
    QString statusText(int panel) const;
    int runCount() const { return m_runs; }

Q_SIGNALS:
    /// A run ended (also after an abort).
    void runFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void run();
    void progress(qint64 done, qint64 total);
    void finished();
    void fillRows(const FolderStatisticReport &report);
    void relayout();

    QString m_folder;
    TLanguage m_language = lgGerman;
    int m_tortenFarbe = 0;
    int m_runs = 0;
    std::unique_ptr<Job<FolderStatisticReport>> m_job;
    QScrollArea *m_box = nullptr;
    QChart *m_chart = nullptr;
    QChartView *m_chartView = nullptr;
    QPieSeries *m_pie = nullptr;
    QTableWidget *m_grid = nullptr;
    QToolButton *m_abort = nullptr;
    QLabel *m_status[2] = {};
};

} // namespace varnelle
