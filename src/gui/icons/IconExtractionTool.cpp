/*
 * Wraps a TIconExtraction as a tool page. It keeps the widget's file filter in step with the
 * filter box of the bound list's pane, copying it on each bind and at the start of each search.
 * Settings pass only the working folder.
 */
#include "gui/icons/IconExtractionTool.h"

#include "core/shell/Settings.h"
#include "gui/common/PaneList.h"
#include "gui/common/ToolHost.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/icons/IconExtraction.h"
#include "gui/icons/IconTexts.h"

namespace varnelle {

IconExtractionTool::IconExtractionTool(ToolHost &host) : m_host(host)
{
    m_widget = new TIconExtraction;
    m_widget->setObjectName(QStringLiteral("IconExtraction01"));
    setMessageSink(m_host.messageSink());
    // The masks are read as each search starts, so the box's latest text counts.
    connect(m_widget, &TIconExtraction::searchStarting, this, &IconExtractionTool::takeFilterText);
}

// The widget is not deleted here.
IconExtractionTool::~IconExtractionTool() = default;

QWidget *IconExtractionTool::widget() const { return m_widget; }

TLangText IconExtractionTool::title() const { return icontexts::Title; }

void IconExtractionTool::relabel(TLanguage language) { m_widget->setLanguage(language); }

void IconExtractionTool::bind(ExplorerList *list)
{
    m_widget->setList(list);
    // The filter is taken at once, so the new list's masks are in place before any search.
    takeFilterText();
}

void IconExtractionTool::applySettings(const TSettings &settings)
{
    m_widget->setWorkingDirectory(settings.workingFolder);
}

void IconExtractionTool::setMessageSink(MessageSink *sink) { m_widget->setMessageSink(sink); }

void IconExtractionTool::takeFilterText()
{
    // Without a pane or a filter box, the widget keeps its previous filter.
    if (const PaneList *pane = m_host.paneOf(m_widget->list()))
        if (TVSTComboBoxFilter *box = pane->FilterBox())
            m_widget->setFileExtFilter(box->currentText());
}

} // namespace varnelle
