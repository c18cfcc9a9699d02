#pragma once
// The JPEG tester as the window sees it: its panel on the JPEGs tab of Data Garbage, the filter
// boxes fixed to JPEG names while it is active, and the undo of a move run through the window's
// one Undo entry.

#include "core/cleanup/FileJpegTester.h"
#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFileJpegTester;

class FileJpegTesterTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    /// The owner id of the undo record a move run writes.
    static constexpr const char *MoveOwner = JpegMoveOwner;
    /// The filter boxes' text while the tool is active (its place in the tab table locks them).
    static constexpr const char *JpegMasks = "*.jpg|*.jpeg";

    explicit FileJpegTesterTool(ToolHost &host);
    ~FileJpegTesterTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void applySettings(const TSettings &settings) override;
    void setMessageSink(MessageSink *sink) override;

private:
    ToolHost &m_host;
    TFileJpegTester *m_tester = nullptr;  // parent-owned once the window has placed it
};

} // namespace varnelle
