#pragma once
// The properties window of items or of the shown folder. Folder contents are counted on a worker
// thread while the window is open.

#include "core/common/Allgemein.h"

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>

class QLabel;

namespace varnelle {

class TExplorerProperties : public QDialog
{
    Q_OBJECT
public:
    TExplorerProperties(const QStringList &paths, TLanguage language, const QString &title, QWidget *parent = nullptr);
    ~TExplorerProperties() override;

    struct Totals
    {
        qint64 bytes = 0;
        qint64 files = 0;
        qint64 folders = 0;
    };
    /// Bytes, files and folders below the paths (links not followed); stops when cancel is set.
    static Totals Count(const QStringList &paths, const std::atomic<bool> &cancel);

private:
    QLabel *m_size = nullptr;
    QLabel *m_contains = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QFutureWatcher<Totals> m_watcher;
    TLanguage m_language;
};

} // namespace varnelle
