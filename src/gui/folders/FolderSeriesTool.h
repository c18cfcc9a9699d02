#pragma once
// The folder series on the Folders tab: it works in the folder of the list whose folder changed
// last (a click into a list does not move it).

#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFolderSeries;

class FolderSeriesTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    explicit FolderSeriesTool(ToolHost &host);
    ~FolderSeriesTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void setMessageSink(MessageSink *sink) override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;
    void folderChanged(ExplorerList *list) override;

    TFolderSeries *seriesWidget() const { return m_series; }

private:
    ToolHost &m_host;
    TFolderSeries *m_series = nullptr;
    bool m_bound = false;
};

} // namespace varnelle
