#pragma once
// Shared types of every tool.

#include <QtGlobal>

namespace varnelle {

/// Language of the texts; the ordinal is stored and compared, so the order is fixed.
enum TLanguage : quint8 { lgDutch = 0, lgEnglish = 1, lgFrench = 2, lgGerman = 3, lgSpanish = 4 };
constexpr int LanguageCount = 5;

enum TDateFormat : quint8 { dfDDMMYYYY, dfMMDDYYYY };
enum TTimeFormat : quint8 { tf12Hours, tf24Hours };
enum TOrientation : quint8 { pbHorizontal, pbVertical };

// Event types. In widgets they are Qt signals with these arguments (the sender is the emitting
// object): TOnRenameEvent(bool undoPossible), TOnSortEvent(bool undoPossible), TOnUndoEvent(),
// TOnPreviewClickEvent(bool activated), TOnUseFileListClickEvent(bool activated),
// TOnID3TagsClickEvent(bool activated), TOnPageControlChangeEvent(QString fileExtFilter),
// TOnBackBtnClick(). Engines without QObject take the same shapes as std::function members.

} // namespace varnelle
