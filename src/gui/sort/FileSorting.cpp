/*
 * Builds the sorting panel and turns its controls into sort parameters. One row holds the
 * five-item criterion group, the two-item action group, a stack of criterion pages and, on the
 * right, the destination box and the recursive check box. Picking a criterion switches the stacked
 * page. setLanguage() relabels every control and shows both balloon hints again. Params() reads
 * all controls into a TSortParams, or returns a SortCheck when a size field holds no number.
 */
#include "gui/sort/FileSorting.h"

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/common/ProtocolFile.h"
#include "core/platform/Drives.h"
#include "core/sort/FileSortingStrings.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/UpDownLong.h"
#include "gui/common/itDialogs.h"
#include "gui/sort/FileSortingTexts.h"
#include "gui/common/ToolRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

namespace varnelle {

namespace T = FileSortingTexts;

namespace {

// These are indices into m_pages, in the order the constructor adds the pages.
enum Page { InitialPage, SeriesPage, SizePage, EmptyPage };

QLineEdit *NumberField(QWidget *parent, TUpDownLong **upDown, int maximum, const QString &start)
{
    auto *edit = new QLineEdit(start, parent);
    // The validator allows only an empty field or up to ten digits; the up/down keeps its own
    // range from 0 to `maximum`.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), edit));
    *upDown = new TUpDownLong(parent);
    (*upDown)->setMin(0);
    (*upDown)->setMax(maximum);
    (*upDown)->setFixedWidth(17);  // laid out beside its field
    (*upDown)->setAssociate(edit);
    return edit;
}

QComboBox *SignBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // There are 36 entries, '0' to '9' and then 'A' to 'Z', so index 0 is '0' and index 10 is 'A'.
    for (char c = '0'; c <= '9'; ++c)
        box->addItem(QString(QLatin1Char(c)));
    for (char c = 'A'; c <= 'Z'; ++c)
        box->addItem(QString(QLatin1Char(c)));
    return box;
}

/// A size field times its unit; an empty field is no bound (`none`), a field with something else
/// than a number is the number reader's error.
bool ReadSize(const QLineEdit *field, const QComboBox *unit, qint64 none, qint64 *bytes, SortCheck *check)
{
    // A field holding only whitespace counts as empty and gives `none`, not an error.
    if (field->text().trimmed().isEmpty()) {
        *bytes = none;
        return true;
    }
    bool ok = false;
    const qint64 n = field->text().toLongLong(&ok);
    if (!ok) {
        *check = SortCheck{SortCheckCode::SizeNotNumber, field->text()};
        return false;
    }
    static constexpr qint64 Factors[3] = {1, 1024, 1048576};
    *bytes = n * Factors[qBound(0, unit->currentIndex(), 2)];
    return true;
}

} // namespace

TFileSorting::TFileSorting(QWidget *parent) : QWidget(parent), m_run(new ToolRun(this))
{
    setObjectName(QStringLiteral("FileSorting01"));
    // setWorkingDirectory() replaces this once the settings are applied.
    m_workingDirectory = DefaultWorkingDirectory();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    // buildLeft() creates the two radio groups that are added to the row below, so it has to run
    // first.
    buildLeft();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlCriterion"));
    m_pages->addWidget(buildInitialPage());
    m_pages->addWidget(buildSeriesPage());
    m_pages->addWidget(buildSizePage());
    // This empty page serves the criteria that have no extra fields.
    m_pages->addWidget(new QWidget);
    row->addWidget(m_criterion);
    row->addWidget(m_action);
    row->addWidget(m_pages, 1);
    buildRight();
    connect(m_criterion, &RadioGroup::itemChanged, this, [this](int index) {
        // Each criterion index maps to a page: 0 initials, 1 series, 2 empty, 3 size, 4 empty. The
        // index is clamped, so -1 shows the initials page.
        static constexpr Page pages[5] = {InitialPage, SeriesPage, EmptyPage, SizePage, EmptyPage};
        m_pages->setCurrentIndex(pages[qBound(0, index, 4)]);
    });
    // This call comes last because it labels every control built above.
    setLanguage(lgGerman);
}

TFileSorting::~TFileSorting()
{
    // Both balloon hints are deleted with the widget; deleting a null pointer does nothing.
    delete m_destinationBalloon;
    delete m_criterionBalloon;
}

void TFileSorting::buildLeft()
{
    m_criterion = new RadioGroup(QStringLiteral("RadioGroupCriterion"), 5, 1, this);
    m_action = new RadioGroup(QStringLiteral("RadioGroupAction"), 2, 1, this);
}

