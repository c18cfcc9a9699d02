#pragma once
// TFileAttributes: changes the attributes and the three time stamps of the files or folders of
// the bound list, with per-item increments, and reverts the last change from the undo record.
// The work runs on a worker thread; the control shows progress and an Abort button meanwhile.

#include "core/attributes/AttributeSettings.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace varnelle {

class ExplorerList;
class IncrementGrid;
class MessageSink;
class RadioGroup;
class StampGrid;
class ToolRun;

class TFileAttributes : public QWidget
{
    Q_OBJECT
public:
    explicit TFileAttributes(QWidget *parent = nullptr);
    ~TFileAttributes() override;

    TDateFormat DateFormat() const { return m_dateFormat; }
    void setDateFormat(TDateFormat format);
    TTimeFormat TimeFormat() const;
    void setTimeFormat(TTimeFormat format);
    TUseAttrFor UseAttributesFor() const { return m_useFor; }
    void setUseAttributesFor(TUseAttrFor useFor);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    QString ProtocolFile() const { return m_protocolFile; }
    void setProtocolFile(const QString &name) { m_protocolFile = name; }
    QString WorkingDirectory() const { return m_workingDirectory; }
    /// Adds a trailing "/" when missing.
    void setWorkingDirectory(const QString &folder);
    ExplorerList *VirtualExplorerEasyListview() const { return m_list; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { m_list = list; }
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// Collects the targets, asks, changes them on a worker, fires OnAttributesChanged. Nothing
    /// without a list or while a run goes on. Returns at once.
    void ChangeAttributes();
    /// Reverts the record on a worker, refreshes the list and fires OnUndo.
    void Undo();
    bool isBusy() const;

    /// The settings the controls give now (for the run, and for tests).
    TAttributeSettings settings() const;
    StampGrid *stampGrid() const { return m_stamps; }
    IncrementGrid *incrementGrid() const { return m_increments; }
    /// Which grid shows when the control is narrow: 0 date/time, 1 increments.
    int activePage() const { return m_page; }
    void showPage(int page);

Q_SIGNALS:
    void OnAttributesChanged();
    void OnUndo();
    /// A run or an undo started or ended.
    void busyChanged(bool busy);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLeftPanel();
    void buildGrids();
    void arrangePages();
    void setRunning(bool running);
    /// After a run or an undo: the panel back, then OnAttributesChanged or OnUndo.
    void runEnded();
    void message(const QString &text, int type, TLanguage language) const;
    /// The undo record: the same for a run and its undo.
    QString recordPath() const;

    TDateFormat m_dateFormat = dfDDMMYYYY;
    TUseAttrFor m_useFor = uafFiles;
    TLanguage m_language = lgGerman;
    QString m_protocolFile = QStringLiteral("Protokoll.txt");
    QString m_workingDirectory;
    ExplorerList *m_list = nullptr;
    MessageSink *m_sink = nullptr;
    int m_page = 0;

    RadioGroup *m_change = nullptr;
    QCheckBox *m_recursive = nullptr;
    QGroupBox *m_attrGroup = nullptr;
    QCheckBox *m_readOnly = nullptr, *m_hidden = nullptr, *m_system = nullptr, *m_archive = nullptr;
    QGroupBox *m_stampGroup = nullptr, *m_incGroup = nullptr;
    StampGrid *m_stamps = nullptr;
    IncrementGrid *m_increments = nullptr;
    QToolButton *m_toIncrements = nullptr, *m_toStamps = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_abort = nullptr;
    ToolRun *m_run = nullptr;
    bool m_collecting = false;
    /// What the run at hand came to, for runEnded().
    enum class Ended { Nothing, Recorded, Undone } m_ended = Ended::Nothing;
};

} // namespace varnelle
