/*
 * Computes the new names for the active layer. ComputeRenamePlan seeds newNames as a copy of
 * oldNames; the General layer then goes to the counter, the external library or a text operation.
 * The Functions layer parses its expression once and applies it to every file's leaf name, and MP3
 * and TTF take their names from the context's layerNames hook. A returned check ends the command
 * with no plan, while notices in the plan are warnings that let it go on. External and Functions,
 * defined here, change only the leaf name and place it through RenameDestination.
 */
#include "core/rename/RenameNames.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileTimes.h"
#include "core/platform/PathNames.h"
#include "core/rename/RenameFunctionSteps.h"
#include "core/rename/RenameLayers.h"
#include "core/rename/RenameOperations.h"

#include <algorithm>

namespace varnelle {

using namespace renameops;

namespace {

bool IsCounterOption(TRenameOption o)
{
    return o == roNumberIndex || o == roCharacterIndex || o == roCompleteName;
}

// Reorders the files by the first number in each name and resets newNames to the new order, so the
// counter numbers them in that order: "x10", "x2" become "x2", "x10". It runs only when both flags
// are set and there are at least two names.
void ApplyLogicalSorting(const TRenameSettings &s, RenamePlan &plan)
{
    QStringList &names = plan.oldNames;
    if (!s.LogicalSorting || !s.LogicalSortingChecked || names.size() < 2)
        return;
    std::vector<std::pair<qint64, qsizetype>> keys(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keys[i] = {FirstNumber(names.at(i)), i};
    // stable: files with the same number keep the order the user gave them
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &k : keys)
        sorted.append(names.at(k.second));
    names = sorted;
    plan.newNames = names;
}

std::optional<RenameCheck> ComputeGeneral(const TRenameSettings &s, const RenameContext &context, RenamePlan &plan)
{
    // Only the two index counters sort; roCompleteName keeps the order the files were given in.
    if (s.Option == roNumberIndex || s.Option == roCharacterIndex)
        ApplyLogicalSorting(s, plan);
    if (IsCounterOption(s.Option))
        return renamelayers::Counter(s, plan);
    if (s.Option == roExternal)
        return renamelayers::External(s, context, plan);
    return renamelayers::TextOperation(s, context, plan);
}

std::optional<RenameCheck> ComputeLayer(const TRenameSettings &s, const RenameContext &context, RenamePlan &plan)
{
    // The destination is checked before the hook, so an invalid destination ends the command even
    // when no hook is set.
    auto destination = RenameDestination::Check(s, plan.scanRoot);
    if (!destination)
        return destination.error();
    // With no hook the names stay as they are and no notice is added.
    if (!context.layerNames)
        return std::nullopt;
    auto names = context.layerNames(plan, *destination);
    if (!names)
        return names.error();
    plan.newNames = std::move(names.value());
    return std::nullopt;
}

} // namespace

Expected<RenamePlan, RenameCheck> ComputeRenamePlan(const TRenameSettings &settings, QStringList oldNames,
                                                    const QString &scanRoot, const RenameContext &context)
{
    RenamePlan plan;
    plan.oldNames = std::move(oldNames);
    plan.newNames = plan.oldNames;
    plan.scanRoot = scanRoot;
    std::optional<RenameCheck> check;
    switch (settings.Layer) {
    case rlGeneral: check = ComputeGeneral(settings, context, plan); break;
    case rlFunctions: check = renamelayers::Functions(settings, plan); break;
    case rlTTF:
    case rlMP3: check = ComputeLayer(settings, context, plan); break;
    }
    if (check)
        return unexpected(*check);
    return plan;
}

namespace renamelayers {

std::optional<RenameCheck> External(const TRenameSettings &s, const RenameContext &context, RenamePlan &plan)
{
    if (!context.libraryName) {
        // a warning only: the names stay as they are and the command goes on
        plan.notices.append(MakeRenameCheck(RenameCheckCode::FunctionOrDllNotFound));
        return std::nullopt;
    }
    const auto checked = RenameDestination::Check(s, plan.scanRoot);
    if (!checked)
        return checked.error();
    const RenameDestination &destination = *checked;
    // One notice gathers every refusal: count counts them all, detail shows only the first.
    RenameCheck refused = MakeRenameCheck(RenameCheckCode::LibraryNameRefused);
    for (qsizetype i = 0; i < plan.oldNames.size(); ++i) {
        const QString &old = plan.oldNames.at(i);
        // Only the leaf after the last "/" goes to the library; for a path without "/",
        // lastIndexOf gives -1 and the whole string is used.
        const QString fileName = old.mid(old.lastIndexOf(u'/') + 1);
        const LibraryName answer = context.libraryName(fileName);
        if (answer.kind == LibraryName::None)
            continue;  // nothing returned: the file keeps its name
        if (answer.kind == LibraryName::Refused) {
            if (refused.count++ == 0)
                refused.detail = platform::DisplayPath(fileName) + QLatin1String(" -> ") +
                                 platform::DisplayPath(answer.name);
            continue;
        }
        // The library's name replaces the leaf; the part in front comes from the destination for
        // the old path.
        plan.newNames[i] = destination.prefix(old) + answer.name;
    }
    if (refused.count > 0)
        plan.notices.append(refused);
    return std::nullopt;
}

std::optional<RenameCheck> Functions(const TRenameSettings &s, RenamePlan &plan)
{
    const auto checked = RenameDestination::Check(s, plan.scanRoot);
    if (!checked)
        return checked.error();
    const RenameDestination &destination = *checked;
    // every function is checked before any name changes: the first faulty one ends the command
    const auto steps = ParseRenameFunctions(s.FunctionExpression, s.FunctionRegex);
    if (!steps)
        return steps.error();
    // `current` receives each file's result; both buffers are reused for every file.
    QString current, scratch;
    for (qsizetype i = 0; i < plan.oldNames.size(); ++i) {
        const QString &old = plan.oldNames.at(i);
        const qsizetype nameStart = old.lastIndexOf(u'/') + 1;
        ApplyRenameFunctions(*steps, QStringView(old).mid(nameStart), current, scratch);
        // In the own folder the old folder part is kept exactly as it stands, up to and including
        // the last "/".
        if (destination.ownFolder())
            plan.newNames[i] = QStringView(old).left(nameStart) + current;
        else
            plan.newNames[i] = destination.prefix(old) + current;
    }
    return std::nullopt;
}

} // namespace renamelayers

} // namespace varnelle
