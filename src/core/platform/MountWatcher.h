#pragma once
// Tells when the process's mount table changes (a drive mounted or unmounted). One watcher per
// process, shared by every pane: it lives on the thread that first asks for it (the UI thread)
// and signals there.

#include <QObject>

class QSocketNotifier;

namespace varnelle::platform {

class MountWatcher : public QObject
{
    Q_OBJECT
public:
    /// The process's watcher, made on first use; call from the UI thread.
    static MountWatcher *instance();
    ~MountWatcher() override;

    /// False when the mount table cannot be watched here; changed() then never comes.
    bool isWatching() const { return m_fd >= 0; }

Q_SIGNALS:
    /// Something was mounted or unmounted.
    void changed();

private:
    MountWatcher();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace varnelle::platform
