/*
 * File search form with four side-by-side columns: name and location, date bounds, attributes and
 * size, and the find and stop buttons with a busy bar. Find reads every control into a
 * TSearchCriteria, installs the engine callbacks and starts the threaded TFindFile. Matches go to
 * the result list, the folder count and current folder to the status label, and searchFinish
 * restores the buttons. The list and the status label are borrowed pointers set from outside and
 * may be null, which each use checks.
 */
#include "gui/search/FileSearch.h"

#include "core/common/Allgemein.h"
#include "core/platform/Drives.h"
#include "core/common/DateWithinBounds.h"
#include "core/search/FileSearchStrings.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/UpDownLong.h"
#include "gui/common/itDialogs.h"
#include "gui/search/FileSearchTexts.h"
#include "gui/search/SearchResultList.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace varnelle {

namespace T = FileSearchTexts;

namespace {

// Minimum widths of the three groups and the fixed button column; the assertion ties their sum to
// MinWidth, so changing one needs changing the other.
constexpr int NameWidth = 270, DateWidth = 220, MiscWidth = 200, ButtonWidth = 82;
static_assert(NameWidth + DateWidth + MiscWidth + ButtonWidth == TFileSearch::MinWidth);

QGridLayout *TightGrid(QWidget *w)
{
    auto *g = new QGridLayout(w);
    // Tighter margins and spacing than the default, shared by the three groups and the nested
    // attribute and size boxes.
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    return g;
}

/// A number field 0..2147483647 that admits digits only, with its up/down buttons.
QLineEdit *NumberField(QWidget *parent, TUpDownLong **upDown)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    // The validator admits up to ten digits or an empty field; empty text later reads as 0 in
    // Criteria.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), edit));
    *upDown = new TUpDownLong(parent);
    (*upDown)->setMin(0);
    (*upDown)->setMax(2147483647);
    (*upDown)->setFixedWidth(17);  // laid out beside its field
    (*upDown)->setAssociate(edit);
    return edit;
}

/// Days since 1899-12-30 (the integer part of a TDateTime).
double DayNumber(const QDate &date)
{
    // For example, 1900-01-01 gives 2.0.
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace

TFileSearch::TFileSearch(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileSearch01"));
    setMinimumSize(MinWidth, MinHeight);
    // The search runs on the engine's own thread, so the folder callback is called off the GUI
    // thread.
    m_find.setThreaded(true);
    m_find.setThreadPriority(QThread::NormalPriority);
    buildNameGroup();
    buildDateGroup();
    buildMiscGroup();
    buildButtons();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget *w : {static_cast<QWidget *>(m_nameGroup), static_cast<QWidget *>(m_dateGroup),
                       static_cast<QWidget *>(m_miscGroup), m_buttonColumn})
        row->addWidget(w);
    row->addStretch();
    // Matches arrive in batches and progress on the engine's poll, both on this thread.
    connect(&m_find, &TFindFile::matchesFound, this, [this](const QList<FoundFile> &batch) {
        // A batch arriving while no list is set is dropped.
        if (m_list)
            m_list->AddMatches(batch);
    });
    // The engine's two counters are ignored; the shown folder count comes from m_folders.
    connect(&m_find, &TFindFile::progress, this,
            [this](quint32, quint32, const QString &folder) { showProgress(folder); });
    // Comes last because it sets text on widgets every build function has created; it also resets
    // the date kind to its first item.
    setLanguage(lgGerman);
}

TFileSearch::~TFileSearch()
{
    // The form's slots are disconnected and the begin and finish callbacks cleared before
    // stopping, so a search ended here does not call back into a form being destroyed.
    m_find.disconnect(this);
    m_find.OnSearchBegin = nullptr;
    m_find.OnSearchFinish = nullptr;
    if (m_find.searching())
        m_find.stopSearch();
    m_find.OnFolderChange = nullptr;  // the search thread has ended
}

QLabel *TFileSearch::StatusBar() const
{
    return m_statusBar;
}

// Non-owning; null makes the progress and finish texts be skipped.
void TFileSearch::setStatusBar(QLabel *bar)
{
    m_statusBar = bar;
}

TSearchResultList *TFileSearch::VirtualExplorerEasyListview() const
{
    return m_list;
}

