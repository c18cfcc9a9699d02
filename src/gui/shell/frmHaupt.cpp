#include "gui/shell/frmHaupt.h"

#include "core/common/CommandAbort.h"
#include "core/common/MessageSink.h"
#include "core/shell/fktDeInstallation.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/common/itDialogs.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenaming.h"
#include "gui/rename/FileRenamingPreview.h"
#include "gui/shell/Application.h"
#include "gui/shell/frmInfo.h"
#include "gui/shell/frmOptionen.h"
#include "gui/shell/frmSprache.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace varnelle {

namespace S = ShellStrings;

namespace {

bool IsZipName(const QString &name)
{
    return name.toLower().endsWith(QLatin1String(".zip"));
}

// The folder a list shows at start when no start folder is set: the desktop, else home.
QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace

// ------------------------------------------------------------------------------------------------
// Construction and start-up

TFormHaupt::TFormHaupt(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormHaupt"));
    setMinimumSize(800, 565);
    FGuiSink = std::make_unique<GuiMessageSink>(this);
    FSink = FGuiSink.get();
    ExitProcess = [] { std::_Exit(0); };

    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildExplorer();
    BuildTabs();
    ConnectTools();

    TimerRefresh = new QTimer(this);
    TimerRefresh->setSingleShot(true);
    TimerRefresh->setInterval(500);
    connect(TimerRefresh, &QTimer::timeout, this, &TFormHaupt::RefreshExplorer);

    // Start-up sequence.
    FCurrentLanguage = lgGerman;
    FProgramFolder = IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
    setWindowState(windowState() | Qt::WindowMaximized);
    FSettings = TSettings::Read();
    FCurrentLanguage = FSettings.Language();
    SetTitle();
    ApplyToolSettings();
    DateTimeAdjustments();
    ApplyHiddenItems();
    ThumbnailAdjustments();

    auto startFolder = [](const QString &stored) {
        return stored.isEmpty() || !QFileInfo(stored).isDir() ? DesktopFolder() : stored;
    };
    VirtualExplorerEasyListview01->BrowseTo(startFolder(FSettings.leftStartFolder));
    VirtualExplorerEasyListview02->BrowseTo(startFolder(FSettings.rightStartFolder));
    FLeftPath = IncludeTrailingPathDelimiter(VirtualExplorerEasyListview01->CurrentFolder());
    FRightPath = IncludeTrailingPathDelimiter(VirtualExplorerEasyListview02->CurrentFolder());
    BindTools(VirtualExplorerEasyListview01);

    ApplyLanguage();
    SetApplicationErrorHandler([this](const QString &text) { ShowError(text); });

    // Only the Files tab exists so far: its rules hold from the start, or its commands could
    // never be enabled without a tab change.
    MainTabChanged();

    CreateDialogs();
}

TFormHaupt::~TFormHaupt()
{
    SetApplicationErrorHandler({});
    // The tools hold pointers into each other; stop them talking while the children go.
    for (QObject *child : {static_cast<QObject *>(VirtualExplorerEasyListview01),
                           static_cast<QObject *>(VirtualExplorerEasyListview02),
                           static_cast<QObject *>(FilenamePreview01), static_cast<QObject *>(PageControlHaupt),
                           static_cast<QObject *>(PageControlDateien)})
        if (child)
            child->disconnect(this);
    TimerRefresh->stop();
    if (FileRename01) {
        FileRename01->disconnect(this);
        FileRename01->setVirtualExplorerEasyListview(nullptr);
        FileRename01->setFileList(nullptr);
        FileRename01->setFilenamePreview(nullptr);
    }
}

QAction *TFormHaupt::AddAction(const QString &name, const char *icon, std::function<void()> run)
{
    auto *a = new QAction(this);
    a->setObjectName(QStringLiteral("Action") + name);
    if (icon) {
        // The theme may carry only the symbolic form of a name.
        QIcon i = QIcon::fromTheme(QLatin1String(icon));
        if (i.isNull())
            i = QIcon::fromTheme(QLatin1String(icon) + QStringLiteral("-symbolic"));
        a->setIcon(i);
    }
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    FActions.insert(name, a);
    return a;
}

QAction *TFormHaupt::Action(const QString &name) const
{
    return FActions.value(name, nullptr);
}

QStringList TFormHaupt::ActionNames() const
{
    return FActions.keys();
}

void TFormHaupt::BuildActions()
{
    AddAction(QStringLiteral("Undo"), "edit-undo", [this] { Undo(); })->setEnabled(false);
    AddAction(QStringLiteral("Options"), "preferences-system", [this] {
        FormOptionen->setLanguage(FCurrentLanguage);
        FormOptionen->exec();
    });
    AddAction(QStringLiteral("ChangeLanguage"), "preferences-desktop-locale", [this] { FormSprache->exec(); });
    AddAction(QStringLiteral("Uninstall"), "edit-delete", [this] { Uninstall(); });
    AddAction(QStringLiteral("Quit"), "application-exit", [this] { close(); });
    AddAction(QStringLiteral("Rename"), "edit-find-replace", [this] { Rename(false); });
    AddAction(QStringLiteral("Attributes"), "document-properties", [this] { ChangeAttributes(); });
    AddAction(QStringLiteral("Sort"), "view-sort-ascending", [this] { Sort(); });
    AddAction(QStringLiteral("MarkAll"), "edit-select-all", [this] { MarkAll(); });
    for (const char *n : {"Rename", "Attributes", "Sort", "MarkAll"})
        Action(QLatin1String(n))->setEnabled(false);
    AddAction(QStringLiteral("Help"), "help-contents", [this] { Help(); })->setShortcut(QKeySequence(Qt::Key_F1));
    AddAction(QStringLiteral("Info"), "help-about", [this] {
        FormInfo->setLanguage(FCurrentLanguage);
        FormInfo->exec();
    });

    FViewGroup = new QActionGroup(this);
    FViewGroup->setExclusive(true);
    QAction *one = AddAction(QStringLiteral("OnePane"), "view-paged", [this] { OnePaneClicked(); });
    QAction *two = AddAction(QStringLiteral("TwoPanes"), "view-dual", [this] { TwoPanesClicked(); });
    for (QAction *a : {one, two}) {
        a->setCheckable(true);
        FViewGroup->addAction(a);
    }
    two->setChecked(true);

    // Popup menus merged into a list's background menu.
    AddAction(QStringLiteral("PopupRenameFiles"), nullptr, [this] { Rename(true); });
    AddAction(QStringLiteral("PopupMarkAllFiles"), nullptr, [this] { MarkAllFiles(); });
    AddAction(QStringLiteral("PopupRenameFolders"), nullptr, [this] { Rename(true); });
    AddAction(QStringLiteral("PopupMarkAllFolders"), nullptr, [this] { MarkAllFolders(); });
}

void TFormHaupt::BuildMenus()
{
    MenuDatei = menuBar()->addMenu(QString());
    MenuDatei->addAction(Action(QStringLiteral("Undo")));
    MenuDatei->addAction(Action(QStringLiteral("Options")));
    MenuDatei->addAction(Action(QStringLiteral("ChangeLanguage")));
    MenuDatei->addSeparator();
    MenuDatei->addAction(Action(QStringLiteral("Uninstall")));
    MenuDatei->addSeparator();
    MenuDatei->addAction(Action(QStringLiteral("Quit")));

    MenuAktionen = menuBar()->addMenu(QString());
    for (const char *n : {"Rename", "Attributes", "Sort", "MarkAll"})
        MenuAktionen->addAction(Action(QLatin1String(n)));

    MenuInfo = menuBar()->addMenu(QString());
    MenuInfo->addAction(Action(QStringLiteral("Help")));
    MenuInfo->addAction(Action(QStringLiteral("Info")));
}

void TFormHaupt::BuildToolBar()
{
    ToolBarHaupt = addToolBar(QStringLiteral("ToolBarHaupt"));
    ToolBarHaupt->setObjectName(QStringLiteral("ToolBarHaupt"));
    ToolBarHaupt->setMovable(false);
    ToolBarHaupt->setIconSize(QSize(22, 22));
    ToolBarHaupt->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBarHaupt->addAction(Action(QStringLiteral("Undo")));
    ToolBarHaupt->addAction(Action(QStringLiteral("Options")));
    ToolBarHaupt->addAction(Action(QStringLiteral("Quit")));
    ToolBarHaupt->addSeparator();

    // "New": a folder or a link, made in the folder of the list the rename tool works on.
    MenuNeu = new QMenu(this);
    MenuNeu->setObjectName(QStringLiteral("MenuNeu"));
    connect(MenuNeu, &QMenu::aboutToShow, this, [this] {
        MenuNeu->clear();
        const TExplorerPackTexts t = VirtualExplorerEasyListview01->PackTexts();
        auto *pane = dynamic_cast<TExplorerPane *>(FileRename01->VirtualExplorerEasyListview());
        const bool hasFolder = pane && !pane->CurrentFolder().isEmpty();
        QAction *folder = MenuNeu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), t.newPrefix + t.folder, this,
                                             [this] { NewItem(false); });
        QAction *link = MenuNeu->addAction(t.newPrefix + t.shortcut, this, [this] { NewItem(true); });
        folder->setEnabled(hasFolder);
        link->setEnabled(hasFolder && !pane->FirstSelectedPath().isEmpty());
    });
    auto *newButton = new QToolButton;
    newButton->setObjectName(QStringLiteral("ToolButtonNeu"));
    newButton->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    newButton->setPopupMode(QToolButton::InstantPopup);
    newButton->setMenu(MenuNeu);
    ToolBarHaupt->addWidget(newButton);
    ToolBarHaupt->addSeparator();
    ToolBarHaupt->addAction(Action(QStringLiteral("OnePane")));
    ToolBarHaupt->addAction(Action(QStringLiteral("TwoPanes")));
    ToolBarHaupt->addSeparator();
    for (const char *n : {"Rename", "Attributes", "Sort", "MarkAll"})
        ToolBarHaupt->addAction(Action(QLatin1String(n)));
    ToolBarHaupt->addSeparator();
    ToolBarHaupt->addAction(Action(QStringLiteral("Help")));
    ToolBarHaupt->addAction(Action(QStringLiteral("Info")));
    ToolBarHaupt->addSeparator();

    TrackBarThumbSize = new QSlider(Qt::Horizontal);
    TrackBarThumbSize->setObjectName(QStringLiteral("TrackBarThumbSize"));
    TrackBarThumbSize->setRange(10, 75);
    TrackBarThumbSize->setValue(10);
    TrackBarThumbSize->setFixedWidth(150);
    ToolBarHaupt->addWidget(TrackBarThumbSize);
    CheckBoxThumbSize = new QCheckBox;
    CheckBoxThumbSize->setObjectName(QStringLiteral("CheckBoxThumbSize"));
    ToolBarHaupt->addWidget(CheckBoxThumbSize);
    ToolBarHaupt->addSeparator();
    CheckBoxHideTabs = new QCheckBox;
    CheckBoxHideTabs->setObjectName(QStringLiteral("CheckBoxHideTabs"));
    ToolBarHaupt->addWidget(CheckBoxHideTabs);

    connect(TrackBarThumbSize, &QSlider::valueChanged, this, [this] { ThumbnailAdjustments(); });
    connect(CheckBoxThumbSize, &QCheckBox::clicked, this, [this] { ThumbnailAdjustments(); });
    connect(CheckBoxHideTabs, &QCheckBox::toggled, this, [this](bool hide) { PageControlHaupt->setVisible(!hide); });

    StatusLine = new QLabel;
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(StatusLine, 1);
    // The status line follows the hint of whatever the mouse is over.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            StatusLine->clear();
    });
}

