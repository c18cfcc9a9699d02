/*
 * Moves file lists between the pane and the system clipboard, and wraps transfers of the fileops
 * layer in single calls that run to completion before returning. SetClipboard writes the paths as
 * URLs plus the cut markers GNOME and KDE file managers read; ClipboardPaths reads them back.
 * Paste, CreateFolder and CreateLink each turn a transfer result into created paths and error
 * text.
 */
#include "gui/explorer/ExplorerFileOps.h"

#include "core/common/Job.h"
#include "core/fileops/FileTransfer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace varnelle::ExplorerFileOps {

namespace {

// Clipboard formats other file managers read to tell a cut from a copy.
const char *const GnomeCopied = "x-special/gnome-copied-files";
const char *const KdeCut = "application/x-kde-cutselection";

// The first failure of a report as one line for the user.
QString firstFailure(const fileops::TransferReport &r)
{
    // Uses the detail text at the failed item's index, or the item's path when details has none
    // there; empty when no item failed.
    for (size_t i = 0; i < r.items.size(); ++i)
        if (r.items[i].outcome == ItemOutcome::Failed)
            return r.details.value(qsizetype(i), r.items[i].path);
    return {};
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
    // The clipboard takes ownership of the QMimeData set here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

QStringList ClipboardPaths(bool *cut)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    bool isCut = false;
    QStringList paths;
    if (mime) {
        // The GNOME marker wins when both are present; with neither, the paths count as copied.
        if (mime->hasFormat(QLatin1String(GnomeCopied)))
            isCut = mime->data(QLatin1String(GnomeCopied)).startsWith("cut");
        else if (mime->hasFormat(QLatin1String(KdeCut)))
            isCut = mime->data(QLatin1String(KdeCut)).startsWith('1');
        // Non-local URLs are skipped, so a clipboard holding only web links gives an empty list.
        for (const QUrl &u : mime->urls())
            if (u.isLocalFile())
                paths.append(u.toLocalFile());
    }
    if (cut)
        *cut = isCut;
    return paths;
}

QStringList Paste(const QStringList &sources, const QString &folder, bool move, QStringList *errors)
{
    // A fresh control nothing here cancels, so the transfer runs through all sources.
    JobControl control;
    const fileops::TransferReport r = fileops::RunTransfer(
        {sources, folder, move ? fileops::TransferKind::Move : fileops::TransferKind::Copy}, control);
    QStringList created;
    for (size_t i = 0; i < r.items.size(); ++i) {
        const fileops::TransferResult &item = r.items[i];
        if (item.outcome == ItemOutcome::Done)
            created.append(item.target);
        else if (item.outcome == ItemOutcome::Failed && errors)
            errors->append(r.details.value(qsizetype(i)).isEmpty() ? item.path : r.details.value(qsizetype(i)));
    }
    return created;
}

QString CreateFolder(const QString &parent, const QString &name, QString *error)
{
    const fileops::TransferResult r = fileops::CreateFolderIn(parent, name, error);
    return r.outcome == ItemOutcome::Done ? r.target : QString();
}

QString CreateLink(const QString &folder, const QString &target, QString *error)
{
    JobControl control;
    const fileops::TransferReport r = fileops::RunTransfer({{target}, folder, fileops::TransferKind::Link}, control);
    // Success means exactly one done item; otherwise the first failure becomes the error text.
    if (r.done() == 1)
        return r.items.front().target;
    if (error)
        *error = firstFailure(r);
    return {};
}

} // namespace varnelle::ExplorerFileOps
