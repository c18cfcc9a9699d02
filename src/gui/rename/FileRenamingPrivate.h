#pragma once
// The insides of the rename tool: its pages, the rules between them, the layout and the
// preview and run jobs. Only the FileRenaming*.cpp files include this.

#include "core/rename/FileRenameRun.h"
#include "gui/common/CaptionFontFit.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenaming.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/rename/MP3ArtistSort.h"
#include "gui/rename/MP3BulkTagWriter.h"
#include "gui/common/ToolRun.h"

#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace varnelle {

class CounterExtrasPage;
class CounterPage;
class DateTimePage;
class ExtensionPage;
class ExternalPage;
class FunctionsPage;
class MP3Page;
class TTFPage;
class RadioGroup;
class RenameOptionPage;
class ReplacePage;
class TargetPanel;

/// The plan of a preview or run, or the check that ended it.
using RenamePreviewReport = Expected<RenamePlan, RenameCheck>;

struct TFileRename::Private
{
    TFileRename *q;
    /// The live preview: changes wait a short moment, then the names are computed on a worker; a
    /// change meanwhile stops that computation and starts again with the newest settings.
    ToolRun previewRun;
    QTimer previewDelay;
    bool previewAgain = false;
    /// The rename run or its undo, and the steps between their jobs.
    ToolRun run;
    std::optional<FileRenameRun> fileRun;
    MP3ArtistSort artistSort;
    /// The sort moved the files of a "rename in place" tool: the mode goes back once it ends.
    bool sortSwitchedTarget = false;
    MP3BulkTagWriter tagWriter;

    // published properties
    QStringList additionalFileExt;
    TDateFormat dateFormat = dfDDMMYYYY;
    QStringList dllList;
    QString fileExtFilter = QStringLiteral("*.*");
    QPointer<TFileList> fileList;
    QPointer<TFilenamePreview> preview;
    TMP3TagAdjustments *mp3TagAdjustments = nullptr;
    TLanguage language = lgGerman;
    bool logicalSorting = false;
    QString protocolFile = QStringLiteral("Protokoll.txt");
    QString workingDirectory = QStringLiteral("/tmp/");
    TSetRenameLayers layers{rlGeneral, rlFunctions, rlTTF, rlMP3};
    int startConst = 0;
    ExplorerList *explorer = nullptr;

    MessageSink *sink = nullptr;
    GuiMessageSink ownSink;
    QString currentFile;
    QMetaObject::Connection fileListConnection;

    // names of the last preview or run
    QStringList oldNames;
    QStringList newNames;
    int lastNumberEnding = 0;
    /// The files the last run moved (old → new), for the file list after its undo.
    QList<QPair<QString, QString>> lastMoves;

    int quiet = 0;            ///< > 0: controls are being set up, no preview per change
    bool showSecond = false;  ///< narrow layout: the second page is showing
    bool fitting = false;
    CaptionFontFit fontFit;
    TRenameLayer activeLayer = rlGeneral;
    std::vector<TRenameLayer> tabLayers;  ///< layer of each visible tab, in tab order

    QTabWidget *tabs = nullptr;
    QWidget *generalTab = nullptr;
    RadioGroup *options = nullptr;
    QStackedWidget *firstPages = nullptr;
    QStackedWidget *secondPages = nullptr;
    CounterPage *counter = nullptr;
    CounterExtrasPage *counterExtras = nullptr;
    ReplacePage *replace = nullptr;
    DateTimePage *dateTime = nullptr;
    ExtensionPage *extension = nullptr;
    ExternalPage *external = nullptr;
    FunctionsPage *functions = nullptr;
    MP3Page *mp3 = nullptr;
    TTFPage *ttf = nullptr;
    TargetPanel *target = nullptr;
    /// Every page with settings, in the order their values are stored.
    std::vector<RenameOptionPage *> pages;
    QList<QPushButton *> moreButtons;
    QList<QPushButton *> backButtons;

    explicit Private(TFileRename *owner) : q(owner), ownSink(owner) {}

    MessageSink *currentSink() { return sink ? sink : &ownSink; }
    bool previewDown() const;

    void build();
    QWidget *buildGeneralTab();
    void connectChanges();

    void relabel();
    void relabelTabs();
    void rebuildTabs();

    void optionChanged();
    void counterStatesChanged();
    void layerEntered(TRenameLayer layer);
    void applyLayout();
    void fitFont();
    void previewToggled(bool down);
    void fileListToggled(bool on);
    void recursiveToggled(bool on);
    void settingChanged();

    // the preview and the run (FileRenamingRun.cpp)
    void connectRuns();
    /// Starts the preview (now or after the short delay), or empties it when there is nothing.
    void requestPreview(bool debounce);
    void startPreview();
    /// Drops a pending or running computation; its names are not shown.
    void cancelPreview();
    /// A preview computation is pending or running.
    bool previewBusy() const;
    void previewFinished(const RenamePreviewReport &report);
    /// The selection, the shown folder and the file list, copied for a job.
    RenameSource source(const TRenameSettings &settings) const;
    void startRename(const TRenameSettings &settings);
    void startUndo(const TRenameSettings &settings);
    void setWorking(bool working);
    void runFinished(const RenameRunOutcome &outcome);
    /// After a run or undo: the file list follows `moves`, and the preview is computed again.
    void followFiles(const QList<QPair<QString, QString>> &moves);

    // the MP3 and TTF layers (FileRenamingTags.cpp)
    void buildTagPages();
    void connectTagPages();
    /// Releases the adjustments toggle when the MP3 tab is left.
    void leavingLayer(TRenameLayer next);
    /// The TTF names or the tag of the current file, on those tabs.
    void showCurrentFile();
    void sortFinished(const MP3SortOutcome &outcome);
    void tagsWritten();
    /// A preview, run, tag or sort job is pending or running.
    bool busy() const;
};

} // namespace varnelle
