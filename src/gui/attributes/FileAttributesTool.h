#pragma once
// The attribute and date changer as the window sees it: one instance for files on the Files tab,
// one for folders on the Folders tab. Each reports its runs to the undo entry under its own owner.

#include "core/attributes/AttributeTask.h"
#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class TFileAttributes;
class ToolHost;

class FileAttributesTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    FileAttributesTool(ToolHost &host, TUseAttrFor useFor);
    ~FileAttributesTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

    QList<QAction *> menuActions(ToolMenu menu) const override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;

    TFileAttributes *attributes() const { return m_widget; }

private:
    void change(bool fromContextMenu);
    void markAllOfKind(bool folders);

    ToolHost &m_host;
    TUseAttrFor m_useFor;
    TFileAttributes *m_widget = nullptr;  // parent-owned once the window has placed it
    QAction *m_itemChange = nullptr;
    QAction *m_itemMarkAll = nullptr;
    QAction *m_popupChange = nullptr;
    QAction *m_popupMarkFiles = nullptr;
    QAction *m_popupMarkFolders = nullptr;
    bool m_refreshDeferred = false;
};

} // namespace varnelle