void TFormHaupt::BuildExplorer()
{
    auto *central = new QWidget(this);
    auto *cl = new QVBoxLayout(central);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);

    NotebookHaupt = new QWidget(central);
    NotebookHaupt->setObjectName(QStringLiteral("NotebookHaupt"));
    NotebookHaupt->installEventFilter(this);
    auto *hl = new QHBoxLayout(NotebookHaupt);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);

    NotebookExplorer01 = new QStackedWidget(NotebookHaupt);
    NotebookExplorer01->setObjectName(QStringLiteral("NotebookExplorer01"));
    VirtualExplorerEasyListview01 = new TExplorerPane(NotebookExplorer01);
    VirtualExplorerEasyListview01->setObjectName(QStringLiteral("VirtualExplorerEasyListview01"));
    NotebookExplorer01->addWidget(VirtualExplorerEasyListview01);
    FileList01 = new TFileList(NotebookExplorer01);
    FileList01->setObjectName(QStringLiteral("FileList01"));
    NotebookExplorer01->addWidget(FileList01);

    BevelExplorer = new QFrame(NotebookHaupt);
    BevelExplorer->setFrameShape(QFrame::VLine);
    BevelExplorer->setFrameShadow(QFrame::Sunken);
    BevelExplorer->setFixedWidth(2);

    NotebookExplorer02 = new QStackedWidget(NotebookHaupt);
    NotebookExplorer02->setObjectName(QStringLiteral("NotebookExplorer02"));
    VirtualExplorerEasyListview02 = new TExplorerPane(NotebookExplorer02);
    VirtualExplorerEasyListview02->setObjectName(QStringLiteral("VirtualExplorerEasyListview02"));
    NotebookExplorer02->addWidget(VirtualExplorerEasyListview02);
    FilenamePreview01 = new TFilenamePreview(NotebookExplorer02);
    FilenamePreview01->setObjectName(QStringLiteral("FilenamePreview01"));
    NotebookExplorer02->addWidget(FilenamePreview01);
    FRightPages.insert(rpExplorer, VirtualExplorerEasyListview02);
    FRightPages.insert(rpPreview, FilenamePreview01);

    // Equal stretch gives the left pane (width - 2) / 2 in the two-pane layout, and all of it alone.
    for (QStackedWidget *pane : {NotebookExplorer01, NotebookExplorer02})
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hl->addWidget(NotebookExplorer01, 1);
    hl->addWidget(BevelExplorer);
    hl->addWidget(NotebookExplorer02, 1);
    cl->addWidget(NotebookHaupt, 1);

    auto *bevel = new QFrame(central);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    cl->addWidget(bevel);

    PageControlHaupt = new QTabWidget(central);
    PageControlHaupt->setObjectName(QStringLiteral("PageControlHaupt"));
    cl->addWidget(PageControlHaupt);
    setCentralWidget(central);

    for (TExplorerPane *pane : {VirtualExplorerEasyListview01, VirtualExplorerEasyListview02}) {
        connect(pane, &TExplorerPane::Activated, this, [this, pane] { BindTools(pane); });
        connect(pane, &TExplorerPane::FolderChanged, this, [this, pane] { FolderChanged(pane); });
        connect(pane, &TExplorerPane::SelectionChanged, this, [this, pane] { SelectionChanged(pane); });
        pane->setContextMenuHook([this](QMenu *menu, bool onItems) {
            if (onItems)
                AddItemMenuEntries(menu);
            else
                AddBackgroundMenuEntries(menu);
        });
    }
}

