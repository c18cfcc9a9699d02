#pragma once
// The tools the program ships, in one list.

#include "gui/common/ToolRegistry.h"

namespace varnelle {

/// Every tool of the program with its place in the tab area.
ToolRegistry BuiltInTools();

} // namespace varnelle
