#include "gui/shell/BuiltInTools.h"

#include "gui/info/FileInfoTool.h"
#include "gui/rename/FileRenameTool.h"

namespace varnelle {

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs.
ToolRegistry BuiltInTools()
{
    ToolRegistry tools;
    tools.add<FileInfoTool>(QLatin1String(FileInfoTool::Id), {MainTab::FileInfo, 0});
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {MainTab::Files, 0});
    return tools;
}

} // namespace varnelle
