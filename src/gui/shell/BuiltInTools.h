#pragma once
// The tools the program ships, and the main tabs they sit on, in one list.

#include "gui/common/ToolRegistry.h"

namespace varnelle {

/// The program's main tabs in tab-area order, without tools (a window with other tools starts
/// from it).
ToolRegistry BuiltInTabs();
/// The main tabs and every tool of the program with its place in the tab area.
ToolRegistry BuiltInTools();

} // namespace varnelle
