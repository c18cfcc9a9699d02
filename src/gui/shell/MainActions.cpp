/*
 * Creates the main window's named actions and then builds the menu bar and toolbar from those
 * names, so each command is one QAction that action(name) returns and both places show. Tools add
 * their own actions through add and addViewButton. addViewButton needs the toolbar and its view
 * separator, which the constructor sets up in buildToolBar. relabel sets the language texts of the
 * fixed menus and buttons; adjustCaptions sets those of the four commands, which switch between
 * file and folder wording.
 */
#include "gui/shell/MainActions.h"

#include "core/shell/fktStringResource.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace varnelle {

namespace S = ShellStrings;

MainActions::MainActions(QMainWindow *window) : QObject(window)
{
    // Undo starts disabled.
    make(QStringLiteral("Undo"), "edit-undo")->setEnabled(false);
    make(QStringLiteral("Options"), "preferences-system");
    make(QStringLiteral("ChangeLanguage"), "preferences-desktop-locale");
    make(QStringLiteral("HiddenTools"), "view-more")->setCheckable(true);
    make(QStringLiteral("Uninstall"), "edit-delete");
    make(QStringLiteral("Quit"), "application-exit");
    make(QStringLiteral("Rename"), "edit-find-replace");
    make(QStringLiteral("Attributes"), "document-properties");
    make(QStringLiteral("Sort"), "view-sort-ascending");
    make(QStringLiteral("MarkAll"), "edit-select-all");
    // The four Actions commands also start disabled.
    for (const QString &n : commandNames())
        action(n)->setEnabled(false);
    make(QStringLiteral("Help"), "help-contents")->setShortcut(QKeySequence(Qt::Key_F1));
    make(QStringLiteral("Info"), "help-about");

    auto *views = m_views = new QActionGroup(this);
    views->setExclusive(true);
    // The first letter picks the icon: 'O' gives OnePane the paged icon, and any other name gets
    // the dual view.
    for (const char *n : {"OnePane", "TwoPanes"}) {
        QAction *a = make(QLatin1String(n), n[0] == 'O' ? "view-paged" : "view-dual");
        a->setCheckable(true);
        views->addAction(a);
    }
    // Two panes is the pressed view at start.
    action(QStringLiteral("TwoPanes"))->setChecked(true);

    buildMenus(window);
    buildToolBar(window);
}

void MainActions::addViewButton(const QString &name, QAction *action)
{
    action->setCheckable(true);
    m_views->addAction(action);
    // insertAction places the button before the separator that follows the views, so tool buttons
    // line up after OnePane and TwoPanes in the order they are added.
    m_toolBar->insertAction(m_afterViews, action);
    add(name, action);
}

QString MainActions::viewButton() const
{
    // Finds the pressed action's name by scanning the whole registry. If nothing is pressed, or
    // the pressed action is not registered, the answer is OnePane.
    const QAction *pressed = m_views->checkedAction();
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it)
        if (pressed && it.value() == pressed)
            return it.key();
    return QStringLiteral("OnePane");
}

QAction *MainActions::make(const QString &name, const char *icon)
{
    auto *a = new QAction(this);
    // Object names are "Action" plus the registry name, e.g. ActionQuit.
    a->setObjectName(QStringLiteral("Action") + name);
    // The theme may carry only the symbolic form of a name.
    QIcon i = QIcon::fromTheme(QLatin1String(icon));
    if (i.isNull())
        i = QIcon::fromTheme(QLatin1String(icon) + QStringLiteral("-symbolic"));
    a->setIcon(i);
    // insert replaces any earlier action registered under the same name; add behaves the same way.
    m_actions.insert(name, a);
    return a;
}

QAction *MainActions::action(const QString &name) const
{
    // value gives a null pointer for an unknown name. It also gives null for an action deleted
    // since, because the entries are QPointers.
    return m_actions.value(name);
}

QStringList MainActions::names() const
{
    QStringList list;
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it)
        if (it.value())
            list << it.key();
    return list;
}

void MainActions::add(const QString &name, QAction *action)
{
    m_actions.insert(name, action);
}

QStringList MainActions::commandNames()
{
    return {QStringLiteral("Rename"), QStringLiteral("Attributes"), QStringLiteral("Sort"), QStringLiteral("MarkAll")};
}

void MainActions::buildMenus(QMainWindow *window)
{
    m_fileMenu = window->menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("MenuDatei"));
    // An empty name stands for a separator.
    for (const char *n : {"Undo", "Options", "ChangeLanguage", "HiddenTools", "", "Uninstall", "", "Quit"}) {
        if (*n)
            m_fileMenu->addAction(action(QLatin1String(n)));
        else
            m_fileMenu->addSeparator();
    }
    m_actionsMenu = window->menuBar()->addMenu(QString());
    m_actionsMenu->setObjectName(QStringLiteral("MenuAktionen"));
    for (const QString &n : commandNames())
        m_actionsMenu->addAction(action(n));
    m_infoMenu = window->menuBar()->addMenu(QString());
    m_infoMenu->setObjectName(QStringLiteral("MenuInfo"));
    m_infoMenu->addAction(action(QStringLiteral("Help")));
    m_infoMenu->addAction(action(QStringLiteral("Info")));
}