// Non-owning; null makes match batches and the clear at search begin be skipped.
void TFileSearch::setVirtualExplorerEasyListview(TSearchResultList *list)
{
    m_list = list;
}

void TFileSearch::buildNameGroup()
{
    m_nameGroup = new QGroupBox(this);
    m_nameGroup->setObjectName(QStringLiteral("GroupNameAndLocation"));
    QGridLayout *g = TightGrid(m_nameGroup);
    m_fileNameLabel = new QLabel(m_nameGroup);
    m_fileName = new QLineEdit(m_nameGroup);
    m_fileName->setObjectName(QStringLiteral("EditFileName"));
    m_textLabel = new QLabel(m_nameGroup);
    m_text = new QLineEdit(m_nameGroup);
    m_text->setObjectName(QStringLiteral("EditContainingText"));
    m_caseSensitive = new QCheckBox(m_nameGroup);
    m_caseSensitive->setObjectName(QStringLiteral("CheckBoxCaseSensitive"));
    m_caseSensitive->setStyleSheet(QStringLiteral("QCheckBox { color: blue; }"));
    m_locationLabel = new QLabel(m_nameGroup);
    m_location = new QLineEdit(QStringLiteral("/"), m_nameGroup);
    m_location->setObjectName(QStringLiteral("EditLocation"));
    // Read-only and starting at the root, the field is changed only by BrowseLocation.
    m_location->setReadOnly(true);
    m_browse = new QPushButton(QStringLiteral("..."), m_nameGroup);
    m_browse->setObjectName(QStringLiteral("ButtonBrowseLocation"));
    m_browse->setFixedWidth(26);
    m_recursive = new QCheckBox(m_nameGroup);
    m_recursive->setObjectName(QStringLiteral("CheckBoxRecursive"));
    m_recursive->setChecked(true);
    g->addWidget(m_fileNameLabel, 0, 0);
    g->addWidget(m_fileName, 0, 1, 1, 2);
    g->addWidget(m_textLabel, 1, 0);
    g->addWidget(m_text, 1, 1, 1, 2);
    g->addWidget(m_caseSensitive, 2, 1, 1, 2);
    g->addWidget(m_locationLabel, 3, 0);
    g->addWidget(m_location, 3, 1);
    g->addWidget(m_browse, 3, 2);
    g->addWidget(m_recursive, 4, 0, 1, 3);
    g->setColumnStretch(1, 1);
    connect(m_browse, &QPushButton::clicked, this, &TFileSearch::BrowseLocation);
}

void TFileSearch::buildDateGroup()
{
    m_dateGroup = new QGroupBox(this);
    m_dateGroup->setObjectName(QStringLiteral("GroupDate"));
    QGridLayout *g = TightGrid(m_dateGroup);
    m_dateKind = new RadioGroup(QStringLiteral("RadioGroupFindFiles"), 3, 3, m_dateGroup);
    g->addWidget(m_dateKind, 0, 0, 1, 2);
    auto pair = [&](int row, QCheckBox *&box, QWidget *picker, const char *name) {
        box = new QCheckBox(m_dateGroup);
        box->setObjectName(QLatin1String(name));
        // Each picker starts disabled and follows its checkbox's toggle; the checked state is also
        // what bound() tests.
        picker->setEnabled(false);
        g->addWidget(box, row, 0);
        g->addWidget(picker, row, 1);
        connect(box, &QCheckBox::toggled, picker, &QWidget::setEnabled);
    };
    const QDate today = QDate::currentDate();
    m_afterDate = new QDateEdit(today, m_dateGroup);
    m_afterTime = new QTimeEdit(QTime(0, 0), m_dateGroup);
    m_beforeDate = new QDateEdit(today, m_dateGroup);
    m_beforeTime = new QTimeEdit(QTime(0, 0), m_dateGroup);
    for (QDateEdit *d : {m_afterDate, m_beforeDate})
        d->setCalendarPopup(true);
    pair(1, m_afterDateBox, m_afterDate, "CheckBoxAfterDate");
    pair(2, m_afterTimeBox, m_afterTime, "CheckBoxAfterTime");
    pair(3, m_beforeDateBox, m_beforeDate, "CheckBoxBeforeDate");
    pair(4, m_beforeTimeBox, m_beforeTime, "CheckBoxBeforeTime");
    m_afterDate->setObjectName(QStringLiteral("PickerAfterDate"));
    m_afterTime->setObjectName(QStringLiteral("PickerAfterTime"));
    m_beforeDate->setObjectName(QStringLiteral("PickerBeforeDate"));
    m_beforeTime->setObjectName(QStringLiteral("PickerBeforeTime"));
    g->setColumnStretch(1, 1);
}

