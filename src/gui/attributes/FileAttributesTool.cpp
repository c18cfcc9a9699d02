/*
 * Wraps one TFileAttributes as a tool page that works on either files or folders. The constructor
 * makes the widget, the five menu actions and the signal connections, and the host then drives the
 * page through bind, applySettings, relabel, menuActions and the command methods. A change runs
 * only while this page is the active one. When the widget reports a recorded run, the undo entry
 * is set under this kind's owner and the host re-reads its lists, deferred when the run came from
 * a context menu. Each busy change makes the active page's host update its commands, so the change
 * command is off during a run.
 */
#include "gui/attributes/FileAttributesTool.h"

#include "core/attributes/AttributeTask.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/attributes/FileAttributes.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/common/UndoController.h"

#include <QAction>

namespace varnelle {

namespace S = ShellStrings;

FileAttributesTool::FileAttributesTool(ToolHost &host, TUseAttrFor useFor) : m_host(host), m_useFor(useFor)
{
    m_widget = new TFileAttributes;
    // The object name tells the two instances apart: the folder page is "FileAttributes02", any
    // other kind "FileAttributes01".
    m_widget->setObjectName(useFor == uafFolders ? QStringLiteral("FileAttributes02")
                                                 : QStringLiteral("FileAttributes01"));
    m_widget->setUseAttributesFor(useFor);
    setMessageSink(m_host.messageSink());

    const bool folders = useFor == uafFolders;
    const QString prefix = folders ? QStringLiteral("Folder") : QStringLiteral("File");
    // Each action is parented to the widget, named for lookup and wired to its callable; with the
    // prefix, a folder page gets names such as "ItemMenuChangeFolderAttributes".
    auto make = [this](const QString &name, auto run) {
        auto *a = new QAction(m_widget);  // found by name from the window
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    // Both the item menu entry and the popup entry pass true, so both count as coming from a
    // context menu and defer the list refresh.
    m_itemChange = make(QStringLiteral("ItemMenuChange%1Attributes").arg(prefix), [this] { change(true); });
    m_itemMarkAll = make(QStringLiteral("ItemMenuMarkAll%1s").arg(prefix), [this, folders] { markAllOfKind(folders); });
    m_popupChange = make(QStringLiteral("PopupChange%1Attributes").arg(prefix), [this] { change(true); });
    m_popupMarkFiles = make(QStringLiteral("PopupAttr%1MarkAllFiles").arg(prefix), [this] { markAllOfKind(false); });
    m_popupMarkFolders = make(QStringLiteral("PopupAttr%1MarkAllFolders").arg(prefix), [this] { markAllOfKind(true); });
    // the attributes popup keeps both mark entries, neither visible; the page's kind is enabled
    m_popupMarkFiles->setVisible(false);
    m_popupMarkFolders->setVisible(false);
    // On a file page only "mark all files" is enabled; on a folder page only "mark all folders".
    m_popupMarkFiles->setEnabled(!folders);
    m_popupMarkFolders->setEnabled(folders);
    // Only the popup change action is registered with the host by name.
    m_host.registerAction(m_popupChange->objectName(), m_popupChange);

    UndoController &undo = m_host.undoController();
    connect(m_widget, &TFileAttributes::OnAttributesChanged, this, [this, &undo] {
        // AttributesOwner(m_useFor) keeps the undo entries of the file page and the folder page
        // apart.
        undo.setEntry(this, AttributesOwner(m_useFor), S::UndoChangeAttributes, S::UndoAttributesHint, true);
        m_host.refreshLists(m_refreshDeferred);
    });
    // no second run while one goes on
    connect(m_widget, &TFileAttributes::busyChanged, this, [this] {
        // Only the active page makes the host re-check its commands.
        if (m_host.isActive(this))
            m_host.updateCommands();
    });
}

FileAttributesTool::~FileAttributesTool()
{
    // The undo entry drops this tool before anything else, then the widget's signals to this
    // object are cut and its list unbound; the widget itself is not deleted here.
    m_host.undoController().forget(this);
    if (m_widget) {
        m_widget->disconnect(this);
        m_widget->setVirtualExplorerEasyListview(nullptr);
    }
}

QWidget *FileAttributesTool::widget() const
{
    return m_widget;
}

TLangText FileAttributesTool::title() const
{
    return S::TabAttributes;
}

void FileAttributesTool::relabel(TLanguage language)
{
    m_widget->setLanguage(language);
    // Both change actions share one caption.
    for (QAction *a : {m_itemChange, m_popupChange})
        a->setText(LangStr(S::ChangeAttributes, language));
    // The item menu entry names this page's kind; the popup carries both mark captions.
    m_itemMarkAll->setText(LangStr(m_useFor == uafFolders ? S::MarkAllFolders : S::MarkAllFiles, language));
    m_popupMarkFiles->setText(LangStr(S::MarkAllFiles, language));
    m_popupMarkFolders->setText(LangStr(S::MarkAllFolders, language));
}

void FileAttributesTool::bind(ExplorerList *list)
{
    m_widget->setVirtualExplorerEasyListview(list);
}

void FileAttributesTool::applySettings(const TSettings &settings)
{
    m_widget->setProtocolFile(settings.protocolFile);
    m_widget->setWorkingDirectory(settings.workingFolder);
    // A format is applied only when the settings hold one; otherwise the widget keeps its current
    // format.
    if (const auto format = settings.DateFormat())
        m_widget->setDateFormat(*format);
    if (const auto format = settings.TimeFormat())
        m_widget->setTimeFormat(*format);
}

void FileAttributesTool::setMessageSink(MessageSink *sink)
{
    m_widget->setMessageSink(sink);
}

QList<QAction *> FileAttributesTool::menuActions(ToolMenu menu) const
{
    // The Items menu gets two actions; any other menu gets the three popup actions.
    if (menu == ToolMenu::Items)
        return {m_itemChange, m_itemMarkAll};
    return {m_popupChange, m_popupMarkFiles, m_popupMarkFolders};
}

bool FileAttributesTool::commandEnabled(const QString &command) const
{
    // The change command is enabled while no run goes on, mark-all always, and any other command
    // never.
    if (command == QLatin1String(AttributesCommand))
        return !m_widget->isBusy();
    return command == QLatin1String(MarkAllCommand);
}

void FileAttributesTool::runCommand(const QString &command, bool fromContextMenu)
{
    if (command == QLatin1String(AttributesCommand))
        change(fromContextMenu);
    else if (command == QLatin1String(MarkAllCommand))
        markAllOfKind(m_useFor == uafFolders);
}

void FileAttributesTool::change(bool fromContextMenu)
{
    if (!m_host.isActive(this))
        return;  // the command belongs to the tab that shows
    m_refreshDeferred = fromContextMenu;  // a context menu must close before the lists re-read
    m_widget->ChangeAttributes();
}

void FileAttributesTool::markAllOfKind(bool folders)
{
    ExplorerList *list = m_widget->VirtualExplorerEasyListview();
    // After marking, focus goes to the pane that shows the list, when the host finds one.
    markAll(list, folders);
    if (PaneList *pane = m_host.paneOf(list))
        pane->FocusList();
}

} // namespace varnelle
