/*
 * Connects the JPEG tester panel to the hosting window. The constructor builds the panel and hands
 * it the host's message sink, and the other methods pass on language, bound list and settings.
 * Each finished search sets the window's Undo entry under MoveOwner, enabled only when files were
 * moved. The destructor withdraws that entry and cuts the panel loose, because the panel may
 * outlive the tool.
 */
#include "gui/cleanup/FileJpegTesterTool.h"

#include "core/cleanup/FileJpegTester.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/cleanup/FileJpegTester.h"
#include "gui/common/ToolHost.h"
#include "gui/common/UndoController.h"

namespace varnelle {

namespace S = ShellStrings;

FileJpegTesterTool::FileJpegTesterTool(ToolHost &host) : m_host(host)
{
    // Created without a parent; whoever places widget() into the window takes ownership.
    m_tester = new TFileJpegTester;
    setMessageSink(m_host.messageSink());
    UndoController &undo = m_host.undoController();
    // undo names the host's controller, so the lambda depends on the host staying alive; each
    // search replaces the entry and then refreshes the host's lists.
    connect(m_tester, &TFileJpegTester::OnSearchFinished, this, [this, &undo](bool undoPossible) {
        undo.setEntry(this, QLatin1String(MoveOwner), S::UndoMove, S::UndoMoveHint, undoPossible);
        m_host.refreshLists(false);
    });
}

FileJpegTesterTool::~FileJpegTesterTool()
{
    // The entry is withdrawn first, and the panel's signals to this tool are cut, so a search
    // ending later cannot reach a destroyed tool. The list is unbound because the panel lives on
    // without it.
    m_host.undoController().forget(this);
    if (m_tester) {
        m_tester->disconnect(this);
        m_tester->setVirtualExplorerEasyListView(nullptr);
    }
}

QWidget *FileJpegTesterTool::widget() const
{
    return m_tester;
}

TLangText FileJpegTesterTool::title() const
{
    return S::TabJPEGs;
}

void FileJpegTesterTool::relabel(TLanguage language)
{
    m_tester->setLanguage(language);
}

void FileJpegTesterTool::bind(ExplorerList *list)
{
    m_tester->setVirtualExplorerEasyListView(list);
}

void FileJpegTesterTool::applySettings(const TSettings &settings)
{
    m_tester->setProtocolFile(settings.protocolFile);
    m_tester->setWorkingDirectory(settings.workingFolder);
}

void FileJpegTesterTool::setMessageSink(MessageSink *sink)
{
    m_tester->setMessageSink(sink);
}

} // namespace varnelle
