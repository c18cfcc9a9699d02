/*
 * Builds the attribute panel: a fixed-width left column with the change mode, recursion, attribute
 * boxes and a progress row, and on the right a date-time grid and an increment grid. Below
 * kWideEnough pixels only one grid shows, switched by arrow buttons; at or above it both show.
 * settings() reads every control into a TAttributeSettings, and setLanguage relabels them with
 * folder or file captions according to m_useFor.
 */
#include "gui/attributes/FileAttributes.h"

#include "core/attributes/AttributeTexts.h"
#include "core/common/ExplorerList.h"
#include "core/common/ProtocolFile.h"
#include "core/platform/FileAttributes.h"
#include "gui/attributes/IncrementGrid.h"
#include "gui/attributes/StampGrid.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/ToolRun.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnelle {

namespace T = AttributeTexts;

namespace {

constexpr int kLeftWidth = 390;
constexpr int kWideEnough = 1154;  // both grids side by side from here on

} // namespace

TFileAttributes::TFileAttributes(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(772, 177);
    m_run = new ToolRun(this);
    m_run->setBusyCursor(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    buildLeftPanel();
    buildGrids();
    // m_change was created inside the left panel, so its parent is the whole panel that
    // buildLeftPanel made.
    layout->addWidget(m_change->parentWidget());
    auto *right = new QHBoxLayout;
    right->addWidget(m_stampGroup, 1);
    right->addWidget(m_incGroup, 1);
    layout->addLayout(right, 1);
    connect(m_run, &ToolRun::progress, this, [this](qint64 done, qint64 total, const QString &) {
        if (m_collecting)
            return;  // the bar counts changed targets only
        // QProgressBar takes int, so counts above INT_MAX are capped at it.
        m_progress->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        m_progress->setValue(int(qMin<qint64>(done, INT_MAX)));
    });
    connect(m_run, &ToolRun::finished, this, &TFileAttributes::runEnded);
    // setLanguage and arrangePages run after both builders, since they touch every widget those
    // create.
    setLanguage(lgGerman);
    arrangePages();
}

TFileAttributes::~TFileAttributes()
{
    m_run->abort();  // what was changed stays recorded
}

void TFileAttributes::buildLeftPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("LeftPanel"));
    panel->setFixedWidth(kLeftWidth);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    m_change = new RadioGroup(QStringLiteral("Change"), 5, 2, panel);
    m_change->setObjectName(QStringLiteral("ChangeGroup"));
    v->addWidget(m_change);
    m_recursive = new QCheckBox(panel);
    m_recursive->setObjectName(QStringLiteral("Recursive"));
    v->addWidget(m_recursive);
    m_attrGroup = new QGroupBox(panel);
    auto *boxes = new QHBoxLayout(m_attrGroup);
    boxes->setContentsMargins(6, 2, 6, 2);
    // Each pair names a member pointer and its object name; the loop creates the four boxes left
    // to right in this order.
    for (auto [box, name] : {std::pair{&m_readOnly, "ReadOnly"}, std::pair{&m_archive, "Archive"},
                             std::pair{&m_hidden, "Hidden"}, std::pair{&m_system, "System"}}) {
        *box = new QCheckBox(m_attrGroup);
        (*box)->setObjectName(QLatin1String(name));
        boxes->addWidget(*box);
    }
    v->addWidget(m_attrGroup);
    auto *run = new QHBoxLayout;
    m_progress = new QProgressBar(panel);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_abort = new QPushButton(panel);
    m_abort->setObjectName(QStringLiteral("Abort"));
    connect(m_abort, &QPushButton::clicked, m_run, &ToolRun::abort);
    run->addWidget(m_progress, 1);
    run->addWidget(m_abort);
    v->addLayout(run);
    v->addStretch(1);
    // Hides progress and abort until a run starts; during construction this also emits
    // busyChanged(false), before any receiver can be connected.
    setRunning(false);
}

void TFileAttributes::buildGrids()
{
    // make wraps a grid in a titled group with an arrow button beside it; target is the page that
    // button shows.
    auto make = [this](QGroupBox **group, const char *name, QWidget *grid, QToolButton **button, Qt::ArrowType arrow,
                       int target) {
        *group = new QGroupBox(this);
        (*group)->setObjectName(QLatin1String(name));
        auto *h = new QHBoxLayout(*group);
        h->setContentsMargins(2, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(grid, 1);
        *button = new QToolButton(*group);
        (*button)->setArrowType(arrow);
        (*button)->setObjectName(QStringLiteral("%1Button").arg(QLatin1String(name)));
        connect(*button, &QToolButton::clicked, this, [this, target] { showPage(target); });
        h->addWidget(*button, 0, Qt::AlignTop);
    };
    m_stamps = new StampGrid;
    m_increments = new IncrementGrid;
    // The date-time group's right arrow shows page 1, the increments, and the increment group's
    // left arrow shows page 0.
    make(&m_stampGroup, "DatumZeit", m_stamps, &m_toIncrements, Qt::RightArrow, 1);
    make(&m_incGroup, "Schrittweite", m_increments, &m_toStamps, Qt::LeftArrow, 0);
}

void TFileAttributes::showPage(int page)
{
    m_page = page;
    arrangePages();
}

void TFileAttributes::arrangePages()
{
    // At width 1000 with m_page 0, only the date-time group and its right arrow appear; at 1200
    // both groups show and no arrow does.
    const bool wide = width() >= kWideEnough;
    m_stampGroup->setVisible(wide || m_page == 0);
    m_incGroup->setVisible(wide || m_page == 1);
    m_toIncrements->setVisible(!wide);
    m_toStamps->setVisible(!wide);
}

void TFileAttributes::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangePages();
}

