#pragma once
#include <QString>

namespace varnelle::test {

/// Points XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR at folders below one
/// temporary root, so settings, trash and thumbnails never touch the real home. Call before
/// QCoreApplication exists. Returns the root.
QString setUpIsolatedEnvironment();

} // namespace varnelle::test
