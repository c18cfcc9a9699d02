/*
 * Decides where a picture save goes and then writes the picture with new IPTC data. CheckTarget
 * only computes the path and the question to ask; Write reads the whole source, builds the new
 * bytes with ComposePicture and only then touches the target, either rewriting an existing file or
 * creating one that must not exist yet.
 */
#include "core/info/PictureSave.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/FileRewrite.h"
#include "core/platform/PathNames.h"

#include <QFileInfo>

namespace varnelle::PictureSave {

PictureSaveTarget CheckTarget(const QString &folder, const QString &filename,
                              const QString &sourcePath)
{
    PictureSaveTarget t;
    if (filename.trimmed().isEmpty()) {
        t.check = PictureSaveCheck::NameEmpty;
        return t;
    }
    // Any folder part of the entered name is dropped and its extension replaced by the source's,
    // so 'x/beach.png' for a JPEG source becomes beach with the JPEG's extension inside folder.
    const QString name = QFileInfo(filename).fileName();
    const QString ext = ExtractFileExt(sourcePath);
    t.path = PathJoin(folder, ExtractBaseName(name) + ext);
    if (platform::FileExists(t.path))
        t.check = PictureSaveCheck::TargetExists;
    return t;
}

namespace {

QString folderOf(const QString &path)
{
    // With no folder part the current folder is meant; a leaf starting at 1 keeps the lone root
    // character, otherwise the separator before the leaf is cut, so 'dir/a.jpg' gives 'dir'.
    const qsizetype leaf = platform::LeafStart(path);
    if (leaf == 0)
        return QStringLiteral(".");
    return leaf == 1 ? path.left(1) : path.left(leaf - 1);
}

Unexpected<PictureSaveFailure> fail(PictureSaveFailure::Reason r, const QString &detail = {})
{
    return unexpected(PictureSaveFailure{r, detail});
}

} // namespace

Expected<qint64, PictureSaveFailure> Write(const QString &source, const QString &target,
                                           const std::vector<IptcEntry> &entries, bool overwrite)
{
    QByteArray src;
    platform::FileStamp stamp;
    QString error;
    if (!platform::ReadWholeFile(source, &src, &stamp, &error))
        return fail(PictureSaveFailure::ReadFailed, error);
    const auto bytes = IptcWriter::ComposePicture(src, entries);
    if (!bytes)
        return fail(bytes.error() == IptcWriteError::NotJPEG ? PictureSaveFailure::NotJPEG
                                                             : PictureSaveFailure::SegmentTooLarge);
    const bool exists = platform::FileExists(target);
    if (exists && !overwrite)
        return fail(PictureSaveFailure::TargetExists);
    platform::RemoveRewriteLeftovers(folderOf(target));
    if (exists) {
        platform::RewriteOptions options;
        // written over its own source: a change made meanwhile by another program is not lost
        if (platform::SameFile(source, target))
            options.expected = &stamp;
        if (platform::RewriteFile(target, *bytes, options, &error) != platform::RewriteStatus::Done)
            return fail(PictureSaveFailure::WriteFailed, error);
        // Success returns the number of bytes written.
        return qint64(bytes->size());
    }
    // Never replaces: a file that appeared meanwhile makes the save fail instead.
    if (!platform::WriteNewFile(target, *bytes, &error))
        return fail(platform::FileExists(target) ? PictureSaveFailure::TargetExists
                                                 : PictureSaveFailure::WriteFailed,
                    error);
    return qint64(bytes->size());
}

} // namespace varnelle::PictureSave
