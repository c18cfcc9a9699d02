#pragma once
// The main window's commands, registered once by name, and the menu bar and toolbar that show
// them. The window connects the commands; the Actions commands go to the active tool.

#include "core/common/LangText.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QActionGroup;
class QCheckBox;
class QMainWindow;
class QMenu;
class QSlider;
class QToolBar;

namespace varnelle {

class MainActions : public QObject
{
    Q_OBJECT
public:
    /// Creates the window's own actions ("Undo", "Options", "ChangeLanguage", "HiddenTools" (a
    /// toggle), "Uninstall", "Quit",
    /// "Rename", "Attributes", "Sort", "MarkAll", "Help", "Info", "OnePane", "TwoPanes"), the menus
    /// and the toolbar of the window.
    explicit MainActions(QMainWindow *window);

    /// nullptr for an unknown name.
    QAction *action(const QString &name) const;
    QStringList names() const;
    /// Registers an action made elsewhere (a tool's) under a name.
    void add(const QString &name, QAction *action);
    /// A tool's view button: checkable, one of the exclusive view buttons, after the built-in two.
    void addViewButton(const QString &name, QAction *action);
    /// The name of the pressed view button.
    QString viewButton() const;

    /// The four commands of the Actions menu and toolbar.
    static QStringList commandNames();
    QMenu *actionsMenu() const { return m_actionsMenu; }
    QMenu *newMenu() const { return m_newMenu; }
    QSlider *thumbSize() const { return m_thumbSize; }
    QCheckBox *manualThumbSize() const { return m_manualThumbSize; }
    QCheckBox *hideTabs() const { return m_hideTabs; }

    void relabel(TLanguage language);
    /// Labels the Actions menu and its commands for files (false) or folders (true).
    void adjustCaptions(TLanguage language, bool folders);

private:
    QAction *make(const QString &name, const char *icon);
    void buildMenus(QMainWindow *window);
    void buildToolBar(QMainWindow *window);

    QHash<QString, QPointer<QAction>> m_actions;
    QActionGroup *m_views = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_afterViews = nullptr;  // the separator after the view buttons
    QMenu *m_fileMenu = nullptr;
    QMenu *m_actionsMenu = nullptr;
    QMenu *m_infoMenu = nullptr;
    QMenu *m_newMenu = nullptr;
    QSlider *m_thumbSize = nullptr;
    QCheckBox *m_manualThumbSize = nullptr;
    QCheckBox *m_hideTabs = nullptr;
};

} // namespace varnelle
