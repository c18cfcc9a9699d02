#include "core/rename/RenameTask.h"

#include "core/rename/RenameItemSource.h"
#include "core/rename/RenameLayers.h"
#include "core/rename/RenameLibrary.h"
#include "core/rename/RenameNames.h"

namespace varnelle {

Expected<RenamePlan, RenameCheck> PlanRename(const TRenameSettings &settings, const RenameSource &source,
                                             JobControl &control)
{
    auto items = GatherRenameItems(settings, source, control);
    if (!items)
        return unexpected(items.error());
    RenameContext context = DiskRenameContext();
    context.layerNames = renamelayers::DiskLayerNames(settings, &control);
    // loaded for this computation only, so a rebuilt library is picked up by the next preview
    RenameLibrary library;
    if (settings.Layer == rlGeneral && settings.Option == roExternal && library.loadNameFunction(settings.DllName))
        context.libraryName = [&library](const QString &fileName) { return library.newName(fileName); };
    auto plan = ComputeRenamePlan(settings, std::move(items->paths), items->scanRoot, context);
    if (plan)
        plan->folders = PinFolders(plan->oldNames);
    return plan;
}

} // namespace varnelle
