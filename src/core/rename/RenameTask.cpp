/*
 * Ties the rename tool's job steps together. PlanRename gathers the items, builds a disk context
 * and computes the new names, then pins the plan's folders. ApplyRename turns the settings into
 * move-run options and hands the plan's two lists to ApplyMoves. UndoRename reverts the record
 * under the rename owner. The run reads the names and pinned folders that the plan produced.
 */
#include "core/rename/RenameTask.h"

#include "core/common/ProtocolFile.h"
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
    // The library is used only for the external option of the General layer, and only when it
    // loads. The lambda holds it by reference, so it must be used before this function returns.
    if (settings.Layer == rlGeneral && settings.Option == roExternal && library.loadNameFunction(settings.DllName))
        context.libraryName = [&library](const QString &fileName) { return library.newName(fileName); };
    auto plan = ComputeRenamePlan(settings, std::move(items->paths), items->scanRoot, context);
    // Folders are pinned only for a successful plan; ApplyRename passes them on as
    // options.folders.
    if (plan)
        plan->folders = PinFolders(plan->oldNames);
    return plan;
}

RenameRunReport ApplyRename(const TRenameSettings &settings, const RenamePlan &plan, JobControl &control)
{
    MoveRunOptions options;
    options.protocolPath = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    options.owner = QString::fromLatin1(RenameProtocolOwner);
    // Copies skip the record and cannot be undone. MP3 names are made unique during the run, and
    // only in-place renames refuse linked subfolders.
    options.copy = settings.Target == rtCopy;
    options.makeUnique = settings.Layer == rlMP3;
    options.refuseLinkedSubfolders = settings.Target == rtRename;
    options.folders = plan.folders;
    return ApplyMoves(options, plan.oldNames, plan.newNames, control);
}

RenameUndoReport UndoRename(const QString &protocolPath, JobControl &control)
{
    return UndoMoves(protocolPath, QString::fromLatin1(RenameProtocolOwner), control);
}

} // namespace varnelle
