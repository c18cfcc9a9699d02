#include "gui/explorer/ExplorerFileOps.h"

#include "core/common/Allgemein.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace varnelle::ExplorerFileOps {

namespace {

const char *const GnomeCopied = "x-special/gnome-copied-files";
const char *const KdeCut = "application/x-kde-cutselection";

QString freeName(const QString &path)
{
    platform::DirEntry e;
    return platform::StatEntry(path, &e) || !platform::SymlinkTarget(path).isEmpty() ? UniqueFileName(path) : path;
}

// Copies a folder with its contents below an existing parent; links are copied as links.
bool copyTree(const QString &from, const QString &to, QString *error)
{
    platform::DirEntry self;
    if (platform::StatEntry(from, &self) && self.isLink) {
        const QString target = platform::SymlinkTarget(from);
        return platform::CreateSymlink(target, to, error);
    }
    if (!self.isDir)
        return platform::CopyNoReplace(from, to, error);
    if (platform::DirectoryExists(to) || platform::FileExists(to)) {
        if (error)
            *error = to + QStringLiteral(": exists");
        return false;
    }
    if (!platform::ForceDirectories(to, error))
        return false;
    std::vector<platform::DirEntry> entries;
    if (!platform::ListDirectory(from, &entries, false, error))
        return false;
    for (const platform::DirEntry &e : entries) {
        const QString src = PathJoin(from, e.name), dst = PathJoin(to, e.name);
        bool ok;
        if (e.isLink)
            ok = platform::CreateSymlink(platform::SymlinkTarget(src), dst, error);
        else if (e.isDir)
            ok = copyTree(src, dst, error);
        else
            ok = platform::CopyNoReplace(src, dst, error);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

void SetClipboard(const QStringList &paths, bool cut)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome = cut ? "cut" : "copy";
    for (const QString &p : paths) {
        const QUrl u = QUrl::fromLocalFile(p);
        urls.append(u);
        gnome += '\n' + u.toEncoded();
    }
    mime->setUrls(urls);
    mime->setData(QLatin1String(GnomeCopied), gnome);
    mime->setData(QLatin1String(KdeCut), cut ? "1" : "0");
    QGuiApplication::clipboard()->setMimeData(mime);
}

QStringList ClipboardPaths(bool *cut)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    bool isCut = false;
    QStringList paths;
    if (mime) {
        if (mime->hasFormat(QLatin1String(GnomeCopied)))
            isCut = mime->data(QLatin1String(GnomeCopied)).startsWith("cut");
        else if (mime->hasFormat(QLatin1String(KdeCut)))
            isCut = mime->data(QLatin1String(KdeCut)).startsWith('1');
        for (const QUrl &u : mime->urls())
            if (u.isLocalFile())
                paths.append(u.toLocalFile());
    }
    if (cut)
        *cut = isCut;
    return paths;
}

QStringList Paste(const QStringList &sources, const QString &folder, bool move, QStringList *errors,
                  const std::function<bool(int, int)> &progress)
{
    QStringList created;
    const QString dir = ExcludeTrailingPathDelimiter(folder);
    for (int i = 0; i < sources.size(); ++i) {
        if (progress && !progress(i, int(sources.size())))
            break;
        const QString src = ExcludeTrailingPathDelimiter(sources[i]);
        const QString name = ExtractFileName(src);
        if (name.isEmpty())
            continue;
        if (dir == src || dir.startsWith(src + QLatin1Char('/'))) {
            errors->append(src + QStringLiteral(": a folder cannot go into itself"));
            continue;
        }
        QString target = PathJoin(dir, name);
        if (move && target == src)
            continue;  // cut and pasted into the same folder: nothing to do
        target = freeName(target);
        QString error;
        const bool ok = move ? platform::MoveNoReplace(src, target, &error) : copyTree(src, target, &error);
        if (ok)
            created.append(target);
        else
            errors->append(error.isEmpty() ? src : error);
    }
    if (progress)
        progress(int(sources.size()), int(sources.size()));
    return created;
}

QString CreateFolder(const QString &parent, const QString &name, QString *error)
{
    const QString path = freeName(PathJoin(parent, name));
    QString err;
    if (!platform::ForceDirectories(path, &err) || !platform::DirectoryExists(path)) {
        if (error)
            *error = err;
        return {};
    }
    return path;
}

QString CreateLink(const QString &folder, const QString &target, QString *error)
{
    const QString name = ExtractFileName(ExcludeTrailingPathDelimiter(target));
    const QString path = freeName(PathJoin(folder, name.isEmpty() ? QStringLiteral("link") : name));
    return platform::CreateSymlink(target, path, error) ? path : QString();
}

} // namespace varnelle::ExplorerFileOps
