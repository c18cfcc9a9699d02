#pragma once
// The in-memory list the tests bind tools to: the core's own ItemListExplorer under its test name.

#include "core/common/ItemListExplorer.h"

namespace varnelle::test {

using FakeExplorerList = ItemListExplorer;

} // namespace varnelle::test
