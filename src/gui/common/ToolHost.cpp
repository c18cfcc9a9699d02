/*
 * Holds the host interface's one non-virtual helper, which matches a file list against both panes
 * by pointer.
 */
#include "gui/common/ToolHost.h"

#include "gui/common/PaneList.h"

namespace varnelle {

ToolHost::~ToolHost() = default;

PaneList *ToolHost::paneOf(const ExplorerList *list) const
{
    for (PaneSide side : {PaneSide::Left, PaneSide::Right})
        if (PaneList *p = pane(side); p && static_cast<const ExplorerList *>(p) == list)
            return p;
    return nullptr;
}

} // namespace varnelle