void TFormHaupt::BuildTabs()
{
    TabSheetDateien = new QWidget;
    TabSheetDateien->setObjectName(QStringLiteral("TabSheetDateien"));
    auto *fl = new QVBoxLayout(TabSheetDateien);
    fl->setContentsMargins(0, 0, 0, 0);
    PageControlDateien = new QTabWidget(TabSheetDateien);
    PageControlDateien->setObjectName(QStringLiteral("PageControlDateien"));
    fl->addWidget(PageControlDateien);

    TabSheetDateienUmbenennen = new QWidget;
    auto *rl = new QVBoxLayout(TabSheetDateienUmbenennen);
    rl->setContentsMargins(0, 0, 0, 0);
    FileRename01 = new TFileRename(TabSheetDateienUmbenennen);
    FileRename01->setObjectName(QStringLiteral("FileRename01"));
    rl->addWidget(FileRename01);
    PageControlDateien->addTab(TabSheetDateienUmbenennen, QString());
    PageControlHaupt->addTab(TabSheetDateien, QString());

    // The tab area keeps its design height unless a tool needs more room.
    const int tabBars = PageControlHaupt->tabBar()->sizeHint().height() + PageControlDateien->tabBar()->sizeHint().height();
    PageControlHaupt->setFixedHeight(std::max(233, FileRename01->minimumSizeHint().height() + tabBars + 8));

    connect(PageControlHaupt, &QTabWidget::currentChanged, this, [this] { MainTabChanged(); });
    connect(PageControlDateien, &QTabWidget::currentChanged, this, [this] { FilesSubTabChanged(); });
}

