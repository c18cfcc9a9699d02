#pragma once
// The unique-name step of a run, computed ahead: file i is moved in list order, so a target is
// taken when it exists and was not moved away by an earlier file, or an earlier file went there.

#include <QStringList>
#include <functional>

namespace varnelle {

/// Targets made unique with the shared series base + "_" + n + ext, n = 1, 2, … A target equal
/// to its own source counts as taken (the file is there), so it gets "_1", as the run does.
/// `exists` answers for the disk as it is before the run.
QStringList PlanUniqueNames(const QStringList &sources, const QStringList &targets,
                            const std::function<bool(const QString &)> &exists);

/// The disk's answer: any entry (file, folder, dangling link) at the path.
bool PathTaken(const QString &path);

} // namespace varnelle
