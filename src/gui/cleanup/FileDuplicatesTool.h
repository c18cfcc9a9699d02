#pragma once
// The duplicate finder as the window sees it: its panel on the Duplicates tab of Data Garbage,
// linked to the left list's filter box, which is open for every mask while the tool is active.

#include "gui/common/ToolPage.h"

#include <QObject>

namespace varnelle {

class ToolHost;
class TFileDuplicates;

class FileDuplicatesTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    static constexpr const char *Id = "FileDuplicates";

    explicit FileDuplicatesTool(ToolHost &host);
    ~FileDuplicatesTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;
    void setMessageSink(MessageSink *sink) override;
    void enter() override;

private:
    ToolHost &m_host;
    TFileDuplicates *m_duplicates = nullptr;  // parent-owned once the window has placed it
};

} // namespace varnelle
