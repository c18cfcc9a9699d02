#include "core/info/PictureSave.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace varnelle::PictureSave {

PictureSaveTarget CheckTarget(const QString &folder, const QString &filename,
                              const QString &sourcePath)
{
    PictureSaveTarget t;
    if (filename.trimmed().isEmpty()) {
        t.check = PictureSaveCheck::NameEmpty;
        return t;
    }
    const QString name = QFileInfo(filename).fileName();
    const QString ext = ExtractFileExt(sourcePath);
    t.path = PathJoin(folder, ExtractBaseName(name) + ext);
    if (QFileInfo::exists(t.path))
        t.check = PictureSaveCheck::TargetExists;
    return t;
}

namespace {

Unexpected<PictureSaveFailure> fail(PictureSaveFailure::Reason r, const QString &detail = {})
{
    return unexpected(PictureSaveFailure{r, detail});
}

} // namespace

Expected<qint64, PictureSaveFailure> Write(const QString &source, const QString &target,
                                           const std::vector<IptcEntry> &entries, bool overwrite)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(PictureSaveFailure::ReadFailed, in.errorString());
    const QByteArray src = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(PictureSaveFailure::ReadFailed, in.errorString());
    in.close();
    const auto bytes = IptcWriter::ComposePicture(src, entries);
    if (!bytes)
        return fail(bytes.error() == IptcWriteError::NotJPEG ? PictureSaveFailure::NotJPEG
                                                             : PictureSaveFailure::SegmentTooLarge);
    const bool exists = QFileInfo::exists(target);
    if (exists && !overwrite)
        return fail(PictureSaveFailure::TargetExists);
    if (exists) {
        // QSaveFile writes beside the target and renames over it on commit, keeping its mode.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
            return fail(PictureSaveFailure::WriteFailed, out.errorString());
        return qint64(bytes->size());
    }
    QTemporaryFile tmp(QFileInfo(target).absolutePath() + QStringLiteral("/.varnelle-XXXXXX.tmp"));
    if (!tmp.open())
        return fail(PictureSaveFailure::WriteFailed, tmp.errorString());
    if (tmp.write(*bytes) != bytes->size() || !tmp.flush())
        return fail(PictureSaveFailure::WriteFailed, tmp.errorString());
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                       | QFileDevice::ReadOther);
    QString error;
    // Never replaces: a file that appeared meanwhile makes the save fail instead.
    if (!platform::MoveNoReplace(tmp.fileName(), target, &error))
        return fail(QFileInfo::exists(target) ? PictureSaveFailure::TargetExists
                                              : PictureSaveFailure::WriteFailed,
                    error);
    tmp.setAutoRemove(false);
    return qint64(bytes->size());
}

} // namespace varnelle::PictureSave