void TFormHaupt::ConnectTools()
{
    FileRename01->setRenameLayers({rlGeneral, rlFunctions});
    FileRename01->setFileList(FileList01);
    FileRename01->setFilenamePreview(FilenamePreview01);
    FileRename01->setMessageSink(FSink);
    FileList01->setVirtualExplorerEasyListview(VirtualExplorerEasyListview02);
    FileList01->setMessageSink(FSink);

    connect(FileRename01, &TFileRename::OnRename, this, [this](bool undoPossible) {
        SetUndoEntry(S::UndoRename, S::UndoRenameHint, uoFileRename, undoPossible);
    });
    connect(FileRename01, &TFileRename::OnSort, this, [this](bool undoPossible) {
        SetUndoEntry(S::UndoSort, S::UndoSortHint, uoRenameSort, undoPossible);
    });
    connect(FileRename01, &TFileRename::OnUndo, this, &TFormHaupt::UndoDone);
    connect(FileRename01, &TFileRename::OnPreviewClick, this, [this] { RenamePreviewClick(); });
    connect(FileRename01, &TFileRename::OnUseFileListClick, this, &TFormHaupt::RenameUseFileListClick);
    connect(FileRename01, &TFileRename::OnID3TagsClick, this, &TFormHaupt::RenameID3TagsClick);
    connect(FileRename01, &TFileRename::OnPageControlChange, this, &TFormHaupt::RenamePageControlChange);
    connect(FilenamePreview01, &TFilenamePreview::OnBackBtnClick, this, &TFormHaupt::PreviewBackClick);
}

void TFormHaupt::CreateDialogs()
{
    FormInfo = new TFormInfo(this);
    FormOptionen = new TFormOptionen(&FSettings, FProgramFolder, this);
    FormOptionen->OnApply = [this] {
        ApplyToolSettings();
        DateTimeAdjustments();
        ApplyHiddenItems();
        ThumbnailAdjustments();
    };
    FormOptionen->OnDllListChanged = [this](const QStringList &list) { FileRename01->setDllList(list); };
    // The stored library list is there from the start, not only after the next edit of it.
    FileRename01->setDllList(FormOptionen->LinkedDlls());
    FormSprache = new TFormSprache(&FSettings, this);
    FormSprache->OnApplyLanguage = [this](TLanguage language) { SetCurrentLanguage(language); };
}

void TFormHaupt::ShowLanguageDialogAtStart()
{
    if (FSettings.askLanguage)
        FormSprache->exec();
}

void TFormHaupt::setMessageSink(MessageSink *sink)
{
    FSink = sink ? sink : FGuiSink.get();
    FileRename01->setMessageSink(FSink);
    FileList01->setMessageSink(FSink);
}

MessageSink *TFormHaupt::messageSink() const
{
    return FSink;
}

void TFormHaupt::SetTitle()
{
    setWindowTitle(QStringLiteral("Varnelle V2.06") + LangStr(S::ReleasePrefix, FCurrentLanguage) +
                   QStringLiteral("21.03.2008)"));
}

// ------------------------------------------------------------------------------------------------
// Settings pushed into the tools and views

void TFormHaupt::ApplyToolSettings()
{
    FileRename01->setProtocolFile(FSettings.protocolFile);
    FileRename01->setStartConst(FSettings.startValue);
    FileRename01->setWorkingDirectory(FSettings.workingFolder);
}

void TFormHaupt::DateTimeAdjustments()
{
    if (const auto format = FSettings.DateFormat())
        FileRename01->setDateFormat(*format);
}

void TFormHaupt::ApplyHiddenItems()
{
    ExplorerFilter tree;
    tree.folders = true;
    tree.nonFolders = false;
    tree.hidden = FSettings.showHidden;
    ExplorerFilter list;
    list.folders = true;
    list.nonFolders = true;
    list.hidden = FSettings.showHidden;
    for (TExplorerPane *pane : {VirtualExplorerEasyListview01, VirtualExplorerEasyListview02}) {
        pane->setTreeFilter(tree);
        if (pane->Filter().folders != list.folders || pane->Filter().nonFolders != list.nonFolders ||
            pane->Filter().hidden != list.hidden)
            pane->SetFilter(list);
    }
}

void TFormHaupt::ThumbnailAdjustments()
{
    TThumbnailOptions o;
    o.storageType = FSettings.CacheStorageType().value_or(0);
    if (CheckBoxThumbSize->isChecked())
        o.cellSize = QSize(TrackBarThumbSize->value() * 10, TrackBarThumbSize->value() * 10);
    else
        o.cellSize = QSize(FSettings.thumbWidth * 10, FSettings.thumbHeight * 10);
    o.useCache = FSettings.saveThumbnails;
    o.hideCaptions = FSettings.hideCaptions;
    o.loadAllAtOnce = FSettings.loadAllThumbsAtOnce;
    o.compressed = FSettings.storageCompressed;
    o.repositoryFolder = FProgramFolder;
    o.useExifThumbnail = FSettings.useExifThumbnail;
    VirtualExplorerEasyListview01->setThumbnailOptions(o);
    VirtualExplorerEasyListview02->setThumbnailOptions(o);
}

