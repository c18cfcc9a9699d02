#pragma once
// The folder statistic as a registered tool: its page in the right pane, its view button on the
// toolbar, and the left list's folder or selection as the folder it shows.

#include "gui/common/ToolPage.h"

#include <QObject>

class QAction;

namespace varnelle {

class ToolHost;
class TFolderStatistic;

class FolderStatisticTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "FolderStatistic";
    /// The right pane's page and the view button's action name.
    static constexpr const char *Page = "FolderStatistic";

    explicit FolderStatisticTool(ToolHost &host);
    ~FolderStatisticTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void folderChanged(ExplorerList *list) override;
    void selectionChanged(ExplorerList *list) override;
    void windowClosing() override;

    TFolderStatistic *statistic() const { return m_statistic; }
    QAction *viewButton() const { return m_button; }

private:
    void addViewButton();
    void viewButtonClicked();
    /// The view button is down and the search page is not showing.
    bool following() const;

    ToolHost &m_host;
    QWidget *m_placeholder = nullptr;
    TFolderStatistic *m_statistic = nullptr;
    QAction *m_button = nullptr;
};

} // namespace varnelle
