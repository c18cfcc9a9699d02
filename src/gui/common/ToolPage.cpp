/*
 * Gives every optional tool hook an empty default, so a tool overrides only what it needs;
 * commands default to disabled, and the pane, right-page and file-opening queries default to
 * false.
 */
#include "gui/common/ToolPage.h"

#include "core/common/ExplorerList.h"
#include "core/common/FileTypes.h"

namespace varnelle {

ToolPage::~ToolPage() = default;

void ToolPage::applySettings(const TSettings &) {}
void ToolPage::setMessageSink(MessageSink *) {}
QList<QAction *> ToolPage::menuActions(ToolMenu) const { return {}; }
void ToolPage::fillNewMenu(QMenu *) {}
bool ToolPage::commandEnabled(const QString &) const { return false; }
void ToolPage::runCommand(const QString &, bool) {}
void ToolPage::enter() {}
void ToolPage::leave() {}
void ToolPage::folderChanged(ExplorerList *) {}
void ToolPage::selectionChanged(ExplorerList *) {}
void ToolPage::listMouseMove(ExplorerList *, const QPoint &) {}
void ToolPage::windowClosing() {}
bool ToolPage::holdsPanes() const { return false; }
bool ToolPage::holdsRightPage() const { return false; }
bool ToolPage::opensFiles() const { return false; }
void ToolPage::openFiles(const QStringList &) {}

void ToolPage::markAll(ExplorerList *list, bool folders)
{
    if (!list)
        return;
    list->BeginUpdate();
    for (const ExplorerItem &item : list->Items()) {
        // An item is selected when its file-ness differs from folders: with folders false, file
        // items are selected and the rest deselected; with true, it is the reverse.
        list->SetSelected(item.path, IsFileItem(item) != folders);
    }
    list->EndUpdate();
}

} // namespace varnelle
