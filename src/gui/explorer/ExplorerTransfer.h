#pragma once
// Runs the pane's pastes and drops as a job off the UI thread: a progress strip with an Abort
// button under the list while it runs, the list refreshed and the failures shown afterwards.

#include "core/fileops/FileTransfer.h"

#include <QObject>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace varnelle {

class TExplorerPaneState;
class ToolRun;

class TExplorerTransfer : public QObject
{
    Q_OBJECT
public:
    TExplorerTransfer(TExplorerPaneState *pane, QWidget *stripParent);
    ~TExplorerTransfer() override;

    /// The progress strip, hidden while idle; the pane lays it out.
    QWidget *strip() const { return m_strip; }
    /// Starts a transfer into folder; false while another one runs (one at a time per pane).
    bool start(fileops::TransferKind kind, const QStringList &sources, const QString &folder);
    bool isRunning() const;
    void abort();
    void applyTexts();

Q_SIGNALS:
    /// The transfer ended and the list shows its outcome.
    void finished();

private:
    void progress(qint64 done, qint64 total, const QString &step);
    void ended(const fileops::TransferReport &report);

    TExplorerPaneState *d;
    QWidget *m_strip = nullptr;
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_abort = nullptr;
    ToolRun *m_run = nullptr;
    fileops::TransferKind m_kind = fileops::TransferKind::Copy;
    QString m_folder;
};

} // namespace varnelle
