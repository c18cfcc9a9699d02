/*
 * Builds the program's tab and tool registry in two steps. BuiltInTabs lists the main tabs with
 * their captions, object names and flags. BuiltInTools starts from that list and adds every
 * shipped tool with a place that names one of those tab ids. The tab id in a place must match
 * exactly, because the tab area parks a tool whose tab it does not know. Tabs that are both hidden
 * and onRequest appear only while the user asks for hidden tools.
 */
#include "gui/shell/BuiltInTools.h"

#include "core/sort/SortRun.h"
#include "core/shell/fktStringResource.h"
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

namespace S = ShellStrings;

// The main tabs in tab-area order; the object names follow the tabs' German design names.
ToolRegistry BuiltInTabs()
{
    ToolRegistry tabs;
    // Hidden and onRequest: this tab stays out of the tab area until hidden tools are requested.
    tabs.addTab({.id = "ComputerInfo", .caption = S::TabComputerInfo, .name = "ComputerInfo", .hidden = true,
                 .onRequest = true});
    tabs.addTab({.id = "FileInfo", .caption = S::TabFileInfo, .name = "DateiInfo"});
    // subTabs gives the tab its own tab widget with one sub-tab per tool; without it the tab page
    // holds its tools directly.
    tabs.addTab({.id = "Files", .caption = S::TabFiles, .name = "Dateien", .subTabs = true, .commands = true,
                 .keepFilterBoxes = true});
    tabs.addTab({.id = "Folders", .caption = S::TabFolders, .name = "Verzeichnisse", .subTabs = true,
                 .commands = true, .folders = true});
    tabs.addTab({.id = "DataGarbage", .caption = S::TabDataGarbage, .name = "DatenMuell", .subTabs = true});
    tabs.addTab({.id = "Miscellaneous", .caption = S::TabMiscellaneous, .name = "Sonstiges", .subTabs = true});
    // Besides the flags, this tab carries the name of the search tool's result page.
    tabs.addTab({.id = "Search", .caption = S::TabSearch, .name = "Suchen", .hidden = true, .onRequest = true,
                 .rightPage = QLatin1String(FileSearchTool::ResultPage)});
    return tabs;
}

// A new tool is one line here: its owner id, its main tab and its order among the sub-tabs (then
// whether it has no sub-tab, and whether that hidden sub-tab shows on the user's request).
ToolRegistry BuiltInTools()
{
    ToolRegistry tools = BuiltInTabs();
    tools.add<FileInfoTool>(QLatin1String(FileInfoTool::Id), {"FileInfo", 0});
    tools.add<FileRenameTool>(QLatin1String(FileRenameTool::RenameOwner), {"Files", 0});
    tools.add<FileSearchTool>(QStringLiteral("FileSearch"), {"Search", 0});
    tools.add<FileSortTool>(QLatin1String(SortProtocolOwner), {"Files", 2});
    // This uses a factory lambda instead of add<T> because the attributes tool takes a second
    // constructor argument. The same class serves both files and folders, under two owner ids.
    tools.add(QLatin1String(FileAttributesOwner), {"Files", 1},
              [](ToolHost &host) { return std::make_unique<FileAttributesTool>(host, uafFiles); });
    tools.add(QLatin1String(FolderAttributesOwner), {"Folders", 1},
              [](ToolHost &host) { return std::make_unique<FileAttributesTool>(host, uafFolders); });
    tools.add<IconExtractionTool>(QLatin1String(IconExtractionTool::Id), {"Miscellaneous", 0});
    // Only the hidden flag is set here, so the viewer never gets a sub-tab, even while hidden
    // tools are requested.
    tools.add<ViewerTool>(QLatin1String(ViewerTool::Id), {"Files", 90, true});
    tools.add<ThumbHintTool>(QLatin1String(ThumbHintTool::Id), {"Files", 91, true});
    tools.add<FolderRenameTool>(QLatin1String(FolderRenameTool::RenameOwner), {"Folders", 0});
    tools.add<FolderSeriesTool>(QStringLiteral("FolderSeries"), {"Folders", 2});
    tools.add<FolderStructureTool>(QStringLiteral("FolderStructure"), {"Folders", 3});
    // Hidden and shown on request, inside a tab that is visible from the start.
    tools.add<FileDuplicatesTool>(QLatin1String(FileDuplicatesTool::Id), {"DataGarbage", 0, true, true});
    // The designated form sets a filter mask and leaves the hidden flags at their defaults.
    tools.add<FileJpegTesterTool>(QLatin1String(FileJpegTesterTool::MoveOwner),
                                  {.tab = "DataGarbage", .order = 1,
                                   .filterMask = QLatin1String(FileJpegTesterTool::JpegMasks)});
    tools.add<ComputerInfoTool>(QLatin1String(ComputerInfoTool::Id), {"ComputerInfo", 0});
    tools.add<FolderStatisticTool>(QLatin1String(FolderStatisticTool::Id), {"ComputerInfo", 1, true});
    return tools;
}

} // namespace varnelle
