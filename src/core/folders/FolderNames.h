#pragma once
// The name rules of the folder rename tool: pure functions of the settings and a folder name,
// no disk. They differ from the file tool's on purpose (no extension part, plain A-Z case mapping,
// an insert into a short name still happens, a cut-out position names the first removed character).

#include "core/common/Expected.h"
#include "core/folders/FolderCheck.h"
#include "core/folders/FolderRenameParams.h"

namespace varnelle {

class PatternReplace;

/// The new last component of one folder under the rule of `params`.
QString FolderNewName(const FolderRenameParams &params, const QString &name);
/// The same with the replace series already compiled (params.regex; nullptr: plain text).
QString FolderNewName(const FolderRenameParams &params, const PatternReplace *pattern, const QString &name);

/// ASCII-only case changes: accented and other letters stay as they are.
QString AsciiUpper(const QString &text);
QString AsciiLower(const QString &text);

/// The new full paths of the gathered folders, or the check that ends the command (an empty
/// replace series, a regular expression that does not compile). Any thread.
Expected<FolderRenamePlan, FolderCheck> ComputeFolderNames(const FolderRenameParams &params,
                                                           const FolderList &folders);

} // namespace varnelle
