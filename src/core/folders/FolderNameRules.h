#pragma once
// What a single folder name made from user text (a series stem, a template line, a tree node) may
// be: one path component, never "." or "..", never a way out of its folder.

#include <QString>

namespace varnelle {

/// The longest folder name the tools make, in characters.
inline constexpr int MaxFolderNameLength = 255;

/// True for a name that stays one folder inside its parent: not empty, not "." or "..", no "/",
/// no NUL, at most MaxFolderNameLength characters.
bool IsPlainFolderName(const QString &name);

} // namespace varnelle
