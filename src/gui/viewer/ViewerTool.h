#pragma once
// The file viewer in the window: its page in the right pane, its view button, and the file it
// shows following the left list's selection while the button is down.

#include "gui/common/ToolPage.h"

#include <QObject>

class QAction;

namespace varnelle {

class ToolHost;
class TFileViewer;

class ViewerTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "FileViewer";
    static constexpr const char *PageName = "Viewer";

    explicit ViewerTool(ToolHost &host);
    ~ViewerTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void folderChanged(ExplorerList *list) override;
    void selectionChanged(ExplorerList *list) override;

    TFileViewer *viewer() const { return m_viewer; }
    QAction *viewButton() const { return m_button; }

private:
    void buttonPressed();
    /// The left list's first selected file, when the viewer page is what the right pane shows.
    void follow(ExplorerList *list);

    ToolHost &m_host;
    QWidget *m_placeholder = nullptr;  // the (hidden) tab widget; the viewer lives in the pane
    TFileViewer *m_viewer = nullptr;
    QAction *m_button = nullptr;
};

} // namespace varnelle
