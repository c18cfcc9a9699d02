#include "gui/shell/BuiltInTools.h"

#include "gui/rename/FileRenameTool.h"
#include "gui/sysinfo/ComputerInfoTool.h"
#include "gui/sysinfo/FolderStatisticTool.h"

namespace varnelle {

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs.
ToolRegistry BuiltInTools()
{
    ToolRegistry tools;
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {MainTab::Files, 0});
    tools.add<ComputerInfoTool>(QLatin1String(ComputerInfoTool::Id), {MainTab::ComputerInfo, 0});
    tools.add<FolderStatisticTool>(QLatin1String(FolderStatisticTool::Id), {MainTab::ComputerInfo, 1, true});
    return tools;
}

} // namespace varnelle
