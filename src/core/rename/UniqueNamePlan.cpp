/*
 * Plans, before any file moves, the names a run ends up with when clashing targets get a number
 * suffix. It replays the moves in list order with two sets: paths left by earlier files (gone) and
 * paths already filled (placed). The existence test is supplied by the caller, and PathTaken is
 * the one backed by the disk.
 */
#include "core/rename/UniqueNamePlan.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileIdentity.h"

#include <QSet>

namespace varnelle {

QStringList PlanUniqueNames(const QStringList &sources, const QStringList &targets,
                            const std::function<bool(const QString &)> &exists)
{
    QStringList result = targets;
    QSet<QString> gone, placed;
    // Filled in this plan means taken. Otherwise a path is taken when it existed before and no
    // earlier file moved away from it.
    const auto taken = [&](const QString &p) {
        return placed.contains(p) || (!gone.contains(p) && exists(p));
    };
    for (qsizetype i = 0; i < targets.size(); ++i) {
        QString target = targets.at(i);
        if (taken(target)) {
            const QString stem = ExtractFilePath(target) + ExtractBaseName(target) + u'_';
            const QString ext = ExtractFileExt(target);
            for (int n = 1;; ++n) {
                target = stem + QString::number(n) + ext;
                if (!taken(target))
                    break;
            }
        }
        result[i] = target;
        // A source counts as vacated only when the file really moves. Its target is then filled
        // again, so it leaves gone.
        if (i < sources.size() && sources.at(i) != target)
            gone.insert(sources.at(i));
        gone.remove(target);
        placed.insert(target);
    }
    return result;
}

bool PathTaken(const QString &path)
{
    return platform::StatPath(path, false).kind != platform::EntryKind::None;
}

} // namespace varnelle
