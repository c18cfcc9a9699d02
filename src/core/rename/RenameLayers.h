#pragma once
// The computations of the single layers and options; used by ComputeRenamePlan only. Each fills
// plan.newNames (a copy of the old names when called) or returns the check that ended the command.

#include "core/rename/RenameNames.h"

#include <optional>

namespace varnelle::renamelayers {

/// roNumberIndex, roCharacterIndex, roCompleteName.
std::optional<RenameCheck> Counter(const TRenameSettings &settings, RenamePlan &plan);
/// roReplace … roDateTime.
std::optional<RenameCheck> TextOperation(const TRenameSettings &settings, const RenameContext &context,
                                         RenamePlan &plan);
/// roExternal.
std::optional<RenameCheck> External(const TRenameSettings &settings, const RenameContext &context,
                                    RenamePlan &plan);
/// The Functions layer.
std::optional<RenameCheck> Functions(const TRenameSettings &settings, RenamePlan &plan);

/// The date/time stamp of one file, empty when the file's time cannot be read.
QString DateTimeStampFor(const TRenameSettings &settings, const RenameContext &context, const QString &path);

} // namespace varnelle::renamelayers
