#pragma once
// The name computation of the rename tool: settings + old names + context -> plan, or the check
// that ended the command. No disk access: what needs the disk or a library comes through the
// context, so the computation is tested on names alone.

#include "core/common/Expected.h"
#include "core/common/RenameCheck.h"
#include "core/rename/RenameContext.h"

namespace varnelle {

/// Computes the new names of the active layer for the gathered files.
Expected<RenamePlan, RenameCheck> ComputeRenamePlan(const TRenameSettings &settings, QStringList oldNames,
                                                    const QString &scanRoot, const RenameContext &context);

} // namespace varnelle
