#pragma once
// The computer information as a registered tool: its tab stays hidden, the component keeps
// working. Changes seen in the folders the lists show refresh the drive that holds them.

#include "gui/common/ToolPage.h"

#include <QObject>

#include <memory>

namespace varnelle {

class ToolHost;
class TComputerInfo;

namespace platform {
class FolderWatcher;
}

class ComputerInfoTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "ComputerInfo";

    explicit ComputerInfoTool(ToolHost &host);
    ~ComputerInfoTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void setMessageSink(MessageSink *sink) override;
    void folderChanged(ExplorerList *list) override;
    void windowClosing() override;

    TComputerInfo *computerInfo() const { return m_info; }

private:
    ToolHost &m_host;
    TComputerInfo *m_info = nullptr;
    /// One watcher per file list (left, right), on the folder it shows.
    std::unique_ptr<platform::FolderWatcher> m_watchers[2];
};

} // namespace varnelle
