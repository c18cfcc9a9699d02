#pragma once
// The file information panel as a registered tool: the panel on the File Info tab, following
// the current file of the list the user works in while its tab is active.

#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFileInfos;

class FileInfoTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "FileInfo";

    explicit FileInfoTool(ToolHost &host);
    ~FileInfoTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

    void enter() override;
    void folderChanged(ExplorerList *list) override;
    void selectionChanged(ExplorerList *list) override;

    TFileInfos *panel() const { return m_panel; }

private:
    ToolHost &m_host;
    TFileInfos *m_panel = nullptr;  // parent-owned once the window has placed it
};

} // namespace varnelle
