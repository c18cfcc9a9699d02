#pragma once
// The main window: two explorer panes over a tab area with the tools, the menus and toolbar that
// run the tools' commands, the single Undo entry, and the start-up and shutdown sequences.

#include "core/common/Allgemein.h"
#include "core/common/LangText.h"
#include "core/shell/Settings.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBar;

namespace varnelle {

class MessageSink;
class GuiMessageSink;
class TExplorerPane;
class TFileList;
class TFileRename;
class TFilenamePreview;
class TFormInfo;
class TFormOptionen;
class TFormSprache;
class TVSTComboBoxFilter;

/// Which tool can undo its last operation.
enum TUndoOwner {
    uoNone, uoFileAttributes, uoFolderAttributes, uoFolderRename, uoFileRename, uoRenameSort,
    uoJpegMove, uoFileSort
};

/// Pages of the right explorer pane.
enum TRightPage { rpExplorer = 0, rpPreview = 1, rpMP3Tags = 2, rpViewer = 3, rpFolderStatistic = 4, rpSearch = 5 };

class TFormHaupt : public QMainWindow
{
    Q_OBJECT
public:
    /// Builds the window and runs the start-up sequence (settings, title, tools, explorer roots,
    /// language). The dialogs are created as well; the language dialog is shown by
    /// ShowLanguageDialogAtStart().
    explicit TFormHaupt(QWidget *parent = nullptr);
    ~TFormHaupt() override;

    /// Shows the language dialog modally when the settings ask for it (first start).
    void ShowLanguageDialogAtStart();

    /// Where the tools' and the window's messages and questions go (nullptr: the program's own
    /// dialogs). Not owned.
    void setMessageSink(MessageSink *sink);
    MessageSink *messageSink() const;

    /// Every command of the menus and the toolbar, registered once by name ("Undo", "Options",
    /// "ChangeLanguage", "Uninstall", "Quit", "Rename", "Attributes", "Sort", "MarkAll", "Help",
    /// "Info", "OnePane", "TwoPanes"); nullptr for an unknown name.
    QAction *Action(const QString &name) const;
    QStringList ActionNames() const;

    // ---- shell routines
    void ApplyLanguage();
    /// 0: label the Actions menu and buttons for files, 1: for folders.
    void AdjustActionCaptions(int mode);
    TLanguage CurrentLanguage() const { return FCurrentLanguage; }
    /// Sets the language of the shell and every tool (what the language dialog's OK does).
    void SetCurrentLanguage(TLanguage language);

    /// One pane (false) or two panes (true).
    void SetLayout(bool twoPanes);
    bool TwoPaneLayout() const;
    void ThumbnailAdjustments();
    void DateTimeAdjustments();
    /// Both file lists re-read their folders, both trees their nodes.
    void RefreshExplorer();

    // ---- commands
    void Rename(bool fromContextMenu = false);
    void ChangeAttributes();
    void Sort();
    void MarkAll();
    void MarkAllFiles();
    void MarkAllFolders();
    void Undo();
    void Uninstall();
    void Help();
    /// The New menu: a folder (or a link to the first selected item) in the rename tool's list.
    void NewItem(bool link);

    /// Shows the text of a failure that escaped a command (status line).
    void ShowError(const QString &text);

    // ---- state
    TUndoOwner UndoOwner() const { return FUndoOwner; }
    TExplorerPane *CurrentList() const { return FCurrentList; }
    QString LeftPath() const { return FLeftPath; }
    QString RightPath() const { return FRightPath; }
    QString ProgramFolder() const { return FProgramFolder; }
    TSettings &Settings() { return FSettings; }
    int RightPage() const;
    int LeftPage() const;
    /// Items the program adds to a list's item menu (for tests: the menu as the user would see it).
    void AddItemMenuEntries(QMenu *menu);
    void AddBackgroundMenuEntries(QMenu *menu);
    /// Ends the process after the uninstaller has started (tests replace it).
    std::function<void()> ExitProcess;