void TFileAttributes::setRunning(bool running)
{
    m_progress->setVisible(running);
    m_abort->setVisible(running);
    // The value returns to 0 at each start and end, so a new run never opens with the last run's
    // bar.
    m_progress->setValue(0);
    Q_EMIT busyChanged(running);
}

void TFileAttributes::setDateFormat(TDateFormat format)
{
    m_dateFormat = format;
    m_stamps->setDateFormat(format);
}

TTimeFormat TFileAttributes::TimeFormat() const
{
    return m_stamps->timeFormat();
}

void TFileAttributes::setTimeFormat(TTimeFormat format)
{
    m_stamps->setTimeFormat(format);
}

void TFileAttributes::setUseAttributesFor(TUseAttrFor useFor)
{
    // An unchanged value returns early; a changed one relabels through setLanguage, since the
    // captions differ between files and folders.
    if (useFor == m_useFor)
        return;
    m_useFor = useFor;
    setLanguage(m_language);
}

void TFileAttributes::setWorkingDirectory(const QString &folder)
{
    m_workingDirectory = folder;
    // A trailing slash is added once: "/home/a" becomes "/home/a/", and an empty folder stays
    // empty.
    if (!m_workingDirectory.isEmpty() && !m_workingDirectory.endsWith(u'/'))
        m_workingDirectory += u'/';
}

void TFileAttributes::setLanguage(TLanguage language)
{
    m_language = language;
    // The language is stored before this return, so a later setUseAttributesFor reapplies it.
    if (language != lgEnglish && language != lgGerman)
        return;  // only these two have captions; the others keep what is shown
    const bool folders = m_useFor == uafFolders;
    // Five items in mode order, matching the 0..4 range that settings() bounds the selection to.
    const std::array<TLangText, 5> items = folders
        ? std::array<TLangText, 5>{T::FolderAttributes, T::FolderDate, T::FolderTime, T::FolderDateTime, T::FolderAll}
        : std::array<TLangText, 5>{T::FileAttributes, T::FileDate, T::FileTime, T::FileDateTime, T::FileAll};
    m_change->setTexts(T::Change, items, language);
    m_change->setHint(LangStr(T::ChangeHint, language));
    m_recursive->setText(LangStr(T::Recursive, language));
    m_recursive->setToolTip(LangStr(T::RecursiveHint, language));
    m_attrGroup->setTitle(LangStr(folders ? T::FolderAttributes : T::FileAttributes, language));
    m_stampGroup->setTitle(LangStr(folders ? T::FolderDate : T::FileDate, language));
    m_incGroup->setTitle(LangStr(folders ? T::FolderTime : T::FileTime, language) + QStringLiteral(" – ") +
                         LangStr(T::Increment, language));
    m_readOnly->setText(LangStr(T::ReadOnly, language));
    m_archive->setText(LangStr(T::Archive, language));
    m_hidden->setText(LangStr(T::Hidden, language));
    m_system->setText(LangStr(T::System, language));
    m_abort->setText(LangStr(T::Abort, language));
    m_stamps->relabel(language);
    m_increments->relabel(language);
}

TAttributeSettings TFileAttributes::settings() const
{
    namespace fa = platform;
    TAttributeSettings s;
    s.useFor = m_useFor;
    // qBound maps an index outside 0..4 to the nearest end, so -1 becomes mode 0 and 7 becomes
    // mode 4.
    s.mode = TAttrChangeMode(qBound(0, m_change->itemIndex(), 4));
    s.recursive = m_recursive->isChecked();
    auto bit = [](const QCheckBox *box, quint32 value) { return box->isChecked() ? value : 0u; };
    // Each checked box contributes its platform flag; with ReadOnly and Archive checked the result
    // is faReadOnly | faArchive.
    s.attributes = bit(m_readOnly, fa::faReadOnly) | bit(m_hidden, fa::faHidden) | bit(m_system, fa::faSystem) |
                   bit(m_archive, fa::faArchive);
    s.timeFormat = m_stamps->timeFormat();
    // The stamp grid gives three rows (created, last write and last access), and the increment
    // grid two (created and last write).
    s.created = m_stamps->row(0);
    s.lastWrite = m_stamps->row(1);
    s.lastAccess = m_stamps->row(2);
    s.incCreated = m_increments->row(0);
    s.incLastWrite = m_increments->row(1);
    s.protocolPath = recordPath();
    s.language = m_language;
    return s;
}

QString TFileAttributes::recordPath() const
{
    // The record sits in the working directory, which setWorkingDirectory keeps ending in a slash.
    return ProtocolFile::PathFor(m_workingDirectory, m_protocolFile);
}

} // namespace varnelle