void TFormHaupt::RefreshExplorer()
{
    TimerRefresh->stop();
    for (TExplorerPane *pane : {VirtualExplorerEasyListview01, VirtualExplorerEasyListview02}) {
        pane->Refresh();
        pane->RefreshTree();
    }
}

// ------------------------------------------------------------------------------------------------
// Languages

void TFormHaupt::SetCurrentLanguage(TLanguage language)
{
    FCurrentLanguage = language;
    ApplyLanguage();
}

void TFormHaupt::ApplyLanguage()
{
    const TLanguage l = FCurrentLanguage;
    auto T = [l](const TLangText &t) { return LangStr(t, l); };

    FileList01->setLanguage(l);
    FileRename01->setLanguage(l);
    FilenamePreview01->setLanguage(l);

    TExplorerPackTexts pack;
    pack.newFolder = T(S::NewFolderName);
    pack.paste = T(S::Paste);
    pack.pasteShortcut = T(S::PasteShortcut);
    pack.properties = T(S::Properties);
    pack.newPrefix = T(S::NewMenuPrefix);
    pack.folder = T(S::NewMenuFolder);
    pack.shortcut = T(S::NewMenuShortcut);
    for (TExplorerPane *pane : {VirtualExplorerEasyListview01, VirtualExplorerEasyListview02}) {
        pane->setLanguage(l);
        pane->setPackTexts(pack);
    }

    auto caption = [this](const char *name, const QString &text, const QString &hint) {
        QAction *a = Action(QLatin1String(name));
        a->setText(text);
        a->setToolTip(hint.isEmpty() ? QString(text).remove('&') : hint);
        a->setStatusTip(a->toolTip());
    };
    CheckBoxHideTabs->setText(T(S::HideTabsheets));
    CheckBoxThumbSize->setToolTip(T(S::UseManualThumbSizeHint));
    CheckBoxThumbSize->setStatusTip(CheckBoxThumbSize->toolTip());
    TrackBarThumbSize->setToolTip(T(S::AdjustThumbSizeManual));
    TrackBarThumbSize->setStatusTip(TrackBarThumbSize->toolTip());
    MenuDatei->setTitle(T(S::MenuFile));
    caption("Undo", T(S::MenuUndo), T(S::MenuUndo));
    caption("Options", T(S::MenuOptions), {});
    caption("ChangeLanguage", T(S::MenuChangeLanguage), {});
    caption("Uninstall", T(S::MenuUninstall), {});
    caption("Quit", T(S::MenuQuit), {});
    caption("PopupRenameFiles", T(S::RenameFiles), {});
    caption("PopupMarkAllFiles", T(S::MarkAllFiles), {});
    caption("PopupRenameFolders", T(S::RenameFolders), {});
    caption("PopupMarkAllFolders", T(S::MarkAllFolders), {});
    MenuInfo->setTitle(T(S::MenuInfo));
    caption("Help", T(S::MenuHelp), {});
    caption("Info", T(S::MenuInfoDots), {});
    // The view buttons carry no texts of their own in the table; their hints name the layout.
    caption("OnePane", l == lgGerman ? QStringLiteral("Ein Explorer") : QStringLiteral("One Explorer"), {});
    caption("TwoPanes", l == lgGerman ? QStringLiteral("Zwei Explorer") : QStringLiteral("Two Explorers"), {});

    PageControlHaupt->setTabText(PageControlHaupt->indexOf(TabSheetDateien), T(S::TabFiles));
    PageControlDateien->setTabText(PageControlDateien->indexOf(TabSheetDateienUmbenennen), T(S::TabRename));

    if (FormInfo)
        FormInfo->setLanguage(l);
    if (FormOptionen)
        FormOptionen->setLanguage(l);

    AdjustActionCaptions(0);
}

void TFormHaupt::AdjustActionCaptions(int mode)
{
    const TLanguage l = FCurrentLanguage;
    const bool folders = mode == 1;
    MenuAktionen->setTitle(LangStr(S::MenuActions, l));
    auto set = [this, l](const char *name, const TLangText &t) {
        QAction *a = Action(QLatin1String(name));
        a->setText(LangStr(t, l));
        a->setToolTip(a->text());
        a->setStatusTip(a->text());
    };
    set("Rename", folders ? S::RenameFolders : S::RenameFiles);
    set("Attributes", S::ChangeAttributes);
    set("Sort", folders ? S::SortFolder : S::SortFiles);
    set("MarkAll", folders ? S::MarkAllFolders : S::MarkAllFiles);
}

// ------------------------------------------------------------------------------------------------
// Layout

bool TFormHaupt::ViewTwoPanesDown() const
{
    return Action(QStringLiteral("TwoPanes"))->isChecked();
}

// The viewer and the folder statistic come with their tools; until then their buttons are never down.
bool TFormHaupt::ViewViewerDown() const
{
    return false;
}

bool TFormHaupt::ViewStatisticDown() const
{
    return false;
}

bool TFormHaupt::NoneOfThreeDown() const
{
    return !ViewTwoPanesDown() && !ViewViewerDown() && !ViewStatisticDown();
}