QWidget *TFileSorting::buildInitialPage()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    m_initialMode = new RadioGroup(QStringLiteral("RadioGroupInitialSigns"), 2, 1, page);
    m_from = SignBox(page, "ComboBoxFrom");
    m_to = SignBox(page, "ComboBoxTo");
    m_minLengthLabel = new QLabel(page);
    m_minLength = NumberField(page, &m_minLengthUpDown, 255, QStringLiteral("0"));
    m_minLength->setObjectName(QStringLiteral("EditMinLength"));
    // The length changes only through its up/down, within 0 to 255.
    m_minLength->setReadOnly(true);  // changed by its up/down only
    g->addWidget(m_initialMode, 0, 0, 2, 1);
    g->addWidget(m_from, 0, 1);
    g->addWidget(m_to, 1, 1);
    g->addWidget(m_minLengthLabel, 2, 0, 1, 3);
    auto *len = new QHBoxLayout;
    len->addWidget(m_minLength);
    len->addWidget(m_minLengthUpDown);
    len->addStretch();
    g->addLayout(len, 3, 0, 1, 3);
    g->setRowStretch(4, 1);
    g->setColumnStretch(2, 1);
    return page;
}

QWidget *TFileSorting::buildSeriesPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    m_seriesLabel = new QLabel(page);
    m_series = new QLineEdit(page);
    m_series->setObjectName(QStringLiteral("EditSymbolSeries"));
    v->addWidget(m_seriesLabel);
    v->addWidget(m_series);
    v->addStretch();
    return page;
}

QWidget *TFileSorting::buildSizePage()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    auto field = [&](int row, QLabel *&label, QLineEdit *&edit, TUpDownLong *&upDown, QComboBox *&unit,
                     const char *name) {
        label = new QLabel(page);
        // The up/down goes up to the largest 32-bit int. The unit boxes stay empty until
        // setLanguage() fills them.
        edit = NumberField(page, &upDown, 2147483647, QStringLiteral("0"));
        edit->setObjectName(QLatin1String(name));
        unit = new QComboBox(page);
        unit->setObjectName(QLatin1String(name) + QStringLiteral("Unit"));
        g->addWidget(label, row, 0, 1, 3);
        g->addWidget(edit, row + 1, 0);
        g->addWidget(upDown, row + 1, 1);
        g->addWidget(unit, row + 1, 2);
    };
    // The minimum takes rows 0 and 1 and the maximum rows 2 and 3; row 4 stretches to keep both at
    // the top.
    field(0, m_minSizeLabel, m_minSize, m_minSizeUpDown, m_minUnit, "EditMinSize");
    field(2, m_maxSizeLabel, m_maxSize, m_maxSizeUpDown, m_maxUnit, "EditMaxSize");
    g->setColumnStretch(0, 1);
    g->setRowStretch(4, 1);
    return page;
}

void TFileSorting::buildRight()
{
    auto *right = new QWidget(this);
    right->setFixedWidth(270);
    auto *g = new QGridLayout(right);
    auto *icon = new QLabel(right);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("folder")).pixmap(32, 32));
    m_destinationLabel = new QLabel(right);
    m_destination = new QLineEdit(right);
    m_destination->setObjectName(QStringLiteral("EditDestination"));
    // A click still reaches ChooseDestination() through eventFilter().
    m_destination->setReadOnly(true);  // chosen by the dialog only
    m_destination->setCursor(Qt::PointingHandCursor);
    m_destination->installEventFilter(this);
    m_recursive = new QCheckBox(right);
    m_recursive->setObjectName(QStringLiteral("CheckBoxRecursive"));
    g->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    g->addWidget(m_destinationLabel, 0, 1);
    g->addWidget(m_destination, 1, 1);
    g->addWidget(m_recursive, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    // layout() is the row made in the constructor, so this panel comes after the pages.
    layout()->addWidget(right);
}

