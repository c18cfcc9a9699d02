#pragma once
// The four menu entries of a renaming tool: "rename" and "mark all" in the window's Items menu
// and in the list's context menu. The window finds them by name ("ItemMenuRename<what>",
// "ItemMenuMarkAll<what>", "PopupRename<what>", "PopupMarkAll<what>").

#include "gui/common/ToolPage.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QObject;

namespace varnelle {

class ToolHost;

class RenameMenuActions
{
public:
    /// Makes the entries as children of parent, calling rename and markAll while tool lives; the
    /// context-menu ones are registered with host.
    void create(QObject *parent, QObject *tool, ToolHost &host, const QString &what,
                const std::function<void()> &rename, const std::function<void()> &markAll);
    void relabel(const QString &renameText, const QString &markAllText);
    QList<QAction *> forMenu(ToolMenu menu) const;

private:
    QAction *m_itemRename = nullptr;
    QAction *m_itemMarkAll = nullptr;
    QAction *m_popupRename = nullptr;
    QAction *m_popupMarkAll = nullptr;
};

} // namespace varnelle