int TFormHaupt::PageOfPressedViewButton() const
{
    if (ViewViewerDown())
        return rpViewer;
    if (ViewStatisticDown())
        return rpFolderStatistic;
    return rpExplorer;
}

void TFormHaupt::SetRightPage(int page)
{
    if (QWidget *w = FRightPages.value(page, nullptr))
        NotebookExplorer02->setCurrentWidget(w);
}

int TFormHaupt::RightPage() const
{
    return FRightPages.key(NotebookExplorer02->currentWidget(), rpExplorer);
}

void TFormHaupt::SetLeftPage(int page)
{
    NotebookExplorer01->setCurrentIndex(page);
}

int TFormHaupt::LeftPage() const
{
    return NotebookExplorer01->currentIndex();
}

bool TFormHaupt::TwoPaneLayout() const
{
    return NotebookExplorer02->isVisibleTo(this);
}

void TFormHaupt::SetLayout(bool twoPanes)
{
    BevelExplorer->setVisible(twoPanes);
    NotebookExplorer02->setVisible(twoPanes);
    AdjustPaneWidths();
}

void TFormHaupt::AdjustPaneWidths()
{
    const bool two = NotebookExplorer02->isVisibleTo(this);
    const int width = two ? std::max(0, (NotebookHaupt->width() - 2) / 2) : NotebookHaupt->width();
    const int tree = std::min(255, int(width * 0.4));
    VirtualExplorerEasyListview01->setTreePanelWidth(tree);
    if (two)
        VirtualExplorerEasyListview02->setTreePanelWidth(tree);
}

bool TFormHaupt::eventFilter(QObject *watched, QEvent *event)
{
    // The explorer area, not the window, knows its final width after the layout has run.
    if (watched == NotebookHaupt && event->type() == QEvent::Resize)
        AdjustPaneWidths();
    return QMainWindow::eventFilter(watched, event);
}

void TFormHaupt::OnePaneClicked()
{
    const bool renameShowsSomething = FileRename01->ID3TagsActive() || FileRename01->UseFileList() ||
                                      FileRename01->PreviewActive();
    if (!renameShowsSomething)
        SetLayout(false);
}

void TFormHaupt::TwoPanesClicked()
{
    SetLayout(true);
    if (!(FileRename01->ID3TagsActive() || FileRename01->PreviewActive()))
        SetRightPage(rpExplorer);
}

// ------------------------------------------------------------------------------------------------
// Binding and explorer events

void TFormHaupt::BindTools(TExplorerPane *list)
{
    FCurrentList = list;
    FileRename01->setVirtualExplorerEasyListview(list);
}

void TFormHaupt::FolderChanged(TExplorerPane *list)
{
    const QString folder = IncludeTrailingPathDelimiter(list->CurrentFolder());
    if (list == VirtualExplorerEasyListview01)
        FLeftPath = folder;
    else
        FRightPath = folder;
    if (FilesRenameActive())
        FileRename01->SetCurrentFile(list->FirstSelectedPath());
    BindTools(list);
    if (FilesRenameActive() && FileRename01->PreviewActive() && !FileRename01->SearchRecursive())
        FileRename01->UpdatePreview();
}

void TFormHaupt::SelectionChanged(TExplorerPane *list)
{
    const QString path = list->FirstSelectedPath();
    if (FilesRenameActive()) {
        if (FileRename01->SearchRecursive() || !FileRename01->PreviewActive())
            FileRename01->SetCurrentFile(path);
        else
            FileRename01->UpdatePreview();
    }
}

void TFormHaupt::TransferMarks()
{
    TExplorerPane *left = VirtualExplorerEasyListview01;
    TExplorerPane *right = VirtualExplorerEasyListview02;
    if (FileRename01->VirtualExplorerEasyListview() != right)
        return;
    left->BrowseTo(right->CurrentFolder());
    QStringList paths;
    for (const ExplorerItem &item : right->SelectedItems())
        if (!item.folder || IsZipName(item.name))
            paths << item.path;
    left->ClearSelection();
    for (const QString &p : paths)
        left->SetSelected(p, true);
    left->FocusList();
}

// ------------------------------------------------------------------------------------------------
// Explorer filter boxes

QList<TVSTComboBoxFilter *> TFormHaupt::FilterBoxes() const
{
    QList<TVSTComboBoxFilter *> boxes;
    for (TExplorerPane *pane : {VirtualExplorerEasyListview01, VirtualExplorerEasyListview02})
        if (TVSTComboBoxFilter *box = pane->FilterBox())
            boxes << box;
    return boxes;
}

bool TFormHaupt::SetFilterBoxText(const QString &text)
{
    bool changed = false;
    for (TVSTComboBoxFilter *box : FilterBoxes()) {
        if (box->currentText() == text)
            continue;
        changed = true;
        int index = box->findText(text, Qt::MatchFixedString);
        if (index < 0) {
            box->setEditText(text);
            box->CommitText();
            index = box->findText(text, Qt::MatchFixedString);
        }
        box->setCurrentIndex(index);
    }
    return changed;
}

void TFormHaupt::RefilterBoxes()
{
    for (TVSTComboBoxFilter *box : FilterBoxes())
        box->SelectItem(box->currentIndex());
}

// ------------------------------------------------------------------------------------------------
// Tabs

bool TFormHaupt::FilesRenameActive() const
{
    return PageControlHaupt->currentWidget() == TabSheetDateien &&
           PageControlDateien->currentWidget() == TabSheetDateienUmbenennen;
}

