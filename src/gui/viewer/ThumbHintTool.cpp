/*
 * Connects the thumbnail hint window to the host's two file lists. While this tool's tab is open,
 * a mouse move over a list passes the hovered path to the hint if that side has hints turned on,
 * then moves a shown hint beside the pointer. The hint's own signals move it again when a decode
 * ends and before it is first mapped. A 250 ms timer hides a visible hint when the pointer leaves
 * both lists or a popup is open.
 */
#include "gui/viewer/ThumbHintTool.h"

#include "core/shell/Settings.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/viewer/ThumbHint.h"
#include "gui/viewer/ViewerTool.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace varnelle {

ThumbHintTool::ThumbHintTool(ToolHost &host) : m_host(host), m_hint(std::make_unique<TThumbForm>())
{
    // An empty widget, returned by widget() as this tool's page.
    m_placeholder = new QWidget;
    // a shown hint moves with the pointer over the same item; the decoded picture appears later
    connect(m_hint.get(), &TThumbForm::decoded, this, &ThumbHintTool::place);
    connect(m_hint.get(), &TThumbForm::aboutToShow, this, &ThumbHintTool::position);
    m_watcher.setInterval(250);
    connect(&m_watcher, &QTimer::timeout, this, &ThumbHintTool::watch);
    m_watcher.start();
}

ThumbHintTool::~ThumbHintTool() = default;

QWidget *ThumbHintTool::widget() const { return m_placeholder; }

TLangText ThumbHintTool::title() const { return EnDe("Thumbnail hint", "Vorschaubild"); }

void ThumbHintTool::relabel(TLanguage) {}

void ThumbHintTool::bind(ExplorerList *) {}

void ThumbHintTool::applySettings(const TSettings &settings)
{
    m_left = settings.thumbsLeft;
    m_right = settings.thumbsRight;
    m_hint->setMaxSize(settings.thumbHintSize);
    m_hint->setOpacity(settings.thumbHintOpacity);
}

void ThumbHintTool::listMouseMove(ExplorerList *list, const QPoint &pos)
{
    // A list that belongs to neither pane is ignored.
    for (PaneSide side : {PaneSide::Left, PaneSide::Right})
        if (list == m_host.pane(side))
            listMouseMove(side, pos);
}

void ThumbHintTool::listMouseMove(PaneSide side, const QPoint &pos)
{
    if (!m_host.isOnOpenTab(this))
        return;
    PaneList *pane = m_host.pane(side);
    const QString path = pane->ItemAt(pos);
    // With the pointer over no item, the hint hides at once instead of waiting for the watcher.
    if (path.isEmpty()) {
        m_hint->hide();
        return;
    }
    // The left side needs its setting and a view button other than the viewer tool's page; the
    // right side needs only its setting. An unwanted side leaves a shown hint as it is.
    const bool wanted =
        side == PaneSide::Left ? m_left && m_host.viewButton() != QLatin1String(ViewerTool::PageName) : m_right;
    if (!wanted)
        return;
    m_hint->ShowThumbnail(path);
    place();
}

void ThumbHintTool::place()
{
    if (m_hint->isVisible())
        position();
}

void ThumbHintTool::position()
{
    // The vertical limit comes from the frame of the window that holds the left list.
    const QWidget *main = m_host.pane(PaneSide::Left)->ListViewport()->window();
    const QPoint cursor = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(cursor);
    // If the pointer is on no screen, 0 is used as the screen's left edge.
    const int screenLeft = screen ? screen->geometry().left() : 0;
    m_hint->move(ThumbHintPosition(cursor, m_hint->size(), screenLeft, main->frameGeometry().top(),
                                   main->frameGeometry().height()));
}

bool ThumbHintTool::pointerOverLists() const
{
    const QPoint cursor = QCursor::pos();
    for (PaneSide side : {PaneSide::Left, PaneSide::Right}) {
        const QWidget *viewport = m_host.pane(side)->ListViewport();
        // A list counts only while its viewport is visible and the pointer lies inside its global
        // rectangle.
        if (viewport && viewport->isVisible()
            && QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).contains(cursor))
            return true;
    }
    return false;
}

void ThumbHintTool::watch()
{
    // a context menu over the list covers the hint's place: the hint gives way to it
    if (m_hint->isVisible() && (!pointerOverLists() || QApplication::activePopupWidget()))
        m_hint->hide();
}

} // namespace varnelle
