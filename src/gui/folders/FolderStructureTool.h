#pragma once
// The folder structure on the Folders tab: works on the list the user works in, keeps its
// templates in the working folder of the settings.

#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFolderStructure;

class FolderStructureTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    explicit FolderStructureTool(ToolHost &host);
    ~FolderStructureTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;

    TFolderStructure *structureWidget() const { return m_structure; }

private:
    ToolHost &m_host;
    TFolderStructure *m_structure = nullptr;
};

} // namespace varnelle
