#pragma once
// The file sorting as the window sees it: the sorting tab of the Files tab, its Sort command and
// context menu entries, and the undo of its move runs.

#include "gui/common/ToolPage.h"

#include <QObject>
#include <QPointer>

namespace varnelle {

class TFileSorting;
class ToolHost;

class FileSortTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    explicit FileSortTool(ToolHost &host);
    ~FileSortTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;
    QList<QAction *> menuActions(ToolMenu menu) const override;
    bool commandEnabled(const QString &command) const override;
    void runCommand(const QString &command, bool fromContextMenu) override;

private:
    void sort();
    void markAllFiles();

    ToolHost &m_host;
    QPointer<TFileSorting> m_sorting;  // parent-owned once placed
    ExplorerList *m_list = nullptr;
    QAction *m_itemSort = nullptr;
    QAction *m_itemMarkAll = nullptr;
    QAction *m_popupSort = nullptr;
    QAction *m_popupMarkAll = nullptr;
};

} // namespace varnelle