void MainActions::buildToolBar(QMainWindow *window)
{
    QToolBar *bar = m_toolBar = window->addToolBar(QStringLiteral("ToolBarHaupt"));
    bar->setObjectName(QStringLiteral("ToolBarHaupt"));
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char *n : {"Undo", "Options", "Quit"})
        bar->addAction(action(QLatin1String(n)));
    bar->addSeparator();

    // The New menu starts empty and is handed out through newMenu.
    m_newMenu = new QMenu(window);
    m_newMenu->setObjectName(QStringLiteral("MenuNeu"));
    auto *newButton = new QToolButton;
    newButton->setObjectName(QStringLiteral("ToolButtonNeu"));
    newButton->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    // InstantPopup opens the menu on a click, since the button has no action of its own.
    newButton->setPopupMode(QToolButton::InstantPopup);
    newButton->setMenu(m_newMenu);
    bar->addWidget(newButton);
    bar->addSeparator();
    bar->addAction(action(QStringLiteral("OnePane")));
    bar->addAction(action(QStringLiteral("TwoPanes")));
    m_afterViews = bar->addSeparator();
    for (const QString &n : commandNames())
        bar->addAction(action(n));
    bar->addSeparator();
    bar->addAction(action(QStringLiteral("Help")));
    bar->addAction(action(QStringLiteral("Info")));
    bar->addSeparator();

    m_thumbSize = new QSlider(Qt::Horizontal);
    m_thumbSize->setObjectName(QStringLiteral("TrackBarThumbSize"));
    // The thumbnail size slider runs from 10 to 75 and starts at the minimum.
    m_thumbSize->setRange(10, 75);
    m_thumbSize->setValue(10);
    m_thumbSize->setFixedWidth(150);
    bar->addWidget(m_thumbSize);
    m_manualThumbSize = new QCheckBox;
    m_manualThumbSize->setObjectName(QStringLiteral("CheckBoxThumbSize"));
    bar->addWidget(m_manualThumbSize);
    bar->addSeparator();
    m_hideTabs = new QCheckBox;
    m_hideTabs->setObjectName(QStringLiteral("CheckBoxHideTabs"));
    bar->addWidget(m_hideTabs);
}

void MainActions::relabel(TLanguage l)
{
    auto T = [l](const TLangText &t) { return LangStr(t, l); };
    auto caption = [this](const char *name, const QString &text) {
        QAction *a = action(QLatin1String(name));
        a->setText(text);
        // Tooltips drop the '&' mnemonic markers, so "&Quit" shows as "Quit".
        a->setToolTip(QString(text).remove(QLatin1Char('&')));
        a->setStatusTip(a->toolTip());
    };
    m_hideTabs->setText(T(S::HideTabsheets));
    m_manualThumbSize->setToolTip(T(S::UseManualThumbSizeHint));
    m_manualThumbSize->setStatusTip(m_manualThumbSize->toolTip());
    m_thumbSize->setToolTip(T(S::AdjustThumbSizeManual));
    m_thumbSize->setStatusTip(m_thumbSize->toolTip());
    m_fileMenu->setTitle(T(S::MenuFile));
    caption("Options", T(S::MenuOptions));
    caption("ChangeLanguage", T(S::MenuChangeLanguage));
    caption("HiddenTools", T(S::OptShowHiddenTools));
    caption("Uninstall", T(S::MenuUninstall));
    caption("Quit", T(S::MenuQuit));
    m_infoMenu->setTitle(T(S::MenuInfo));
    caption("Help", T(S::MenuHelp));
    caption("Info", T(S::MenuInfoDots));
    // The view buttons carry no texts of their own in the table; their hints name the layout.
    caption("OnePane", l == lgGerman ? QStringLiteral("Ein Explorer") : QStringLiteral("One Explorer"));
    caption("TwoPanes", l == lgGerman ? QStringLiteral("Zwei Explorer") : QStringLiteral("Two Explorers"));
}

void MainActions::adjustCaptions(TLanguage l, bool folders)
{
    // Unlike relabel, this uses the command texts unchanged as tool and status tips.
    m_actionsMenu->setTitle(LangStr(S::MenuActions, l));
    auto set = [this, l](const char *name, const TLangText &t) {
        QAction *a = action(QLatin1String(name));
        a->setText(LangStr(t, l));
        a->setToolTip(a->text());
        a->setStatusTip(a->text());
    };
    set("Rename", folders ? S::RenameFolders : S::RenameFiles);
    set("Attributes", S::ChangeAttributes);
    set("Sort", folders ? S::SortFolder : S::SortFiles);
    set("MarkAll", folders ? S::MarkAllFolders : S::MarkAllFiles);
}

} // namespace varnelle
