/*
 * Registers the folder statistic as a tool: the constructor puts a TFolderStatistic on the right
 * pane page named Page and adds a checkable view action. The host calls folderChanged and
 * selectionChanged for explorer lists; both act only for the left pane's list and only while
 * following() holds. viewButtonClicked switches to two panes, shows the page and feeds it the left
 * folder. windowClosing aborts a running walk.
 */
#include "gui/sysinfo/FolderStatisticTool.h"

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/sysinfo/FolderStatistic.h"

#include <QAction>
#include <QIcon>

namespace varnelle {

FolderStatisticTool::FolderStatisticTool(ToolHost &host) : m_host(host)
{
    // The tool has no tab of its own; the window still wants a widget to park.
    m_placeholder = new QWidget;
    m_statistic = new TFolderStatistic;
    m_statistic->setObjectName(QStringLiteral("FolderStatistic01"));
    // 2 is the highest pie colour family setTortenFarbe accepts.
    m_statistic->setTortenFarbe(2);
    m_host.addPanePage(PaneSide::Right, QLatin1String(Page), m_statistic);
    addViewButton();
}

FolderStatisticTool::~FolderStatisticTool() = default;

void FolderStatisticTool::addViewButton()
{
    m_button = new QAction(this);
    m_button->setObjectName(QStringLiteral("ActionFolderStatistic"));
    m_button->setCheckable(true);
    QIcon icon = QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"));
    // Falls back to a second theme icon when the theme lacks the first.
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("view-statistics"));
    m_button->setIcon(icon);
    m_host.addViewButton(QLatin1String(Page), m_button);
    connect(m_button, &QAction::triggered, this, &FolderStatisticTool::viewButtonClicked);
}

QWidget *FolderStatisticTool::widget() const
{
    return m_placeholder;
}

TLangText FolderStatisticTool::title() const
{
    return EnDe("Folder Statistic", "Ordnerstatistik");
}

void FolderStatisticTool::relabel(TLanguage language)
{
    m_statistic->setLanguage(language);
    m_button->setText(LangStr(title(), language));
    m_button->setToolTip(m_button->text());
}

// The tool reads lists through the host and the change callbacks, so binding needs nothing.
void FolderStatisticTool::bind(ExplorerList *) {}

bool FolderStatisticTool::following() const
{
    // Follows only while the view button names this page and the right pane does not show the
    // "Search" page.
    return m_host.viewButton() == QLatin1String(Page) && m_host.panePage(PaneSide::Right) != u"Search";
}

void FolderStatisticTool::viewButtonClicked()
{
    m_host.setTwoPanes(true);
    m_host.showViewButtonPage();
    const QString folder = m_host.pane(PaneSide::Left)->CurrentFolder();
    // An empty folder is skipped because setActFolder would treat it as a reset.
    if (following() && !folder.isEmpty())
        m_statistic->setActFolder(folder);
}

void FolderStatisticTool::folderChanged(ExplorerList *list)
{
    if (list != m_host.pane(PaneSide::Left) || !following())
        return;
    const QString folder = list->CurrentFolder();
    if (!folder.isEmpty())
        m_statistic->setActFolder(folder);
}

void FolderStatisticTool::selectionChanged(ExplorerList *list)
{
    if (list != m_host.pane(PaneSide::Left) || !following())
        return;
    const QList<ExplorerItem> selected = list->SelectedItems();
    if (selected.isEmpty())
        return;
    const ExplorerItem &item = selected.first();
    // Only the first selected item counts: a folder gives its own path, a file gives the path that
    // ExtractFilePath returns for it.
    m_statistic->setActFolder(item.folder ? item.path : ExtractFilePath(item.path));
}

void FolderStatisticTool::windowClosing()
{
    m_statistic->abort();
}

} // namespace varnelle