void TFileSearch::buildMiscGroup()
{
    m_miscGroup = new QGroupBox(this);
    m_miscGroup->setObjectName(QStringLiteral("GroupMiscellaneous"));
    QGridLayout *g = TightGrid(m_miscGroup);
    m_attributeGroup = new QGroupBox(m_miscGroup);
    QGridLayout *ag = TightGrid(m_attributeGroup);
    for (int i = 0; i < 5; ++i) {
        m_attributes[i] = new QCheckBox(m_attributeGroup);
        m_attributes[i]->setObjectName(QStringLiteral("CheckBoxAttribute%1").arg(i));
        m_attributes[i]->setChecked(true);
        // The five boxes fill three rows by two columns, down the columns first: index 3 lands in
        // row 0, column 1.
        ag->addWidget(m_attributes[i], i % 3, i / 3);
    }
    m_exact = new QCheckBox(m_miscGroup);
    m_exact->setObjectName(QStringLiteral("CheckBoxExactMatch"));
    m_sizeGroup = new QGroupBox(m_miscGroup);
    QGridLayout *sg = TightGrid(m_sizeGroup);
    m_atLeastLabel = new QLabel(m_sizeGroup);
    m_atMostLabel = new QLabel(m_sizeGroup);
    // Each size field's up/down buttons go into the column beside it.
    m_atLeast = NumberField(m_sizeGroup, &m_atLeastUpDown);
    m_atLeast->setObjectName(QStringLiteral("EditAtLeast"));
    m_atMost = NumberField(m_sizeGroup, &m_atMostUpDown);
    m_atMost->setObjectName(QStringLiteral("EditAtMost"));
    m_kb1 = new QLabel(m_sizeGroup);
    m_kb2 = new QLabel(m_sizeGroup);
    sg->addWidget(m_atLeastLabel, 0, 0);
    sg->addWidget(m_atLeast, 0, 1);
    sg->addWidget(m_atLeastUpDown, 0, 2);
    sg->addWidget(m_kb1, 0, 3);
    sg->addWidget(m_atMostLabel, 1, 0);
    sg->addWidget(m_atMost, 1, 1);
    sg->addWidget(m_atMostUpDown, 1, 2);
    sg->addWidget(m_kb2, 1, 3);
    sg->setColumnStretch(1, 1);
    g->addWidget(m_attributeGroup, 0, 0);
    g->addWidget(m_exact, 1, 0);
    g->addWidget(m_sizeGroup, 2, 0);
}

void TFileSearch::buildButtons()
{
    m_buttonColumn = new QWidget(this);
    m_buttonColumn->setFixedWidth(ButtonWidth);
    auto *v = new QVBoxLayout(m_buttonColumn);
    v->setContentsMargins(4, 8, 4, 4);
    m_findButton = new QPushButton(m_buttonColumn);
    m_findButton->setObjectName(QStringLiteral("ButtonFind"));
    m_stopButton = new QPushButton(m_buttonColumn);
    m_stopButton->setObjectName(QStringLiteral("ButtonStop"));
    m_stopButton->setEnabled(false);
    m_marquee = new QProgressBar(m_buttonColumn);
    m_marquee->setObjectName(QStringLiteral("Marquee"));
    m_marquee->setRange(0, 0);  // a busy bar that moves by itself
    m_marquee->setTextVisible(false);
    m_marquee->setFixedHeight(12);
    m_marquee->hide();
    v->addWidget(m_findButton);
    v->addWidget(m_stopButton);
    v->addStretch();
    v->addWidget(m_marquee);
    connect(m_findButton, &QPushButton::clicked, this, &TFileSearch::Find);
    connect(m_stopButton, &QPushButton::clicked, this, &TFileSearch::Stop);
}

