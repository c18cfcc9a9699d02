#pragma once
// The computations of the single layers and options; used by ComputeRenamePlan only. Each fills
// plan.newNames (a copy of the old names when called) or returns the check that ended the command.

#include "core/rename/RenameContext.h"

#include "core/rename/ID3Tag.h"

#include <optional>
#include <vector>

namespace varnelle {
class JobControl;
}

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

/// The MP3 layer for tags already read (index-aligned with the plan's names).
QStringList MP3Names(const TRenameSettings &settings, const RenamePlan &plan, const RenameDestination &destination,
                     const std::vector<ID3Fields> &tags);
/// The TTF layer: reads each font's full name; a font that cannot be opened ends the command.
Expected<QStringList, RenameCheck> TTFNames(const RenamePlan &plan, const RenameDestination &destination);
/// The context's hook for the MP3 and TTF layers reading the disk (one tag or font per file);
/// unset for the other layers. `control` (may be null) is checked between tags.
using LayerNames = decltype(RenameContext::layerNames);
LayerNames DiskLayerNames(const TRenameSettings &settings, JobControl *control);

/// The date/time stamp of one file, empty when the file's time cannot be read.
QString DateTimeStampFor(const TRenameSettings &settings, const RenameContext &context, const QString &path);

} // namespace varnelle::renamelayers