    // ---- components (named as in the window's design)
    TExplorerPane *VirtualExplorerEasyListview01 = nullptr;  ///< left pane
    TExplorerPane *VirtualExplorerEasyListview02 = nullptr;  ///< right pane
    TFileRename *FileRename01 = nullptr;
    TFilenamePreview *FilenamePreview01 = nullptr;
    TFileList *FileList01 = nullptr;
    QTabWidget *PageControlHaupt = nullptr;
    QTabWidget *PageControlDateien = nullptr;
    QWidget *TabSheetDateien = nullptr;
    QWidget *TabSheetDateienUmbenennen = nullptr;
    QStackedWidget *NotebookExplorer01 = nullptr;
    QStackedWidget *NotebookExplorer02 = nullptr;
    QFrame *BevelExplorer = nullptr;
    QWidget *NotebookHaupt = nullptr;
    QToolBar *ToolBarHaupt = nullptr;
    QSlider *TrackBarThumbSize = nullptr;
    QCheckBox *CheckBoxThumbSize = nullptr;
    QCheckBox *CheckBoxHideTabs = nullptr;
    QLabel *StatusLine = nullptr;
    QMenu *MenuDatei = nullptr;
    QMenu *MenuAktionen = nullptr;
    QMenu *MenuInfo = nullptr;
    QMenu *MenuNeu = nullptr;
    QTimer *TimerRefresh = nullptr;
    TFormOptionen *FormOptionen = nullptr;
    TFormSprache *FormSprache = nullptr;
    TFormInfo *FormInfo = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildExplorer();
    void BuildTabs();
    void ConnectTools();
    void CreateDialogs();
    QAction *AddAction(const QString &name, const char *icon, std::function<void()> run);

    void ApplyToolSettings();
    void ApplyHiddenItems();
    void SetTitle();

    // binding and explorer events
    void BindTools(TExplorerPane *list);
    void FolderChanged(TExplorerPane *list);
    void SelectionChanged(TExplorerPane *list);
    void TransferMarks();

    // filter boxes
    QList<TVSTComboBoxFilter *> FilterBoxes() const;
    /// Gives both boxes a text; true when one of them had another.
    bool SetFilterBoxText(const QString &text);
    /// Both boxes apply their text to their lists.
    void RefilterBoxes();

    // tabs
    void MainTabChanged();
    void FilesSubTabChanged();
    bool FilesRenameActive() const;
    void SwitchRenameToolModesOff();

    // tool events
    void SetUndoEntry(const TLangText &caption, const TLangText &hint, TUndoOwner owner, bool enabled);
    void UndoDone();
    void RenamePreviewClick();
    void RenameUseFileListClick(bool activated);
    void RenameID3TagsClick(bool activated);
    void RenamePageControlChange(const QString &fileExtFilter);
    void PreviewBackClick();

    // layout
    bool ViewTwoPanesDown() const;
    bool ViewViewerDown() const;
    bool ViewStatisticDown() const;
    bool NoneOfThreeDown() const;
    void SetRightPage(int page);
    void SetLeftPage(int page);
    int PageOfPressedViewButton() const;
    void OnePaneClicked();
    void TwoPanesClicked();
    void AdjustPaneWidths();

    TSettings FSettings;
    TLanguage FCurrentLanguage = lgGerman;
    QString FProgramFolder;
    QString FLeftPath, FRightPath;
    TExplorerPane *FCurrentList = nullptr;
    TUndoOwner FUndoOwner = uoNone;
    QHash<QString, QAction *> FActions;
    QActionGroup *FViewGroup = nullptr;
    std::unique_ptr<GuiMessageSink> FGuiSink;
    MessageSink *FSink = nullptr;
    QHash<int, QWidget *> FRightPages;
    bool FActionsStartState = true;
};

} // namespace varnelle
