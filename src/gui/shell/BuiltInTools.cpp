#include "gui/shell/BuiltInTools.h"

#include "gui/cleanup/FileDuplicatesTool.h"
#include "gui/cleanup/FileJpegTesterTool.h"
#include "gui/rename/FileRenameTool.h"

namespace varnelle {

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs.
ToolRegistry BuiltInTools()
{
    ToolRegistry tools;
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {MainTab::Files, 0});
    tools.add<FileDuplicatesTool>(QLatin1String(FileDuplicatesTool::Id), {MainTab::DataGarbage, 0, true});
    tools.add<FileJpegTesterTool>(QLatin1String(FileJpegTesterTool::MoveOwner), {MainTab::DataGarbage, 1});
    return tools;
}

} // namespace varnelle
