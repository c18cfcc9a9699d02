#pragma once
// varnelle-cli: drives, system information and the two statistics.

#include <QStringList>

namespace varnelle::cli {

int RunDrives(const QStringList &args);   ///< drives [--all]
int RunSysinfo(const QStringList &args);  ///< sysinfo
int RunStats(const QStringList &args);    ///< stats folder DIR | stats types MOUNTPOINT

} // namespace varnelle::cli
