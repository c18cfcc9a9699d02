/*
 * Turns the move run's results into shown texts. One function maps a record check to its localized
 * text by code. The other sums up a finished undo as one text that gives the failure count and the
 * first few failed pairs.
 */
#include "core/common/MoveRunTexts.h"

#include "core/common/MoveRunStrings.h"
#include "core/platform/PathNames.h"

namespace varnelle {

QString MoveRunCheckText(const RenameCheck &check, TLanguage language)
{
    namespace ms = MoveRunStrings;
    // Only the five record codes have texts here; every other check code gives an empty string.
    switch (check.code) {
    case RenameCheckCode::RecordBusy:
        return LangStr(ms::RecordBusy, language).arg(platform::DisplayPath(check.detail));
    case RenameCheckCode::RecordOfOtherTool:
        return LangStr(ms::RecordOfOtherTool, language).arg(check.detail);
    case RenameCheckCode::RecordNotWritten:
        // A single arg() call with two strings fills %1 and %2 in one pass. A path that itself
        // contains "%2" is therefore not replaced a second time by the reason.
        return LangStr(ms::RecordNotWritten, language).arg(platform::DisplayPath(check.detail), check.reason);
    case RenameCheckCode::RecordUnreadable:
        return LangStr(ms::RecordUnreadable, language).arg(platform::DisplayPath(check.detail));
    case RenameCheckCode::NoOwnRecord:
        return LangStr(ms::NoOwnRecord, language);
    default:
        return {};
    }
}

QString RenameUndoFailureText(const RenameUndoReport &report, TLanguage language)
{
    // Caps only the example lines: failed keeps counting past three, so the count in the text is
    // always the full number.
    constexpr int shownNames = 3;
    int failed = 0;
    QStringList first;
    for (const RenameUndoItem &item : report.items.items) {
        if (item.outcome != ItemOutcome::Failed)
            continue;
        if (++failed <= shownNames)
            first.append(platform::DisplayPath(item.path) + QStringLiteral(" -> ") + platform::DisplayPath(item.target));
    }
    if (failed == 0)
        return {};
    return LangStr(MoveRunStrings::UndoFailed, language).arg(failed).arg(first.join(u'\r'));
}

} // namespace varnelle
