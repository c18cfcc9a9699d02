/*
 * Carries a sort plan out. CreateSortFolders makes the plan's folders, ApplySort passes only the
 * moving files to the shared move run under the sort owner, and UndoSort reverses that owner's
 * logged moves.
 */
#include "core/sort/SortRun.h"

#include "core/common/CreatedFolders.h"
#include "core/platform/FileOps.h"

namespace varnelle {

QStringList CreateSortFolders(const SortPlan &plan, QStringList *created)
{
    // The missing folders are taken before any folder is made, so only folders this run adds count
    // as created.
    if (created)
        *created = MissingFolders(plan.folders);
    QStringList failed;
    for (const QString &folder : plan.folders)
        if (!platform::ForceDirectories(folder))
            failed << folder;
    return failed;
}

RenameRunReport ApplySort(const QString &protocolPath, TSortAction action, const SortPlan &plan,
                          JobControl &control, const QStringList &createdFolders)
{
    // A file that stays is not handed on: the run would give it a numbered name of its own.
    QStringList sources, destinations;
    for (qsizetype i = 0; i < plan.sources.size(); ++i) {
        // The lists are index-aligned, so each pair stays together.
        if (plan.sources.at(i) != plan.destinations.at(i)) {
            sources << plan.sources.at(i);
            destinations << plan.destinations.at(i);
        }
    }
    MoveRunOptions options;
    options.protocolPath = protocolPath;
    options.owner = QString::fromLatin1(SortProtocolOwner);
    options.copy = action == saCopy;
    options.makeUnique = true;
    RenameRunReport report = ApplyMoves(options, sources, destinations, control);
    // Runs after the moves whatever the report says, tidying the folders this run created.
    RemoveEmptyCreatedFolders(createdFolders);
    return report;
}

RenameUndoReport UndoSort(const QString &protocolPath, JobControl &control)
{
    return UndoMoves(protocolPath, QString::fromLatin1(SortProtocolOwner), control);
}

} // namespace varnelle
