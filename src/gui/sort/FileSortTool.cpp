/*
 * Connects the file-sorting widget to the host window. The constructor creates the widget and four
 * actions, Sort and Mark all for the items menu and for the context menu. An OnSort report from
 * the widget becomes an undo entry and then a list refresh. bind(), applySettings() and relabel()
 * pass the list, settings and language on to the widget.
 */
#include "gui/sort/FileSortTool.h"

#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "core/sort/SortRun.h"
#include "gui/common/PaneList.h"
#include "gui/common/ToolHost.h"
#include "gui/common/UndoController.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/sort/FileSorting.h"

#include <QAction>

namespace varnelle {

namespace S = ShellStrings;

FileSortTool::FileSortTool(ToolHost &host) : m_host(host), m_sorting(new TFileSorting)
{
    setMessageSink(m_host.messageSink());
    connect(m_sorting, &TFileSorting::OnSort, this, [this](bool possible) {
        // `possible` becomes the undo entry's enabled state, and the lists are refreshed after
        // every reported run.
        m_host.undoController().setEntry(this, QLatin1String(SortProtocolOwner), S::UndoSort, S::UndoSortHint,
                                         possible);
        m_host.refreshLists(false);
    });
    auto make = [this](const char *name, auto run) {
        // The actions are parented to the widget, so they are deleted together with it.
        auto *a = new QAction(m_sorting);  // found by name from the window
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    m_itemSort = make("ItemMenuSortFiles", [this] { sort(); });
    m_itemMarkAll = make("ItemMenuSortMarkAllFiles", [this] { markAllFiles(); });
    m_popupSort = make("PopupSortFiles", [this] { sort(); });
    m_popupMarkAll = make("PopupSortMarkAllFiles", [this] { markAllFiles(); });
    // Only the context-menu actions are registered with the host by name; the items-menu ones are
    // reached through menuActions().
    for (QAction *a : {m_popupSort, m_popupMarkAll})
        m_host.registerAction(a->objectName(), a);
}

FileSortTool::~FileSortTool()
{
    // The undo entry is dropped first. The QPointer is null if the widget is already gone;
    // otherwise its signals to this object and its list are cleared.
    m_host.undoController().forget(this);
    if (m_sorting) {
        m_sorting->disconnect(this);
        m_sorting->setVirtualExplorerEasyListview(nullptr);
    }
}

QWidget *FileSortTool::widget() const
{
    return m_sorting;
}

TLangText FileSortTool::title() const
{
    return S::TabSort;
}

void FileSortTool::relabel(TLanguage language)
{
    m_sorting->setLanguage(language);
    for (QAction *a : {m_itemSort, m_popupSort})
        a->setText(LangStr(S::SortFiles, language));
    for (QAction *a : {m_itemMarkAll, m_popupMarkAll})
        a->setText(LangStr(S::MarkAllFiles, language));
}

void FileSortTool::bind(ExplorerList *list)
{
    m_list = list;
    m_sorting->setVirtualExplorerEasyListview(list);
    // The recursive collection takes its masks from the filter box of the same list.
    const PaneList *pane = m_host.paneOf(list);
    // A list with no pane gives a null filter box.
    m_sorting->setVSTComboBoxFilter(pane ? pane->FilterBox() : nullptr);
}

void FileSortTool::applySettings(const TSettings &settings)
{
    m_sorting->setProtocolFile(settings.protocolFile);
    m_sorting->setWorkingDirectory(settings.workingFolder);
    // When the settings give no date format, the widget keeps its previous one.
    if (const auto format = settings.DateFormat())
        m_sorting->setDateFormat(*format);
}

void FileSortTool::setMessageSink(MessageSink *sink)
{
    m_sorting->setMessageSink(sink);
}

QList<QAction *> FileSortTool::menuActions(ToolMenu menu) const
{
    if (menu == ToolMenu::Items)
        return {m_itemSort, m_itemMarkAll};
    // Any menu other than Items gets the context-menu pair.
    return {m_popupSort, m_popupMarkAll};
}

bool FileSortTool::commandEnabled(const QString &command) const
{
    // Both commands report enabled in every state; the Sort itself is still checked in sort().
    return command == QLatin1String(SortCommand) || command == QLatin1String(MarkAllCommand);
}

void FileSortTool::runCommand(const QString &command, bool)
{
    if (command == QLatin1String(SortCommand))
        sort();
    else if (command == QLatin1String(MarkAllCommand))
        markAllFiles();
}

void FileSortTool::sort()
{
    // The sort runs only while the host reports this tool active; markAllFiles() has no such
    // check.
    if (m_host.isActive(this))
        m_sorting->Sort();
}

void FileSortTool::markAllFiles()
{
    markAll(m_list, false);
}

} // namespace varnelle
