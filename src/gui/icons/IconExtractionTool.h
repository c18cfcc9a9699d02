#pragma once
// The icon tool as the window sees it: the icon widget on the Miscellaneous tab, bound to the list
// the user works in and to that list's filter box.

#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TIconExtraction;

class IconExtractionTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "IconExtraction";

    explicit IconExtractionTool(ToolHost &host);
    ~IconExtractionTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

    TIconExtraction *extraction() const { return m_widget; }

private:
    /// The filter box text of the bound list becomes the file masks at each search.
    void takeFilterText();

    ToolHost &m_host;
    TIconExtraction *m_widget = nullptr;  // parent-owned once placed
};

} // namespace varnelle
