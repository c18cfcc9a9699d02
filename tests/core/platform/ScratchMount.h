#pragma once
// A second file system for tests: a tmpfs (or ramfs, which has no user xattrs) mounted on a
// temporary folder. Needs root; ok() is false with a reason otherwise.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>

namespace varnelle::test {

class ScratchMount
{
public:
    /// Mounts on a fresh temporary folder, or on a new subfolder of it when one is named.
    explicit ScratchMount(const char *type = "tmpfs", const char *options = "size=8m",
                          const QString &subfolder = QString())
    {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        m_path = m_dir.path();
        if (!subfolder.isEmpty()) {
            m_path += u'/' + subfolder;
            ::mkdir(m_path.toUtf8().constData(), 0755);
        }
        const QByteArray target = m_path.toUtf8();
        if (::mount(type, target.constData(), type, 0, options) != 0) {
            m_reason = QStringLiteral("cannot mount a %1 (needs root): %2")
                           .arg(QString::fromLatin1(type), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(m_path.toUtf8().constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool ok() const { return m_mounted; }
    QString path() const { return m_path; }
    /// Unmounts early; false when that fails.
    bool unmount()
    {
        if (m_mounted && ::umount2(m_path.toUtf8().constData(), MNT_DETACH) == 0)
            m_mounted = false;
        return !m_mounted;
    }
    std::string reason() const { return m_reason.toStdString(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace varnelle::test

/// Mounts a scratch file system into `var`, or skips the test with the reason.
#define VARNELLE_SCRATCH_MOUNT(var, ...)                                                           \
    ::varnelle::test::ScratchMount var{__VA_ARGS__};                                               \
    if (!var.ok())                                                                                 \
    GTEST_SKIP() << var.reason()
