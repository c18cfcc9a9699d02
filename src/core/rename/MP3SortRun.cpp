#include "core/rename/MP3SortRun.h"

#include "core/common/Allgemein.h"
#include "core/common/CreatedFolders.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/MP3TagTexts.h"
#include "core/common/MoveRun.h"
#include "core/rename/RenameItemSource.h"
#include "core/rename/RenameNames.h"
#include "core/rename/UniqueNamePlan.h"

namespace varnelle {

TRenameSettings MP3SortSettings(TRenameSettings settings)
{
    if (settings.Target == rtRename)
        settings.Target = rtMove;
    return settings;
}

Expected<MP3SortRunPlan, RenameCheck> PlanSortByArtist(const TRenameSettings &given, const RenameSource &source,
                                                       JobControl &control)
{
    const TRenameSettings settings = MP3SortSettings(given);
    if (settings.Destination.trimmed().isEmpty())
        return unexpected(MakeRenameCheck(RenameCheckCode::NoDestination));
    auto items = GatherRenameItems(settings, source, control);
    if (!items)
        return unexpected(items.error());
    const auto tags = ReadTagsForSort(items->paths, &control);
    if (control.cancelled())
        return unexpected(MakeRenameCheck(RenameCheckCode::Cancelled));
    const RenameDestination destination(settings, QString());
    MP3SortRunPlan plan;
    plan.copy = settings.Target == rtCopy;
    plan.items = PlanMP3Sort(destination.folder(), items->paths, tags, PathTaken);
    return plan;
}

QString MP3SortConfirmText(bool copy, TLanguage language)
{
    using namespace MP3TagTexts;
    return LangStr(SortQuestion, language) + u'\r' + LangStr(copy ? SortNoUndo : SortUndoHint, language);
}

RenameRunReport ApplySortByArtist(const TRenameSettings &settings, const MP3SortRunPlan &plan, JobControl &control)
{
    MoveRunOptions options;
    options.protocolPath = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    options.owner = QString::fromLatin1(MP3SortProtocolOwner);
    options.copy = plan.copy;
    // the plan's names were free before the run; something made meanwhile still gets a fresh name
    options.makeUnique = true;
    // the artist folders lie under the user's destination, not under the file's own folder
    options.refuseLinkedSubfolders = false;
    QStringList oldNames, newNames, folders;
    oldNames.reserve(qsizetype(plan.items.size()));
    newNames.reserve(qsizetype(plan.items.size()));
    // only the moving files: a skipped file must not get a fresh name of its own
    for (const MP3SortItem &item : plan.items) {
        if (item.skip != MP3SortSkip::None)
            continue;
        oldNames.append(item.source);
        newNames.append(item.target);
        folders.append(ExtractFilePath(item.target));
    }
    // an artist folder the run makes and moves nothing into does not stay behind
    const QStringList created = MissingFolders(folders);
    RenameRunReport report = ApplyMoves(options, oldNames, newNames, control);
    RemoveEmptyCreatedFolders(created);
    return report;
}

RenameUndoReport UndoSortByArtist(const QString &protocolPath, JobControl &control)
{
    return UndoMoves(protocolPath, QString::fromLatin1(MP3SortProtocolOwner), control);
}

} // namespace varnelle
