// The MP3 and TTF layers of the rename tool: names from ID3 tags and from font names.
#include "core/rename/RenameLayers.h"

#include "core/common/Job.h"
#include "core/rename/MP3Naming.h"
#include "core/rename/TTFNaming.h"

namespace varnelle::renamelayers {

namespace {

// One prefix per old name, in the same order, so that index i of every list refers to the same
// file.
QStringList Prefixes(const RenamePlan &plan, const RenameDestination &destination)
{
    QStringList prefixes;
    prefixes.reserve(plan.oldNames.size());
    for (const QString &old : plan.oldNames)
        prefixes.append(destination.prefix(old));
    return prefixes;
}

} // namespace

QStringList MP3Names(const TRenameSettings &settings, const RenamePlan &plan, const RenameDestination &destination,
                     const std::vector<ID3Fields> &tags)
{
    // The naming form comes from the settings. The tags must line up with plan.oldNames by index.
    return MP3NewNames(plan.oldNames, Prefixes(plan, destination), tags, settings.MP3NameForm);
}

Expected<QStringList, RenameCheck> TTFNames(const RenamePlan &plan, const RenameDestination &destination)
{
    const auto fullNames = ReadFullNames(plan.oldNames);
    // The first font that cannot be read stops the layer, with its path as the check's detail.
    if (!fullNames) {
        RenameCheck unreadable = MakeRenameCheck(RenameCheckCode::FontUnreadable);
        unreadable.detail = fullNames.error().path;
        return unexpected(unreadable);
    }
    return TTFNewNames(plan.oldNames, Prefixes(plan, destination), *fullNames);
}

LayerNames DiskLayerNames(const TRenameSettings &settings, JobControl *control)
{
    if (settings.Layer == rlTTF)
        return [](const RenamePlan &plan, const RenameDestination &destination) { return TTFNames(plan, destination); };
    // Layers other than TTF and MP3 get an empty callable.
    if (settings.Layer != rlMP3)
        return {};
    // The settings are copied into the callable, but control is only a pointer, so it must outlive
    // every call.
    return [settings, control](const RenamePlan &plan,
                               const RenameDestination &destination) -> Expected<QStringList, RenameCheck> {
        const std::vector<ID3Fields> tags = ReadTagsForNaming(plan.oldNames, control);
        // After a cancel, the layer gives the Cancelled check instead of names built from tags
        // only partly read.
        if (control && control->cancelled())
            return unexpected(MakeRenameCheck(RenameCheckCode::Cancelled));
        return MP3Names(settings, plan, destination, tags);
    };
}

} // namespace varnelle::renamelayers
