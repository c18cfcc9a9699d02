#include "core/common/MoveRunTexts.h"

#include "core/common/MoveRunStrings.h"
#include "core/platform/PathNames.h"

namespace varnelle {

QString MoveRunCheckText(const RenameCheck &check, TLanguage language)
{
    namespace ms = MoveRunStrings;
    switch (check.code) {
    case RenameCheckCode::RecordBusy:
        return LangStr(ms::RecordBusy, language).arg(platform::DisplayPath(check.detail));
    case RenameCheckCode::RecordOfOtherTool:
        return LangStr(ms::RecordOfOtherTool, language).arg(check.detail);
    case RenameCheckCode::RecordNotWritten:
        return LangStr(ms::RecordNotWritten, language).arg(platform::DisplayPath(check.detail), check.reason);
    case RenameCheckCode::RecordUnreadable:
        return LangStr(ms::RecordUnreadable, language).arg(platform::DisplayPath(check.detail));
    case RenameCheckCode::NoOwnRecord:
        return LangStr(ms::NoOwnRecord, language);
    default:
        return {};
    }
}

} // namespace varnelle