void TFormHaupt::SwitchRenameToolModesOff()
{
    if (FileRename01->ID3TagsActive())
        FileRename01->setID3TagsActive(false);
    if (FileRename01->PreviewActive())
        FileRename01->setPreviewActive(false);
    if (FileRename01->UseFileList())
        FileRename01->setUseFileList(false);
}

void TFormHaupt::MainTabChanged()
{
    QWidget *tab = PageControlHaupt->currentWidget();
    const bool files = tab == TabSheetDateien;
    if (files) {
        AdjustActionCaptions(0);
        MenuAktionen->menuAction()->setVisible(true);
        Action(QStringLiteral("MarkAll"))->setEnabled(true);
        FilesSubTabChanged();
    } else {
        MenuAktionen->menuAction()->setVisible(false);
        for (const char *n : {"Rename", "Attributes", "Sort", "MarkAll"})
            Action(QLatin1String(n))->setEnabled(false);
        bool refilter = false;
        for (TVSTComboBoxFilter *box : FilterBoxes())
            refilter = refilter || !box->isEnabled();
        if (refilter) {
            SetFilterBoxText(QStringLiteral("*.*"));
            for (TVSTComboBoxFilter *box : FilterBoxes())
                box->setEnabled(true);
            RefilterBoxes();
        }
        SwitchRenameToolModesOff();
    }
    // Any tab but "Folders" lists folders and files.
    ApplyHiddenItems();
    if (NoneOfThreeDown())
        SetLayout(false);
    if (RightPage() == rpSearch)
        SetRightPage(PageOfPressedViewButton());
}

void TFormHaupt::FilesSubTabChanged()
{
    if (PageControlHaupt->currentWidget() != TabSheetDateien)
        return;
    const bool rename = PageControlDateien->currentWidget() == TabSheetDateienUmbenennen;
    Action(QStringLiteral("Rename"))->setEnabled(rename);
    Action(QStringLiteral("Attributes"))->setEnabled(false);
    Action(QStringLiteral("Sort"))->setEnabled(rename && FileRename01->ActiveLayer() == rlMP3);
    if (!rename)
        SwitchRenameToolModesOff();
}

// ------------------------------------------------------------------------------------------------
// Tool events

void TFormHaupt::SetUndoEntry(const TLangText &caption, const TLangText &hint, TUndoOwner owner, bool enabled)
{
    QAction *undo = Action(QStringLiteral("Undo"));
    undo->setText(LangStr(caption, FCurrentLanguage));
    undo->setToolTip(LangStr(hint, FCurrentLanguage));
    undo->setStatusTip(undo->toolTip());
    FUndoOwner = owner;
    undo->setEnabled(enabled);
}

void TFormHaupt::UndoDone()
{
    FUndoOwner = uoNone;
    Action(QStringLiteral("Undo"))->setEnabled(false);
}

void TFormHaupt::RenamePreviewClick()
{
    if (!FileRename01->PreviewActive()) {
        if (NoneOfThreeDown() && !FileRename01->UseFileList())
            SetLayout(false);
        if (ViewTwoPanesDown() || FileRename01->UseFileList())
            SetRightPage(rpExplorer);
        else if (ViewViewerDown())
            SetRightPage(rpViewer);
        else if (ViewStatisticDown())
            SetRightPage(rpFolderStatistic);
        return;
    }
    if (LeftPage() != 1) {
        TransferMarks();
        FileRename01->setVirtualExplorerEasyListview(VirtualExplorerEasyListview01);
    }
    if (NoneOfThreeDown())
        SetLayout(true);
    SetRightPage(rpPreview);
    BindTools(VirtualExplorerEasyListview01);
    FileRename01->UpdatePreview();
}

void TFormHaupt::RenameUseFileListClick(bool activated)
{
    if (activated) {
        if (!ViewTwoPanesDown() && !ViewViewerDown())
            SetLayout(true);
        SetLeftPage(1);
        if (!FileRename01->PreviewActive())
            SetRightPage(rpExplorer);
    } else {
        if (!ViewTwoPanesDown() && !ViewViewerDown() && !FileRename01->PreviewActive())
            SetLayout(false);
        SetLeftPage(0);
    }
}

void TFormHaupt::RenameID3TagsClick(bool activated)
{
    if (activated) {
        if (FileRename01->PreviewActive())
            FileRename01->setPreviewActive(false);
        if (NoneOfThreeDown())
            SetLayout(true);
        SetRightPage(rpMP3Tags);
    } else {
        if (NoneOfThreeDown())
            SetLayout(false);
        SetRightPage(PageOfPressedViewButton());
    }
}

void TFormHaupt::RenamePageControlChange(const QString &fileExtFilter)
{
    const TRenameLayer layer = FileRename01->ActiveLayer();
    for (TVSTComboBoxFilter *box : FilterBoxes())
        box->setEnabled(layer == rlGeneral || layer == rlFunctions);
    if (SetFilterBoxText(fileExtFilter))
        RefilterBoxes();
    if (FilesRenameActive())
        Action(QStringLiteral("Sort"))->setEnabled(layer == rlMP3);
}

void TFormHaupt::PreviewBackClick()
{
    if (PageControlHaupt->currentWidget() == TabSheetDateien && FileRename01->PreviewActive())
        FileRename01->setPreviewActive(false);
}

// ------------------------------------------------------------------------------------------------
// Commands

