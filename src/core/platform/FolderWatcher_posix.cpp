/*
 * Turns inotify events for one folder into OnChanged and OnGone calls. The constructor makes a
 * non-blocking inotify descriptor whose readability a QSocketNotifier reports, and Watch swaps the
 * single watch. readEvents drains every pending event, folds them into at most one callback and
 * drops events of watches removed before.
 */
#include "core/platform/FolderWatcher.h"

#include "core/platform/PathNames.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace varnelle::platform {

FolderWatcher::FolderWatcher()
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        // The notifier is the connection's context, so resetting it first in the destructor ends
        // the callbacks before the descriptor closes.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readEvents(); });
    }
}

FolderWatcher::~FolderWatcher()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderWatcher::Watch(const QString &folder)
{
    if (m_fd < 0)
        return false;
    if (m_wd >= 0) {
        ::inotify_rm_watch(m_fd, m_wd);
        m_wd = -1;
    }
    m_folder.clear();
    if (folder.isEmpty())
        return true;
    QByteArray path;
    if (!EncodePath(folder, &path))
        return false;
    // closing a written file counts, so sizes follow programs that write into the folder
    m_wd = ::inotify_add_watch(m_fd, path.constData(),
                               IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB
                                   | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    if (m_wd < 0)
        return false;
    m_folder = folder;
    return true;
}

void FolderWatcher::readEvents()
{
    alignas(inotify_event) char buf[16384];
    bool changed = false, gone = false;
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n <= 0)
            break;
        // Each record is the fixed header plus ev->len bytes of name, so at steps over both.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(buf + at);
            at += ssize_t(sizeof(inotify_event)) + ev->len;
            // A queue overflow belongs to no watch of ours, so it counts as a change before the wd
            // check.
            if (ev->mask & IN_Q_OVERFLOW) {
                changed = true;
                continue;
            }
            if (ev->wd != m_wd)
                continue;  // left over from a folder watched before
            if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                gone = true;
            else
                changed = true;
        }
    }
    // Gone wins over changed: there is one OnGone call and no OnChanged.
    if (gone) {
        if (m_wd >= 0)
            ::inotify_rm_watch(m_fd, m_wd);
        m_wd = -1;
        m_folder.clear();
        if (OnGone)
            OnGone();
    } else if (changed && OnChanged) {
        OnChanged();
    }
}

} // namespace varnelle::platform
