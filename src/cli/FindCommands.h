#pragma once
// varnelle-cli find: the search engine from the command line, one full path per match.

#include <QStringList>

namespace varnelle::cli {

/// Runs "find" (args without the command name); exit statuses as in CliCommands.h: 0 done,
/// 1 a location could not be read, 64 usage error.
int RunFind(const QStringList &args);

} // namespace varnelle::cli
