// The texts of the rename tool's checks and failures, made where they are shown.
#include "core/rename/RenameTask.h"

#include "core/common/LangText.h"
#include "core/platform/PathNames.h"
#include "core/rename/RenameStrings.h"

namespace varnelle {

namespace rs = RenameStrings;

namespace {

// Maps each check code to its language text. Silent and Cancelled map to nullptr, so no message is
// built for them. A code with no case here also reaches the final return and gets no text.
const TLangText *TextOf(RenameCheckCode code)
{
    switch (code) {
    case RenameCheckCode::Silent:
    case RenameCheckCode::Cancelled: return nullptr;
    case RenameCheckCode::NoFileMarked: return &rs::NoFileMarked;
    case RenameCheckCode::NoFileFound: return &rs::NoFileFound;
    case RenameCheckCode::NoDestination: return &rs::NoDestination;
    case RenameCheckCode::NoMainName: return &rs::NoMainName;
    case RenameCheckCode::PositionsTooLow: return &rs::PositionsTooLow;
    case RenameCheckCode::InvalidStartValue: return &rs::InvalidStartValue;
    case RenameCheckCode::InvalidIncrement: return &rs::InvalidIncrement;
    case RenameCheckCode::NoSymbolSeries: return &rs::NoSymbolSeries;
    case RenameCheckCode::NoCutOffSign: return &rs::NoCutOffSign;
    case RenameCheckCode::NoOldExtension: return &rs::NoOldExtension;
    case RenameCheckCode::NoNewExtension: return &rs::NoNewExtension;
    case RenameCheckCode::FunctionOrDllNotFound: return &rs::FunctionOrDllNotFound;
    case RenameCheckCode::LibraryNameRefused: return &rs::LibraryNameRefused;
    case RenameCheckCode::InvalidPattern: return &rs::InvalidPattern;
    case RenameCheckCode::FontUnreadable: return &rs::FontUnreadable;
    case RenameCheckCode::NoFunction: return &rs::NoFunction;
    case RenameCheckCode::InvalidPositions: return &rs::InvalidPositions;
    case RenameCheckCode::InvalidSign: return &rs::InvalidSign;
    case RenameCheckCode::ReplaceNeedsSemicolon: return &rs::ReplaceNeedsSemicolon;
    case RenameCheckCode::RecordBusy: return &rs::RecordBusy;
    case RenameCheckCode::RecordOfOtherTool: return &rs::RecordOfOtherTool;
    case RenameCheckCode::RecordNotWritten: return &rs::RecordNotWritten;
    case RenameCheckCode::NoOwnRecord: return &rs::NoOwnRecord;
    case RenameCheckCode::RecordUnreadable: return &rs::RecordUnreadable;
    }
    return nullptr;
}

} // namespace

QString RenameCheckText(const RenameCheck &check, TLanguage language)
{
    const TLangText *text = TextOf(check.code);
    // No text means an empty string, which callers can treat as nothing to show.
    if (!text)
        return {};
    QString s = LangStr(*text, language);
    // Each code fills its placeholders in its own order. LibraryNameRefused takes count, then
    // detail. InvalidPattern takes detail, then count + 1, so a count of 2 is shown as 3. The
    // codes that carry a path pass it through DisplayPath first. RecordNotWritten uses the
    // two-argument arg, which fills %1 and %2 in one pass, so a "%2" inside the path is not
    // replaced again.
    if (check.code == RenameCheckCode::LibraryNameRefused)
        s = s.arg(check.count).arg(check.detail);
    else if (check.code == RenameCheckCode::InvalidPattern)
        s = s.arg(check.detail).arg(check.count + 1);
    else if (check.code == RenameCheckCode::RecordOfOtherTool)
        s = s.arg(check.detail);
    else if (check.code == RenameCheckCode::FontUnreadable)
        s = s.arg(platform::DisplayPath(check.detail));
    else if (check.code == RenameCheckCode::RecordBusy || check.code == RenameCheckCode::RecordUnreadable)
        s = s.arg(platform::DisplayPath(check.detail));
    else if (check.code == RenameCheckCode::RecordNotWritten)
        s = s.arg(platform::DisplayPath(check.detail), check.reason);
    // Codes not listed above come back as the plain text with no placeholders filled.
    return s;
}

QString RenameConfirmText(const TRenameSettings &settings, TLanguage language)
{
    // A copy run gets the no-undo line and any other target gets the undo hint. The two texts are
    // joined with '\r'.
    const bool copy = settings.Target == rtCopy;
    return LangStr(rs::ConfirmRename, language) + u'\r' +
           LangStr(copy ? rs::ConfirmNoUndo : rs::ConfirmUndoHint, language);
}

bool IsReportedFailure(const RenameItemResult &item)
{
    // Failed items are reported unless the reason is CopyFailed. Skipped or successful items never
    // are.
    return item.outcome == ItemOutcome::Failed && item.reason != RenameFailure::CopyFailed;
}

QString RenameFailureText(const RenameItemResult &item, TLanguage language)
{
    QString detail = LangStr(rs::RenameFailedDetail, language);
    // This text marks its place with "%s", not %1. Every "%s" is replaced literally by the display
    // path.
    detail.replace(QLatin1String("%s"), platform::DisplayPath(item.path));
    return LangStr(rs::RenameFailed, language) + u'\r' + detail;
}

} // namespace varnelle
