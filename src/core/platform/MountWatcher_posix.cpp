#include "core/platform/MountWatcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace varnelle::platform {

MountWatcher *MountWatcher::instance()
{
    // parented to the application so it goes before the event dispatcher does; a later
    // application (tests) gets a new one
    static QPointer<MountWatcher> watcher;
    if (!watcher)
        watcher = new MountWatcher;
    return watcher;
}

MountWatcher::MountWatcher() : QObject(QCoreApplication::instance())
{
    // the kernel flags the mount table readable-with-priority whenever it changes
    m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Exception, this);
    // polling the file clears the flag again, so one change gives one signal
    connect(m_notifier, &QSocketNotifier::activated, this, &MountWatcher::changed);
}

MountWatcher::~MountWatcher()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace varnelle::platform