void TFileSearch::setLanguage(TLanguage language)
{
    m_language = language;
    auto L = [language](const TLangText &t) { return LangStr(t, language); };
    m_nameGroup->setTitle(L(T::NameAndLocation));
    m_fileNameLabel->setText(L(T::Filename));
    m_textLabel->setText(L(T::ContainingText));
    m_caseSensitive->setText(L(T::CaseSensitive));
    m_locationLabel->setText(L(T::LocationToSearch));
    m_recursive->setText(L(T::SearchRecursive));
    m_dateGroup->setTitle(L(T::Date));
    m_dateKind->setTexts(T::FindFiles, T::DateKinds, language);
    // Index 0 is the creation date in Criteria, so every language change resets the search to
    // creation dates.
    m_dateKind->setItemIndex(0);
    m_afterDateBox->setText(L(T::AfterDate));
    m_afterTimeBox->setText(L(T::AfterTime));
    m_beforeDateBox->setText(L(T::BeforeDate));
    m_beforeTimeBox->setText(L(T::BeforeTime));
    m_miscGroup->setTitle(L(T::Miscellaneous));
    m_attributeGroup->setTitle(L(T::Attributes));
    for (int i = 0; i < 5; ++i)
        m_attributes[i]->setText(L(T::AttributeNames[size_t(i)]));
    m_exact->setText(L(T::ExactMatch));
    m_sizeGroup->setTitle(L(T::Size));
    m_atLeastLabel->setText(L(T::AtLeast));
    m_atMostLabel->setText(L(T::AtMost));
    m_kb1->setText(L(T::KB));
    m_kb2->setText(L(T::KB));
    m_findButton->setText(L(T::Find));
    m_stopButton->setText(L(T::Stop));
}

// The extra width goes to the three groups alike, at most 50 pixels each.
void TFileSearch::resizeEvent(QResizeEvent *event)
{
    // Example: 90 pixels beyond MinWidth give each group 30 more; beyond 150 each gets 50 and the
    // rest stays as stretch on the right. A window narrower than MinWidth gives 0.
    const int extra = qMax(0, width() - MinWidth);
    const int a = extra > 150 ? 50 : extra / 3;
    m_nameGroup->setFixedWidth(NameWidth + a);
    m_dateGroup->setFixedWidth(DateWidth + a);
    m_miscGroup->setFixedWidth(MiscWidth + a);
    QWidget::resizeEvent(event);
}

double TFileSearch::bound(QCheckBox *dateBox, QDateEdit *date, QCheckBox *timeBox, QTimeEdit *time) const
{
    // An unchecked part counts as zero. With only the time checked, 12:00 gives 0.5, a fraction of
    // a day; with only the date checked, the day number alone.
    const double day = dateBox->isChecked() ? DayNumber(date->date()) : 0;
    const qint64 ms = timeBox->isChecked() ? time->time().msecsSinceStartOfDay() : 0;
    if (dateBox->isChecked() && timeBox->isChecked())
        return DateAndTimeBound(day, ms);  // also at midnight: the whole value, not the day
    return day + ms / 86400000.0;
}

TSearchCriteria TFileSearch::Criteria() const
{
    TSearchCriteria c;
    c.files.fileName = m_fileName->text();
    c.files.location = m_location->text();
    c.files.subfolders = m_recursive->isChecked();
    c.content.setPhrase(m_text->text());
    // The box's checked state goes straight into IgnoreCase, as the form always had it.
    c.content.setIgnoreCase(m_caseSensitive->isChecked());
    // The bit order matches the order of the five attribute checkboxes.
    const quint32 bits[5] = {ffReadonly, ffArchive, ffHidden, ffSystem, ffDirectory};
    c.attribute.attributes = 0;
    for (int i = 0; i < 5; ++i)
        if (m_attributes[i]->isChecked())
            c.attribute.attributes |= bits[i];
    c.attribute.exactMatch = m_exact->isChecked();
    // Sizes are entered in KB: "5" gives 5120 bytes, and an empty field gives 0.
    c.size.min = m_atLeast->text().toULongLong() * 1024;
    c.size.max = m_atMost->text().toULongLong() * 1024;
    const double before = bound(m_beforeDateBox, m_beforeDate, m_beforeTimeBox, m_beforeTime);
    const double after = bound(m_afterDateBox, m_afterDate, m_afterTimeBox, m_afterTime);
    // Index 0 fills the creation bounds, 1 the modification bounds and any other index the access
    // bounds; the other two pairs keep their defaults.
    switch (m_dateKind->itemIndex()) {
    case 0: c.timeStamp.createdBefore = before; c.timeStamp.createdAfter = after; break;
    case 1: c.timeStamp.modifiedBefore = before; c.timeStamp.modifiedAfter = after; break;
    default: c.timeStamp.accessedBefore = before; c.timeStamp.accessedAfter = after; break;
    }
    return c;
}

