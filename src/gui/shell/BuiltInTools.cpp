#include "gui/shell/BuiltInTools.h"

#include "core/sort/SortRun.h"
#include "gui/attributes/FileAttributesTool.h"
#include "gui/cleanup/FileDuplicatesTool.h"
#include "gui/cleanup/FileJpegTesterTool.h"
#include "gui/folders/FolderRenameTool.h"
#include "gui/folders/FolderSeriesTool.h"
#include "gui/folders/FolderStructureTool.h"
#include "gui/icons/IconExtractionTool.h"
#include "gui/info/FileInfoTool.h"
#include "gui/rename/FileRenameTool.h"
#include "gui/search/FileSearchTool.h"
#include "gui/sort/FileSortTool.h"
#include "gui/sysinfo/ComputerInfoTool.h"
#include "gui/sysinfo/FolderStatisticTool.h"
#include "gui/viewer/ThumbHintTool.h"
#include "gui/viewer/ViewerTool.h"

namespace varnelle {

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs.
ToolRegistry BuiltInTools()
{
    ToolRegistry tools;
    tools.add<FileInfoTool>(QLatin1String(FileInfoTool::Id), {MainTab::FileInfo, 0});
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {MainTab::Files, 0});
    tools.add<FileSearchTool>(QStringLiteral("FileSearch"), {MainTab::Search, 0});
    tools.add<FileSortTool>(QLatin1String(SortProtocolOwner), {MainTab::Files, 2});
    tools.add(QLatin1String(FileAttributesOwner), {MainTab::Files, 1},
              [](ToolHost &host) { return std::make_unique<FileAttributesTool>(host, uafFiles); });
    tools.add(QLatin1String(FolderAttributesOwner), {MainTab::Folders, 1},
              [](ToolHost &host) { return std::make_unique<FileAttributesTool>(host, uafFolders); });
    tools.add<IconExtractionTool>(QLatin1String(IconExtractionTool::Id), {MainTab::Miscellaneous, 0});
    tools.add<ViewerTool>(QLatin1String(ViewerTool::Id), {MainTab::Files, 90, true});
    tools.add<ThumbHintTool>(QLatin1String(ThumbHintTool::Id), {MainTab::Files, 91, true});
    tools.add<FolderRenameTool>(QLatin1String(FolderRenameTool::RenameOwner), {MainTab::Folders, 0});
    tools.add<FolderSeriesTool>(QStringLiteral("FolderSeries"), {MainTab::Folders, 2});
    tools.add<FolderStructureTool>(QStringLiteral("FolderStructure"), {MainTab::Folders, 3});
    tools.add<FileDuplicatesTool>(QLatin1String(FileDuplicatesTool::Id), {MainTab::DataGarbage, 0, true});
    tools.add<FileJpegTesterTool>(QLatin1String(FileJpegTesterTool::MoveOwner), {MainTab::DataGarbage, 1});
    tools.add<ComputerInfoTool>(QLatin1String(ComputerInfoTool::Id), {MainTab::ComputerInfo, 0});
    tools.add<FolderStatisticTool>(QLatin1String(FolderStatisticTool::Id), {MainTab::ComputerInfo, 1, true});
    return tools;
}

} // namespace varnelle
