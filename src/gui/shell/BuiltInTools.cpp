#include "gui/shell/BuiltInTools.h"

#include "gui/folders/FolderRenameTool.h"
#include "gui/folders/FolderSeriesTool.h"
#include "gui/folders/FolderStructureTool.h"
#include "gui/rename/FileRenameTool.h"

namespace varnelle {

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs.
ToolRegistry BuiltInTools()
{
    ToolRegistry tools;
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {MainTab::Files, 0});
    tools.add<FolderRenameTool>(QLatin1String(FolderRenameTool::RenameOwner), {MainTab::Folders, 0});
    tools.add<FolderSeriesTool>(QStringLiteral("FolderSeries"), {MainTab::Folders, 2});
    tools.add<FolderStructureTool>(QStringLiteral("FolderStructure"), {MainTab::Folders, 3});
    return tools;
}

} // namespace varnelle
