#include "gui/common/ToolHost.h"

namespace varnelle {

ToolHost::~ToolHost() = default;

} // namespace varnelle
