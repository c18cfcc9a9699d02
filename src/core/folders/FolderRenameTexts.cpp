/*
 * Turns the folder rename tool's checks and failed items into message text in the chosen language.
 * Each check code or failure reason picks a text from FolderRenameStrings and fills in its display
 * path, owner or pattern position.
 */
#include "core/folders/FolderRenameTexts.h"

#include "core/platform/PathNames.h"

namespace varnelle {

namespace FS = FolderRenameStrings;

QString FolderCheckText(const FolderCheck &check, TLanguage language)
{
    // Only RecordOfOtherTool uses this; an empty owner shows as "?" rather than as a blank in the
    // text.
    const QString owner = check.detail.isEmpty() ? QStringLiteral("?") : check.detail;
    switch (check.code) {
    case FolderCheckCode::Silent:
        return {};
    case FolderCheckCode::NoFolderMarked:
        return LangStr(FS::NoFolderMarked, language);
    case FolderCheckCode::NoSymbolSeries:
        return LangStr(FS::NoSymbolSeries, language);
    case FolderCheckCode::RecordBusy:
        return LangStr(FS::RecordBusy, language).arg(platform::DisplayPath(check.detail));
    case FolderCheckCode::RecordOfOtherTool:
        return LangStr(FS::RecordOfOtherTool, language).arg(owner);
    case FolderCheckCode::InvalidPattern:
        // The stored position counts from 0 and the text counts from 1, so a stored 4 shows as 5.
        return LangStr(FS::InvalidPattern, language).arg(check.detail).arg(check.position + 1);
    case FolderCheckCode::RecordNotWritten:
        return LangStr(FS::RecordNotWritten, language).arg(platform::DisplayPath(check.detail));
    }
    // Reached only for a code value outside the listed cases.
    return {};
}

QString FolderConfirmText(TLanguage language)
{
    // The question and the undo hint are joined by a CR, the line break these texts use
    // throughout.
    return LangStr(FS::Confirm, language) + u'\r' + LangStr(FS::ConfirmUndoHint, language);
}

QString FolderFailureText(const FolderRenameResult &item, bool undo, TLanguage language)
{
    if (item.outcome != ItemOutcome::Failed)
        return {};
    const QString path = platform::DisplayPath(item.path);
    switch (item.reason) {
    case FolderRenameFailure::InvalidName:
        // the failure text of any other folder, naming the whole intended name ("/" and all)
        return LangStr(FS::RenameFailed, language) + u'\r'
               + LangStr(FS::RenameFailedDetail, language).replace(QLatin1String("%s"), platform::DisplayPath(item.target));
    case FolderRenameFailure::Unrecordable:
        return LangStr(FS::Unrecordable, language).arg(path);
    case FolderRenameFailure::OwnRecord:
        return LangStr(FS::OwnRecord, language).arg(path);
    case FolderRenameFailure::UnsafePath:
        return LangStr(FS::UnsafeRecord, language).arg(path);
    case FolderRenameFailure::None:
    case FolderRenameFailure::MoveFailed:
        break;
    }
    // None and MoveFailed come here; an undo item's path is the folder's current name and its
    // target is the old name it could not get back.
    if (undo)
        return LangStr(FS::UndoFailed, language).arg(path, platform::DisplayPath(item.target));
    // RenameFailedDetail marks its place with %s rather than %1, so replace() fills it instead of
    // arg().
    return LangStr(FS::RenameFailed, language) + u'\r'
           + LangStr(FS::RenameFailedDetail, language).replace(QLatin1String("%s"), path);
}

} // namespace varnelle