void TFormHaupt::Rename(bool fromContextMenu)
{
    if (!FilesRenameActive())
        return;
    try {
        FileRename01->RenameFiles();
    } catch (const CommandAbort &) {
    }
    if (fromContextMenu)
        TimerRefresh->start();  // let the context menu close before the lists re-read
    else
        RefreshExplorer();
}

void TFormHaupt::ChangeAttributes()
{
    // The attribute tools come with their tabs.
}

void TFormHaupt::Sort()
{
    // The sorting tool and the MP3 layer come with their tabs.
}

void TFormHaupt::MarkAll()
{
    if (PageControlHaupt->currentWidget() == TabSheetDateien)
        MarkAllFiles();
}

void TFormHaupt::MarkAllFiles()
{
    ExplorerList *list = FileRename01->VirtualExplorerEasyListview();
    if (!list)
        return;
    list->BeginUpdate();
    for (const ExplorerItem &item : list->Items())
        list->SetSelected(item.path, !item.folder || IsZipName(item.name));
    list->EndUpdate();
    if (auto *pane = dynamic_cast<TExplorerPane *>(list))
        pane->FocusList();
}

void TFormHaupt::MarkAllFolders()
{
    ExplorerList *list = FileRename01->VirtualExplorerEasyListview();
    if (!list)
        return;
    list->BeginUpdate();
    for (const ExplorerItem &item : list->Items())
        list->SetSelected(item.path, item.folder && !IsZipName(item.name));
    list->EndUpdate();
    if (auto *pane = dynamic_cast<TExplorerPane *>(list))
        pane->FocusList();
}

void TFormHaupt::Undo()
{
    switch (FUndoOwner) {
    case uoFileRename:
    case uoRenameSort:
        try {
            FileRename01->Undo();
        } catch (const CommandAbort &) {
        }
        break;
    default:
        break;
    }
    RefreshExplorer();
}

void TFormHaupt::Uninstall()
{
    if (FSink->LangMessageDlg(LangStr(S::UninstallQuestion, FCurrentLanguage), mtConfirmation, mbYes | mbNo,
                              FCurrentLanguage) != mrYes)
        return;
    TSettings::DeleteKey();
    const UninstallResult r = RunUninstaller(QCoreApplication::applicationFilePath(), QDir::tempPath(), ::getpid());
    if (!r.ok)
        throw std::runtime_error(r.error.toStdString());
    ExitProcess();
}

void TFormHaupt::Help()
{
    QString file;
    if (FCurrentLanguage == lgGerman)
        file = QStringLiteral("Varnelle_Hilfe.chm");
    else if (FCurrentLanguage == lgEnglish)
        file = QStringLiteral("Varnelle_Help.chm");
    else
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(FProgramFolder + file));
}

void TFormHaupt::ShowError(const QString &text)
{
    StatusLine->setText(text);
}

void TFormHaupt::NewItem(bool link)
{
    auto *pane = dynamic_cast<TExplorerPane *>(FileRename01->VirtualExplorerEasyListview());
    if (!pane || pane->CurrentFolder().isEmpty())
        return;
    QString error;
    const QString folder = IncludeTrailingPathDelimiter(pane->CurrentFolder());
    const QString path = link ? ExplorerFileOps::CreateLink(folder, pane->FirstSelectedPath(), &error)
                              : ExplorerFileOps::CreateFolder(folder, pane->PackTexts().newFolder, &error);
    if (path.isEmpty()) {
        ShowError(error);
        return;
    }
    pane->Refresh();
    pane->RefreshTree();
    pane->ClearSelection();
    pane->SetSelected(path, true);
}

// ------------------------------------------------------------------------------------------------
// Context menus

void TFormHaupt::AddItemMenuEntries(QMenu *menu)
{
    if (PageControlHaupt->currentWidget() != TabSheetDateien)
        return;
    const TLanguage l = FCurrentLanguage;
    menu->addSeparator();
    if (PageControlDateien->currentWidget() == TabSheetDateienUmbenennen) {
        QAction *rename = menu->addAction(LangStr(S::RenameFiles, l));
        rename->setObjectName(QStringLiteral("ItemMenuRenameFiles"));
        connect(rename, &QAction::triggered, this, [this] { Rename(true); });
    }
    QAction *mark = menu->addAction(LangStr(S::MarkAllFiles, l));
    mark->setObjectName(QStringLiteral("ItemMenuMarkAllFiles"));
    connect(mark, &QAction::triggered, this, [this] { MarkAllFiles(); });
}

void TFormHaupt::AddBackgroundMenuEntries(QMenu *menu)
{
    if (!FilesRenameActive())
        return;
    menu->addSeparator();
    menu->addAction(Action(QStringLiteral("PopupRenameFiles")));
    menu->addAction(Action(QStringLiteral("PopupMarkAllFiles")));
}

// ------------------------------------------------------------------------------------------------
// Shutdown

void TFormHaupt::closeEvent(QCloseEvent *event)
{
    if (FSink->LangMessageDlg(LangStr(S::QuitQuestion, FCurrentLanguage), mtConfirmation, mbYes | mbNo,
                              FCurrentLanguage) != mrYes) {
        event->ignore();
        return;
    }
    TSettings::WritePanelWidths(VirtualExplorerEasyListview01->TreePanelWidth(),
                                VirtualExplorerEasyListview02->TreePanelWidth());
    VirtualExplorerEasyListview01->setWatching(false);
    event->accept();
}

} // namespace varnelle
