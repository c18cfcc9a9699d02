#pragma once
// Watches one folder for changes made by any program (inotify on Linux), reported on the thread
// the watcher lives in.

#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace varnelle::platform {

class FolderWatcher
{
public:
    FolderWatcher();
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher &) = delete;
    FolderWatcher &operator=(const FolderWatcher &) = delete;

    /// Watches a folder instead of the previous one; an empty path stops watching. False when
    /// the folder cannot be watched (it is then not watched).
    bool Watch(const QString &folder);
    QString Folder() const { return m_folder; }

    /// Entries were created, removed, renamed, written or changed their attributes (several
    /// changes read at once give one call).
    std::function<void()> OnChanged;
    /// The folder itself was removed or moved away; it is no longer watched.
    std::function<void()> OnGone;

private:
    void readEvents();

    int m_fd = -1;
    int m_wd = -1;
    QString m_folder;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace varnelle::platform
