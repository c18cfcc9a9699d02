#pragma once
// TFolderSeries: creates a numbered series of folders (Photos01..Photos12) in a destination folder
// or in the folder the list shows. No record, no undo.

#include "core/common/LangText.h"
#include "core/folders/FolderSeriesEngine.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnelle {

class DestinationField;
class ExplorerList;
class MessageSink;
class TCustomUpDownLong;
class ToolRun;

class TFolderSeries : public QWidget
{
    Q_OBJECT
public:
    explicit TFolderSeries(QWidget *parent = nullptr);
    ~TFolderSeries() override;

    TLanguage Language() const { return FLanguage; }
    /// Relabels and writes the default stem of the language again.
    void setLanguage(TLanguage language);
    ExplorerList *VirtualExplorerEasyListview() const { return FList; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { FList = list; }
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// Creates the folders on a worker; OnSeriesCreated follows.
    void CreateSeries();
    bool isBusy() const;
    /// The preview text as shown.
    QString PreviewText() const;
    /// The settings as the controls show them (root: the destination field as it stands).
    FolderSeriesParams params() const;

Q_SIGNALS:
    void OnSeriesCreated(const QString &countText);

private:
    void relabel();
    void updatePreview();
    void startClicked();
    void finished(const FolderSeriesReport &report);

    TLanguage FLanguage = lgGerman;
    ExplorerList *FList = nullptr;
    MessageSink *m_sink = nullptr;
    QLabel *m_nameLabel, *m_suffixLabel, *m_startLabel, *m_endLabel, *m_destinationLabel, *m_preview;
    QLineEdit *m_stem, *m_suffix, *m_start, *m_end;
    TCustomUpDownLong *m_startUpDown, *m_endUpDown;
    QCheckBox *m_zeros;
    QPushButton *m_create;
    DestinationField *m_destination;
    ToolRun *m_run = nullptr;
};

} // namespace varnelle
