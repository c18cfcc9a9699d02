#pragma once
// Writing a picture with new IPTC data: the target is checked first (the caller asks the user),
// then the whole new file goes to a temporary file in the target folder and is moved into place
// only when complete; an existing target is rewritten by the platform's rewrite rule (a link's
// target written, a file with several names in place). The source is read completely first, so it
// may be the target itself.

#include "core/common/Expected.h"
#include "core/info/IptcWriter.h"

#include <QString>

namespace varnelle {

/// What the save dialog's acceptance logic needs asked before a save.
enum class PictureSaveCheck : quint8 {
    Accept,
    NameEmpty,     ///< "You haven`t entered a name …": Yes shows the dialog again
    TargetExists,  ///< "… Do you want to overwrite the file?": Yes accepts, No shows the dialog again
};

struct PictureSaveTarget
{
    PictureSaveCheck check = PictureSaveCheck::Accept;
    QString path;  ///< folder + the entered name without its extension + the source's extension
};

struct PictureSaveFailure
{
    enum Reason : quint8 { ReadFailed, NotJPEG, SegmentTooLarge, TargetExists, WriteFailed } reason;
    QString detail;  ///< the system's text for read/write failures
};

namespace PictureSave {

/// The target of a save and the question to ask for it.
PictureSaveTarget CheckTarget(const QString &folder, const QString &filename,
                              const QString &sourcePath);
/// Writes `source` with `entries` to `target`. An existing target is replaced only with
/// `overwrite` (the user's Yes); otherwise the call fails with TargetExists and nothing changes.
Expected<qint64, PictureSaveFailure> Write(const QString &source, const QString &target,
                                           const std::vector<IptcEntry> &entries, bool overwrite);

} // namespace PictureSave
} // namespace varnelle
