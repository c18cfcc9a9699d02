/*
 * Turns the sort checks and the question before a run into texts of the chosen language.
 */
#include "core/sort/FileSortingStrings.h"

namespace varnelle {

namespace S = FileSortingStrings;

QString SortCheckText(const SortCheck &check, TLanguage language)
{
    switch (check.code) {
    case SortCheckCode::NoFileMarked: return LangStr(S::NoFileMarked, language);
    case SortCheckCode::NoFileFound: return LangStr(S::NoFileFound, language);
    case SortCheckCode::SizeRangeInverted: return LangStr(S::SizeRangeInverted, language);
    // This is the only check with a detail: its text fills %1, so 'abc' yields "'abc' is not a
    // valid integer value".
    case SortCheckCode::SizeNotNumber: return LangStr(S::NotANumber, language).arg(check.detail);
    // Both give an empty text, as shown() is false for them.
    case SortCheckCode::Silent:
    case SortCheckCode::Cancelled: break;
    }
    return {};
}

QString SortConfirmText(TSortAction action, TLanguage language)
{
    return LangStr(action == saCopy ? S::ConfirmCopy : S::ConfirmMove, language);
}

} // namespace varnelle
