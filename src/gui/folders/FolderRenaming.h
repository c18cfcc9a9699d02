#pragma once
// TFolderRename: renames folders by one of five rules (replace, insert, cut out, case, shorten),
// the selected folders of a list or a whole tree, with preview, undo record and undo.

#include "core/common/Expected.h"
#include "core/common/LangText.h"
#include "core/folders/FolderGather.h"
#include "core/folders/FolderRenameParams.h"
#include "core/folders/FolderRenameRun.h"
#include "gui/common/LatestRead.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace varnelle {

class ExplorerList;
class MessageSink;
class RadioGroup;
class TFilenamePreview;
class ToolRun;

using FolderPlanResult = Expected<FolderRenamePlan, FolderCheck>;

class TFolderRename : public QWidget
{
    Q_OBJECT
public:
    explicit TFolderRename(QWidget *parent = nullptr);
    ~TFolderRename() override;

    TFilenamePreview *FilenamePreview() const { return FFilenamePreview; }
    void setFilenamePreview(TFilenamePreview *preview) { FFilenamePreview = preview; }
    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);
    QString ProtocolFile() const { return FProtocolFile; }
    void setProtocolFile(const QString &name) { FProtocolFile = name; }
    ExplorerList *VirtualExplorerEasyListview() const { return FList; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { FList = list; }
    QString WorkingDirectory() const { return FWorkingDirectory; }
    /// Appends the trailing "/".
    void setWorkingDirectory(const QString &folder);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    bool PreviewActive() const;
    void setPreviewActive(bool on);
    bool SearchRecursive() const;
    void setSearchRecursive(bool on);

    /// The settings as the controls show them, and setting them all at once.
    FolderRenameParams params() const;
    void setParams(const FolderRenameParams &params);

    /// The run: gathers and computes on a worker, asks, renames on a worker; OnRename follows.
    void RenameFolders();
    /// Reverts the record of the last run on a worker; OnUndo follows.
    void Undo();
    /// Gathers and computes again for the preview when it is on (cleared without a selection).
    void UpdatePreview();
    /// A run or an undo is going.
    bool isBusy() const;
    /// The record: working folder + protocol file name.
    QString recordPath() const;

Q_SIGNALS:
    void OnPreviewClick(bool activated);
    /// A confirmed run ended; undoPossible when the record now holds this run's pairs.
    void OnRename(bool undoPossible);
    void OnUndo();

private:
    void buildPages();
    QWidget *replacePage();
    QWidget *insertPage();
    QWidget *cutOutPage();
    QWidget *casePage();
    QWidget *shortenPage();
    void settingChanged();
    void previewReady(bool ok, const QStringList &oldNames, const QStringList &newNames);
    static FolderPlanResult plan(const FolderSource &source, const FolderRenameParams &params, JobControl &control);
    /// Messages of a run or an undo.
    void showMessage(const QString &text, TMsgDlgType type, TLanguage language) const;
    /// After a run or an undo, no longer busy: its signals, then the preview again.
    void runEnded();

    TFilenamePreview *FFilenamePreview = nullptr;
    TLanguage FLanguage = lgGerman;
    QString FProtocolFile;
    ExplorerList *FList = nullptr;
    QString FWorkingDirectory;
    MessageSink *m_sink = nullptr;
    ToolRun *m_run = nullptr;
    /// What the run at hand came to, for runEnded().
    enum class Ended { Nothing, Renamed, Undone } m_ended = Ended::Nothing;
    bool m_undoPossible = false;
    /// The preview's gathering: a newer request replaces a waiting one and cancels the running.
    LatestRead<FolderPlanResult> m_previewRead;

    RadioGroup *m_options = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_seriesLabel, *m_byLabel, *m_insertLabel, *m_insertPosLabel, *m_cutCountLabel, *m_cutPosLabel,
        *m_shortenLabel;
    QLineEdit *m_series, *m_by, *m_insertText;
    QSpinBox *m_insertPos, *m_cutCount, *m_cutPos, *m_shortenTo;
    RadioGroup *m_insertFrom, *m_cutFrom, *m_case, *m_shortenFrom;
    QCheckBox *m_recursive = nullptr;
    QCheckBox *m_regex = nullptr;
    QToolButton *m_preview = nullptr;
};

} // namespace varnelle