void TFileSorting::setLanguage(TLanguage language)
{
    m_language = language;
    auto L = [language](const TLangText &t) { return LangStr(t, language); };
    m_criterion->setTexts(T::SortAccordingTo, T::Criteria, language);
    m_criterion->setHint(L(T::SortAccordingToHint));
    m_action->setTexts(T::Files, T::Actions, language);
    m_action->setHint(L(T::FilesHint));
    m_initialMode->setTexts(T::InitialSigns, T::InitialModes, language);
    m_minLengthLabel->setText(L(T::MinimumLength));
    m_minLength->setToolTip(L(T::MinimumLengthHint));
    m_seriesLabel->setText(L(T::SymbolSeries));
    m_series->setToolTip(L(T::SymbolSeriesHint));
    m_minSizeLabel->setText(L(T::MinimumFilesize));
    m_maxSizeLabel->setText(L(T::MaximumFilesize));
    for (QComboBox *unit : {m_minUnit, m_maxUnit}) {
        // The chosen unit survives the refill. On the first call the box is empty, so -1 becomes 0
        // and both units start at the first entry.
        const int index = qMax(0, unit->currentIndex());
        unit->clear();
        for (const TLangText &u : T::Units)
            unit->addItem(L(u));
        unit->setCurrentIndex(index);
    }
    m_destinationLabel->setText(L(T::DestinationDirectory));
    m_destination->setToolTip(L(T::DestinationHint));
    m_recursive->setText(L(T::Recursive));
    // The balloons are shown again on every language change, with their texts in the new language.
    showBalloons();
}

void TFileSorting::showBalloons()
{
    const QColor text(Qt::black), back(255, 255, 225);
    ShowBalloonHint(m_destination, biInformation, LangStr(T::DestinationBalloonTitle, m_language),
                    m_destinationBalloon, text, back, LangStr(T::DestinationBalloonText, m_language));
    // The criterion balloon uses the criterion hint text as its body.
    ShowBalloonHint(m_criterion, biInformation, LangStr(T::CriterionBalloonTitle, m_language), m_criterionBalloon,
                    text, back, LangStr(T::SortAccordingToHint, m_language));
}

void TFileSorting::setWorkingDirectory(const QString &folder)
{
    // The stored folder always ends in a delimiter.
    m_workingDirectory = IncludeTrailingPathDelimiter(folder);
}

void TFileSorting::setVSTComboBoxFilter(QComboBox *box)
{
    m_filterBox = box;
}

bool TFileSorting::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the destination box opens the folder chooser and is consumed, so the edit itself
    // never handles it.
    if (watched == m_destination && event->type() == QEvent::MouseButtonPress) {
        ChooseDestination();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFileSorting::ChooseDestination()
{
    QString folder = m_destination->text();
    if (!folder.isEmpty()) {
        // If the drive of the current text is not ready, the box is reset to "/" and no dialog
        // opens.
        if (!DriveReady(platform::DriveRootOf(folder))) {
            m_destination->setText(QStringLiteral("/"));
            return;
        }
        if (!QFileInfo(folder).isDir())
            folder = NearestExistingFolder(folder);
    }
    // With an empty box the dialog starts from an empty folder. Only a confirmed choice changes
    // the box, and it is stored with a trailing delimiter.
    if (SelectFolder(folder, LangStr(T::SelectTitle, m_language), LangStr(T::SelectPrompt, m_language), m_language,
                     window()))
        m_destination->setText(IncludeTrailingPathDelimiter(folder));
}

Expected<TSortParams, SortCheck> TFileSorting::Params() const
{
    TSortParams p;
    // The index is clamped, so no selection (-1) becomes criterion 0.
    p.criterion = TSortCriterion(qBound(0, m_criterion->itemIndex(), 4));
    // Index 1 copies; 0, or no selection, moves.
    p.action = m_action->itemIndex() == 1 ? saCopy : saMove;
    p.allInitials = m_initialMode->itemIndex() != 1;
    // The sign boxes always hold 36 items and select the first one added, so the text has a first
    // character.
    p.fromSign = m_from->currentText().at(0);
    p.toSign = m_to->currentText().at(0);
    // An empty or unreadable text gives 0.
    p.minNameLength = m_minLength->text().toInt();
    p.series = m_series->text();
    p.dateFormat = m_dateFormat;
    // Sizes are read only for the file-size criterion; for any other criterion minSize and maxSize
    // keep their TSortParams defaults.
    if (p.criterion == scFileSize) {
        SortCheck check;
        // If the minimum fails, the maximum is not read, so `check` reports the first failure. An
        // empty minimum means 0 and an empty maximum the largest qint64, so "" and "2" with unit
        // index 2 give 0 to 2097152 bytes.
        if (!ReadSize(m_minSize, m_minUnit, 0, &p.minSize, &check)
            || !ReadSize(m_maxSize, m_maxUnit, std::numeric_limits<qint64>::max(), &p.maxSize, &check))
            return unexpected(check);
    }
    return p;
}

} // namespace varnelle
