#pragma once
// Which new names of a batch will not work, known before anything moves: the same new name twice,
// a name that is taken by a file staying where it is, an empty or too long name, or a folder part
// that is a file or a link. The run itself still tries every file; these marks only show it early.

#include "core/common/Job.h"
#include "core/common/LangText.h"

#include <QList>
#include <QStringList>

namespace varnelle {

enum class RenameConflict : quint8 {
    None,
    SameNewName,    ///< another file of the batch gets the same new name
    TargetExists,   ///< a file of that name exists and is not moved away earlier in the run
    EmptyName,      ///< the new name has no file name
    NotAFolder,     ///< a folder part of the new name is a file or a link, not a real folder
    TooLong,        ///< longer than the file system allows (255 bytes a name, 4095 a path)
};

/// One mark per row (None for a row that will work or does not change). Reads the disk (one check
/// per changed row, one per target folder); stops early with an empty list when cancelled.
QList<RenameConflict> FindRenameConflicts(const QStringList &oldNames, const QStringList &newNames,
                                          JobControl *control = nullptr);

/// How many rows are marked.
int CountConflicts(const QList<RenameConflict> &marks);
/// A short reason for a marked row, in the language.
QString RenameConflictText(RenameConflict conflict, TLanguage language);
/// A fixed word for scripts ("same-name", "exists", "empty", "not-a-folder", "too-long"; empty for None).
const char *RenameConflictWord(RenameConflict conflict);

} // namespace varnelle
