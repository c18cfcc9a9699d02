#pragma once
// The "Files" tab: one drive tab per fixed drive, the selected drive's file types as a table and
// as a pie, and an "Update" button. Each drive's statistic scans on a worker thread.

#include "core/common/Allgemein.h"

#include <QWidget>

#include <memory>
#include <vector>

class QChart;
class QPieSeries;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace varnelle {

class MessageSink;
class TFileStatistic;

class FileStatisticView : public QWidget
{
    Q_OBJECT
public:
    explicit FileStatisticView(QWidget *parent = nullptr);
    ~FileStatisticView() override;

    /// One drive tab and statistic per fixed drive, in this order (resets what was there).
    void setDrives(const QStringList &roots);
    QStringList drives() const;
    /// The first opening of the tab: every statistic that has no result scans, one after another.
    void scanAll();
    /// Stops every running or queued scan.
    void StopScan();
    void relabel(TLanguage language);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }
    /// From now on a drive without a result says so when its tab is chosen.
    void setMessagesEnabled(bool on) { m_messages = on; }

    TFileStatistic *statistic(int index) const;
    QTableWidget *grid() const { return m_grid; }
    QPieSeries *pie() const { return m_pie; }
    QPushButton *updateButton() const { return m_update; }
    QTabBar *driveTabs() const { return m_driveTabs; }
    QTabWidget *pages() const { return m_pages; }
    /// True once every scan of scanAll() has ended.
    bool allScanned() const;

Q_SIGNALS:
    /// The first drive's result is shown (the outer page control may be enabled again).
    void firstReady();

private:
    void driveChosen(int index);
    void statisticReady(int index);
    void showStatistic(int index);
    void clearView();
    void updateClicked();
    void scanNext();

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    bool m_messages = false;
    std::vector<std::unique_ptr<TFileStatistic>> m_statistics;
    QList<int> m_queue;
    QTabBar *m_driveTabs = nullptr;
    QTabWidget *m_pages = nullptr;
    QTableWidget *m_grid = nullptr;
    QChart *m_chart = nullptr;
    QPieSeries *m_pie = nullptr;
    QPushButton *m_update = nullptr;
};

} // namespace varnelle
