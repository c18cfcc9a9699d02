#pragma once
// The thumbnail hint in the window: mouse moves over the two file lists show the hovered picture
// beside the pointer while the Files tab is open; a 250 ms watcher on the user-interface thread
// hides it once the pointer has left both lists.

#include "gui/common/ToolHost.h"
#include "gui/common/ToolPage.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace varnelle {

class ToolHost;
class TThumbForm;

class ThumbHintTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "ThumbHint";

    explicit ThumbHintTool(ToolHost &host);
    ~ThumbHintTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void listMouseMove(ExplorerList *list, const QPoint &pos) override;

    TThumbForm *hint() const { return m_hint.get(); }
    /// The watcher's test: hides the hint unless the pointer is over a shown file list.
    void watch();
    /// A mouse move over a pane's list (viewport coordinates).
    void listMouseMove(PaneSide side, const QPoint &pos);

private:
    bool pointerOverLists() const;
    /// Moves a shown hint beside the pointer.
    void place();
    /// Moves the hint beside the pointer, shown or not.
    void position();

    ToolHost &m_host;
    QWidget *m_placeholder = nullptr;
    std::unique_ptr<TThumbForm> m_hint;
    QTimer m_watcher;
    bool m_left = true;
    bool m_right = false;
};

} // namespace varnelle
