#pragma once
// TFileSearch: the search form. It fills the criteria of its own search engine from its controls,
// runs the search on the engine's thread, lists the matches in the result list (in batches, in
// match order) and reports progress and a summary in the status line.

#include "core/common/LangText.h"
#include "core/common/FindFile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <atomic>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimeEdit;

namespace varnelle {

class RadioGroup;
class TSearchResultList;
class TUpDownLong;

class TFileSearch : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MinWidth = 772;
    static constexpr int MinHeight = 177;

    explicit TFileSearch(QWidget *parent = nullptr);
    /// Detaches from the engine, then stops and waits for a running search.
    ~TFileSearch() override;

    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    QLabel *StatusBar() const;
    void setStatusBar(QLabel *bar);
    TSearchResultList *VirtualExplorerEasyListview() const;
    void setVirtualExplorerEasyListview(TSearchResultList *list);

    /// "Find": fills the criteria and starts the search (returns at once).
    void Find();
    /// "Stop": returns after the search thread ended; the summary is shown by then.
    void Stop();
    /// The location's "..." button.
    void BrowseLocation();
    bool Searching() const { return m_find.searching(); }
    /// The last search ended without being stopped.
    bool Finished() const { return m_finished; }
    /// The criteria the controls give (what Find hands to the engine).
    TSearchCriteria Criteria() const;
    TFindFile &engine() { return m_find; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildNameGroup();
    void buildDateGroup();
    void buildMiscGroup();
    void buildButtons();
    void attach();
    void searchBegin();
    void searchFinish();
    void showProgress(const QString &folder);
    double bound(QCheckBox *dateBox, QDateEdit *date, QCheckBox *timeBox, QTimeEdit *time) const;

    TFindFile m_find;
    TLanguage m_language = lgGerman;
    QPointer<QLabel> m_statusBar;
    QPointer<TSearchResultList> m_list;
    std::atomic<quint32> m_folders{0};
    QElapsedTimer m_started;
    bool m_finished = false;

    QGroupBox *m_nameGroup = nullptr;
    QGroupBox *m_dateGroup = nullptr;
    QGroupBox *m_miscGroup = nullptr;
    QWidget *m_buttonColumn = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLineEdit *m_fileName = nullptr;
    QLabel *m_textLabel = nullptr;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_caseSensitive = nullptr;
    QLabel *m_locationLabel = nullptr;
    QLineEdit *m_location = nullptr;
    QPushButton *m_browse = nullptr;
    QCheckBox *m_recursive = nullptr;
    RadioGroup *m_dateKind = nullptr;
    QCheckBox *m_afterDateBox = nullptr, *m_afterTimeBox = nullptr, *m_beforeDateBox = nullptr,
              *m_beforeTimeBox = nullptr;
    QDateEdit *m_afterDate = nullptr, *m_beforeDate = nullptr;
    QTimeEdit *m_afterTime = nullptr, *m_beforeTime = nullptr;
    QGroupBox *m_attributeGroup = nullptr;
    QCheckBox *m_attributes[5] = {};
    QCheckBox *m_exact = nullptr;
    QGroupBox *m_sizeGroup = nullptr;
    QLabel *m_atLeastLabel = nullptr, *m_atMostLabel = nullptr, *m_kb1 = nullptr, *m_kb2 = nullptr;
    QLineEdit *m_atLeast = nullptr, *m_atMost = nullptr;
    TUpDownLong *m_atLeastUpDown = nullptr, *m_atMostUpDown = nullptr;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QProgressBar *m_marquee = nullptr;
};

} // namespace varnelle
