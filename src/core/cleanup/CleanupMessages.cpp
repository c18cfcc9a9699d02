/*
 * Turns clean-up outcome values into message texts in the given language. Each function picks a
 * cleanuptext entry by reason through LangStr, then fills %1 with the item's path and %2 with its
 * target.
 */
#include "core/cleanup/CleanupMessages.h"

#include "core/cleanup/CleanupTexts.h"

namespace varnelle {

namespace t = cleanuptext;

QString DeleteMessage(const ItemResult<DeleteReason> &item, TLanguage language)
{
    switch (item.reason) {
    case DeleteReason::SystemFolder: return LangStr(t::InSystemFolder, language).arg(item.path);
    case DeleteReason::TrashFailed: return LangStr(t::TrashFailed, language).arg(item.path);
    // None falls out of the switch and gives an empty string.
    case DeleteReason::None: break;
    }
    return {};
}

QString JpegTestMessage(const ItemResult<JpegTestReason> &item, TLanguage language)
{
    switch (item.reason) {
    case JpegTestReason::ReadFailed: return LangStr(t::ReadFailed, language).arg(item.path);
    case JpegTestReason::FolderFailed: return LangStr(t::FolderFailed, language).arg(item.path);
    // The copy and move texts take two arguments: the source path first, then the target.
    case JpegTestReason::CopyFailed: return LangStr(t::CopyFailed, language).arg(item.path, item.target);
    case JpegTestReason::MoveFailed: return LangStr(t::MoveFailed, language).arg(item.path, item.target);
    case JpegTestReason::RecordFailed: return LangStr(t::RecordFailed, language).arg(item.path);
    case JpegTestReason::RecordBusy: return LangStr(t::RecordBusy, language).arg(item.path);
    case JpegTestReason::None: break;
    }
    return {};
}

QString JpegUndoMessage(const ItemResult<JpegUndoReason> &item, TLanguage language)
{
    // Only MoveFailed has a text; every other reason gives an empty string.
    return item.reason == JpegUndoReason::MoveFailed ? LangStr(t::UndoMoveFailed, language).arg(item.path, item.target)
                                                     : QString();
}

QString JpegUndoErrorMessage(JpegUndoError error, TLanguage language)
{
    switch (error) {
    case JpegUndoError::NotOurs: return LangStr(t::NotOurRecord, language);
    case JpegUndoError::Busy: return LangStr(t::UndoBusy, language);
    // NoRecord, and any value the switch does not name, fall through to the nothing-to-undo text.
    case JpegUndoError::NoRecord: break;
    }
    return LangStr(t::NoUndoRecord, language);
}

QString JpegReduceMessage(const ItemResult<JpegReduceReason> &item, TLanguage language)
{
    switch (item.reason) {
    case JpegReduceReason::CopyFailed: return LangStr(t::CopyFailed, language).arg(item.path, item.target);
    // From here on, the reduce texts name item.target rather than item.path; only OwnFolder names
    // the source path.
    case JpegReduceReason::ReadFailed: return LangStr(t::ReadFailed, language).arg(item.target);
    case JpegReduceReason::WriteFailed: return LangStr(t::WriteFailed, language).arg(item.target);
    case JpegReduceReason::WriteProtected: return LangStr(t::WriteProtected, language).arg(item.target);
    case JpegReduceReason::Changed: return LangStr(t::ChangedMeanwhile, language).arg(item.target);
    case JpegReduceReason::OwnFolder: return LangStr(t::CopyIntoOwnFolder, language).arg(item.path);
    case JpegReduceReason::None: break;
    }
    return {};
}

QString JpegReduceCheckMessage(JpegReduceCheck check, TLanguage language)
{
    // Any check other than NothingChosen gives the missing-destination text.
    return LangStr(check == JpegReduceCheck::NothingChosen ? t::NothingChosen : t::NoDestination, language);
}

QString UnreadableMessage(const QString &path, TLanguage language)
{
    return LangStr(t::Unreadable, language).arg(path);
}

} // namespace varnelle