void TFileSearch::Find()
{
    // The find button stays disabled until searchFinish enables it again.
    m_findButton->setEnabled(false);
    m_marquee->show();
    m_finished = false;
    if (m_find.searching())
        m_find.stopSearch();  // returns when its thread has ended
    // The callbacks are installed before setCriteria and startSearch so the begin callback is in
    // place when the search begins.
    attach();
    m_find.setCriteria(Criteria());
    m_stopButton->setEnabled(true);
    m_find.startSearch();
}

void TFileSearch::Stop()
{
    if (m_find.searching())
        m_find.stopSearch();
}

void TFileSearch::attach()
{
    m_find.OnSearchBegin = [this](TFindFile *) { searchBegin(); };
    // Search thread: only counts; the folder reaches the status line with the engine's poll.
    m_find.OnFolderChange = [this](TFindFile *, const QString &, TFolderIgnore &) {
        // Relaxed order suffices: the counter is only a number for display, read by showProgress
        // and searchFinish.
        m_folders.fetch_add(1, std::memory_order_relaxed);
    };
    m_find.OnSearchFinish = [this](TFindFile *) { searchFinish(); };
}

void TFileSearch::searchBegin()
{
    // Previous matches are removed before new batches arrive.
    if (m_list) {
        m_list->BeginUpdate();
        m_list->Clear();
        m_list->EndUpdate();
    }
    // Counter and timer restart for each search, so the status shows this search's folders and
    // time.
    m_folders = 0;
    m_started.start();
}

void TFileSearch::showProgress(const QString &folder)
{
    // Polls arriving after the search has ended are ignored so they do not overwrite the final
    // status text.
    if (!m_statusBar || !m_find.searching())
        return;
    m_statusBar->setText(LangStr(T::Searching, m_language)
                             .arg(m_folders.load())
                             .arg(m_list ? m_list->ItemCount() : 0)
                             .arg(QDir::toNativeSeparators(folder)));
}

void TFileSearch::searchFinish()
{
    // Read first so the status text can tell a stopped search from one that ran to its end.
    const bool stopped = m_find.stopRequested();
    // The item count is 0 without a list, and the elapsed time is 0 if searchBegin never started
    // the timer.
    if (m_statusBar)
        m_statusBar->setText(SearchStatusText(m_language, m_folders.load(), m_list ? quint32(m_list->ItemCount()) : 0,
                                              m_started.isValid() ? m_started.elapsed() : 0, stopped));
    // m_finished is true only for a search that ran to its end without a stop request.
    m_finished = !stopped;
    m_stopButton->setEnabled(false);
    m_findButton->setEnabled(true);
    m_marquee->hide();
}

void TFileSearch::BrowseLocation()
{
    QString folder = m_location->text();
    if (!folder.isEmpty()) {
        const QString full = QFileInfo(folder).absoluteFilePath();
        // A location on a drive that is not ready is reset to the root and no dialog is shown.
        if (!DriveReady(platform::DriveRootOf(full))) {
            m_location->setText(QStringLiteral("/"));
            return;
        }
        // A path that is no longer a folder starts the dialog at the nearest existing one.
        if (!QFileInfo(full).isDir())
            folder = NearestExistingFolder(full);
    }
    // Only an accepted dialog changes the field, always with a trailing delimiter.
    if (SelectFolder(folder, LangStr(T::SelectTitle, m_language), LangStr(T::SelectPrompt, m_language), m_language,
                     window()))
        m_location->setText(IncludeTrailingPathDelimiter(folder));
}

} // namespace varnelle
