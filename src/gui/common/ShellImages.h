#pragma once
// The desktop's file icons in a large (32) and a small (16) size, shared by the tools.

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>

namespace varnelle {

class TShellImages : public QObject
{
    Q_OBJECT
public:
    static constexpr int LargeSize = 32;
    static constexpr int SmallSize = 16;

    explicit TShellImages(QObject *parent = nullptr);

    /// The icon the desktop shows for a file or folder (cached per folder flag and suffix).
    QIcon Icon(const QString &path) const;
    QPixmap LargeIcon(const QString &path) const { return Icon(path).pixmap(LargeSize, LargeSize); }
    QPixmap SmallIcon(const QString &path) const { return Icon(path).pixmap(SmallSize, SmallSize); }

    /// Forgets cached icons, e.g. after the icon theme changed.
    void Reload();
    int CachedCount() const { return int(FCache.size()); }

Q_SIGNALS:
    void reloaded();

private:
    QFileIconProvider FProvider;
    mutable QHash<QString, QIcon> FCache;
};

} // namespace varnelle
