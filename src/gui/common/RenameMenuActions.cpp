/*
 * Creates the four actions of a renaming tool: two for the Items menu and two for the context
 * menu. Each pair is wired to the same rename and mark-all callbacks. Only the context-menu pair
 * is registered with the host. forMenu hands out the pair for a given menu, and relabel sets the
 * texts on both pairs.
 */
#include "gui/common/RenameMenuActions.h"

#include "gui/common/ToolHost.h"

#include <QAction>

namespace varnelle {

void RenameMenuActions::create(QObject *parent, QObject *tool, ToolHost &host, const QString &what,
                               const std::function<void()> &rename, const std::function<void()> &markAll)
{
    auto make = [parent, tool](const QString &name, const std::function<void()> &run) {
        auto *a = new QAction(parent);  // found by name from the window
        a->setObjectName(name);
        // The connection's context is tool, so the callbacks stop being called once tool is
        // destroyed, even while parent still holds the action.
        QObject::connect(a, &QAction::triggered, tool, run);
        return a;
    };
    m_itemRename = make(QStringLiteral("ItemMenuRename") + what, rename);
    m_itemMarkAll = make(QStringLiteral("ItemMenuMarkAll") + what, markAll);
    m_popupRename = make(QStringLiteral("PopupRename") + what, rename);
    m_popupMarkAll = make(QStringLiteral("PopupMarkAll") + what, markAll);
    for (QAction *a : {m_popupRename, m_popupMarkAll})
        host.registerAction(a->objectName(), a);
}

void RenameMenuActions::relabel(const QString &renameText, const QString &markAllText)
{
    for (QAction *a : {m_itemRename, m_popupRename})
        a->setText(renameText);
    for (QAction *a : {m_itemMarkAll, m_popupMarkAll})
        a->setText(markAllText);
}

QList<QAction *> RenameMenuActions::forMenu(ToolMenu menu) const
{
    // Any menu other than Items gets the context-menu pair.
    if (menu == ToolMenu::Items)
        return {m_itemRename, m_itemMarkAll};
    return {m_popupRename, m_popupMarkAll};
}

} // namespace varnelle
