#pragma once
// TFileSorting: the sorting tab. Its controls give the settings of a run; the files come from the
// selection of the bound list, or from a search of the folder it shows. The work runs as jobs.

#include "core/common/Expected.h"
#include "core/common/LangText.h"
#include "core/sort/SortPlan.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace varnelle {

class ExplorerList;
class MessageSink;
class RadioGroup;
class ToolRun;
class TBalloonHint;
class TUpDownLong;

class TFileSorting : public QWidget
{
    Q_OBJECT
public:
    explicit TFileSorting(QWidget *parent = nullptr);
    ~TFileSorting() override;

    TDateFormat DateFormat() const { return m_dateFormat; }
    void setDateFormat(TDateFormat format) { m_dateFormat = format; }
    QString FileExtFilter() const { return m_fileExtFilter; }
    void setFileExtFilter(const QString &filter) { m_fileExtFilter = filter; }
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    QString ProtocolFile() const { return m_protocolFile; }
    void setProtocolFile(const QString &name) { m_protocolFile = name; }
    QString WorkingDirectory() const { return m_workingDirectory; }
    void setWorkingDirectory(const QString &folder);
    ExplorerList *VirtualExplorerEasyListview() const { return m_list; }
    void setVirtualExplorerEasyListview(ExplorerList *list) { m_list = list; }
    /// The filter box whose text gives the masks of a recursive collection.
    void setVSTComboBoxFilter(QComboBox *box);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// Collects, plans, asks and runs (returns at once; OnSort follows a confirmed run).
    void Sort();
    /// Moves the files of the last move run back (returns at once; OnUndo follows).
    void Undo();
    bool Busy() const;
    /// The settings the controls give, without the root; the check of a size field that holds
    /// no number.
    Expected<TSortParams, SortCheck> Params() const;
    /// The destination field's click: the folder chooser.
    void ChooseDestination();

Q_SIGNALS:
    void OnSort(bool undoPossible);
    void OnUndo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeft();
    QWidget *buildInitialPage();
    QWidget *buildSeriesPage();
    QWidget *buildSizePage();
    void buildRight();
    void showBalloons();
    /// Messages of a run, in the language it started with.
    void message(const QString &text, int type, TLanguage language) const;

    TLanguage m_language = lgGerman;
    TDateFormat m_dateFormat = dfDDMMYYYY;
    QString m_fileExtFilter = QStringLiteral("*.*");
    QString m_protocolFile = QStringLiteral("Protokoll.txt");
    QString m_workingDirectory;
    ExplorerList *m_list = nullptr;
    QPointer<QComboBox> m_filterBox;
    MessageSink *m_sink = nullptr;
    ToolRun *m_run;
    TBalloonHint *m_destinationBalloon = nullptr;  // owned
    TBalloonHint *m_criterionBalloon = nullptr;    // owned

    RadioGroup *m_criterion = nullptr;
    RadioGroup *m_action = nullptr;
    QStackedWidget *m_pages = nullptr;
    RadioGroup *m_initialMode = nullptr;
    QComboBox *m_from = nullptr, *m_to = nullptr;
    QLabel *m_minLengthLabel = nullptr;
    QLineEdit *m_minLength = nullptr;
    TUpDownLong *m_minLengthUpDown = nullptr;
    QLabel *m_seriesLabel = nullptr;
    QLineEdit *m_series = nullptr;
    QLabel *m_minSizeLabel = nullptr, *m_maxSizeLabel = nullptr;
    QLineEdit *m_minSize = nullptr, *m_maxSize = nullptr;
    TUpDownLong *m_minSizeUpDown = nullptr, *m_maxSizeUpDown = nullptr;
    QComboBox *m_minUnit = nullptr, *m_maxUnit = nullptr;
    QLabel *m_destinationLabel = nullptr;
    QLineEdit *m_destination = nullptr;
    QCheckBox *m_recursive = nullptr;
};

} // namespace varnelle
