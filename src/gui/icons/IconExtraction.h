#pragma once
// The icon tool's widget: reads the icons of the chosen files into a grid of cells and saves the
// shown icons as icon or bitmap files into a destination folder. Reading and saving run as jobs.

#include "core/common/Job.h"
#include "core/common/LangText.h"
#include "core/icons/IconExtraction.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace varnelle {

class ExplorerList;
class MessageSink;
class TBalloonHint;
class TMarqueeProgressBar;
class TitIcon;
class ToolRun;

/// What a search hands back: the files' check or their icons.
using IconSearchOutcome = Expected<IconSearchReport, IconSearchCheck>;

class TIconExtraction : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MinWidth = 772;
    static constexpr int MinHeight = 177;
    static constexpr int CellStep = 34;

    explicit TIconExtraction(QWidget *parent = nullptr);
    ~TIconExtraction() override;

    QString FileExtFilter() const { return m_fileExtFilter; }
    void setFileExtFilter(const QString &filter) { m_fileExtFilter = filter; }
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    QString WorkingDirectory() const { return m_workingDirectory; }
    void setWorkingDirectory(const QString &folder);
    void setList(ExplorerList *list) { m_list = list; }
    ExplorerList *list() const { return m_list; }
    void setMessageSink(MessageSink *sink) { m_sink = sink; }
    /// The destination field's text (a folder with a trailing "/", or empty).
    QString destination() const;
    void setDestination(const QString &folder);
    bool recursive() const;
    void setRecursive(bool on);

    void SearchIcons();
    void SaveIcons();
    void SaveIconsAsBitmaps();
    void abort();

    bool isBusy() const { return m_busy; }
    /// The cells in creation order.
    QList<TitIcon *> cells() const;
    /// Where the cell with this index goes in a box of this width (first (2, 2), 34 apart).
    static QPoint CellPosition(int index, int boxWidth);

Q_SIGNALS:
    /// A search begins: the owner may set the filter text now.
    void searchStarting();
    /// A search or save ended (also when aborted or ended by a check).
    void finished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setBusy(bool busy);
    void clearCells();
    void placeCells();
    void searchEnded(const IconSearchOutcome &outcome);
    void save(IconFormat format);
    void chooseDestination();
    void showProgress(qint64 done, qint64 total);
    void inform(const TLangText &text);

    QString m_fileExtFilter;
    TLanguage m_language = lgGerman;
    QString m_workingDirectory;
    ExplorerList *m_list = nullptr;
    MessageSink *m_sink = nullptr;
    bool m_busy = false;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveBmp = nullptr;
    QPushButton *m_abort = nullptr;
    QProgressBar *m_progress = nullptr;
    TMarqueeProgressBar *m_marquee = nullptr;
    QLabel *m_folderIcon = nullptr;
    QLabel *m_destinationLabel = nullptr;
    QLineEdit *m_destination = nullptr;
    QCheckBox *m_recursive = nullptr;
    std::unique_ptr<TBalloonHint> m_balloon;
    QList<TitIcon *> m_cells;

    ToolRun *m_run = nullptr;
};

} // namespace varnelle
