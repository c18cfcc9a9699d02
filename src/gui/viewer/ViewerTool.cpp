/*
 * Puts the file viewer into the right pane as a page and adds a view button for it. Pressing the
 * button clears the viewer and shows the left list's first selected file. Folder and selection
 * changes in the left list go through the same check, so the viewer follows them only while both
 * the host's view button and the right pane's page are the viewer's.
 */
#include "gui/viewer/ViewerTool.h"

#include "core/common/ExplorerList.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/viewer/FileViewer.h"

#include <QAction>
#include <QIcon>

namespace varnelle {

namespace {
constexpr TLangText Caption = EnDe("Viewer", "Betrachter");
constexpr TLangText Hint = EnDe("Show the selected file in the right pane", "Die markierte Datei rechts anzeigen");
} // namespace

ViewerTool::ViewerTool(ToolHost &host) : m_host(host)
{
    // The tab's content is this empty widget, because the real viewer is added to the right pane
    // below.
    m_placeholder = new QWidget;
    m_viewer = new TFileViewer;
    m_viewer->setObjectName(QStringLiteral("FileViewer01"));
    m_host.addPanePage(PaneSide::Right, QLatin1String(PageName), m_viewer);
    m_button = new QAction(this);
    m_button->setObjectName(QStringLiteral("ActionViewer"));
    m_button->setIcon(QIcon::fromTheme(QStringLiteral("view-preview")));
    m_host.addViewButton(QLatin1String(PageName), m_button);
    connect(m_button, &QAction::triggered, this, &ViewerTool::buttonPressed);
    relabel(m_host.language());
}

ViewerTool::~ViewerTool() = default;

QWidget *ViewerTool::widget() const { return m_placeholder; }

TLangText ViewerTool::title() const { return Caption; }

void ViewerTool::relabel(TLanguage language)
{
    m_button->setText(LangStr(Caption, language));
    m_button->setToolTip(LangStr(Hint, language));
    m_button->setStatusTip(m_button->toolTip());
    m_viewer->setLanguage(language);
}

void ViewerTool::bind(ExplorerList *) {}

void ViewerTool::buttonPressed()
{
    // The reset comes first, so the viewer is cleared even when follow returns early.
    m_viewer->Reset();
    follow(m_host.pane(PaneSide::Left));
}

void ViewerTool::follow(ExplorerList *list)
{
    if (list != m_host.pane(PaneSide::Left) || m_host.viewButton() != QLatin1String(PageName)
        || m_host.panePage(PaneSide::Right) != QLatin1String(PageName))
        return;  // a rename preview holds the right pane
    m_viewer->setFilePath(list->FirstSelectedPath());
}

void ViewerTool::folderChanged(ExplorerList *list) { follow(list); }
void ViewerTool::selectionChanged(ExplorerList *list) { follow(list); }

} // namespace varnelle
