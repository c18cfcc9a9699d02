/*
 * Builds the panel for a numbered folder series: stem and suffix fields, start and end fields with
 * up/down controls, a zeros check box, a preview label and a destination field. Every edit, toggle
 * and up/down click recomputes the preview from params(). CreateSeries checks both numbers and
 * picks a root: the destination field, else the list's current folder. It then disables the button
 * and runs CreateFolderSeries through a ToolRun. finished re-enables the button, shows each
 * failure, refreshes the list and emits OnSeriesCreated with a count text. The destructor aborts
 * any run still going.
 */
#include "gui/folders/FolderSeries.h"

#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/folders/FolderSeriesTexts.h"
#include "core/platform/PathNames.h"
#include "gui/common/ToolRun.h"
#include "gui/common/UpDownLong.h"
#include "gui/folders/DestinationField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace varnelle {

namespace S = FolderSeriesStrings;

namespace {

// %1 is replaced by the rejected text of the field.
constexpr TLangText NotANumber = EnDe("\"%1\" is not a valid integer value.", "\"%1\" ist kein gültiger Integerwert.");

// The validator accepts digits only, and also the empty text, since the pattern allows zero
// digits. An emptied field therefore reaches CreateSeries, where parsing fails. The up/down runs
// from 0 to 2147483647, the largest 32-bit signed int, without thousands separators. The up/down
// is handed back through the reference parameter.
QLineEdit *numberField(QWidget *parent, const char *name, TCustomUpDownLong *&upDown)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    upDown = new TCustomUpDownLong(parent);
    upDown->setObjectName(QLatin1String(name) + QStringLiteral("UpDown"));
    upDown->setMin(0);
    upDown->setMax(2147483647);
    upDown->setThousands(false);
    upDown->setAssociate(edit);
    return edit;
}

} // namespace

// The busy cursor is off for this run. setLanguage comes last, after every widget and connection
// exists, because it writes the stem and calls updatePreview on those widgets.
TFolderSeries::TFolderSeries(QWidget *parent) : QWidget(parent), m_run(new ToolRun(this))
{
    m_run->setBusyCursor(false);
    setMinimumSize(776, 177);
    auto *g = new QGridLayout(this);
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_nameLabel = label("LabelName");
    m_stem = new QLineEdit(this);
    m_stem->setObjectName(QStringLiteral("EditName"));
    m_suffixLabel = label("LabelSuffix");
    m_suffix = new QLineEdit(this);
    m_suffix->setObjectName(QStringLiteral("EditSuffix"));
    m_startLabel = label("LabelStartValue");
    m_start = numberField(this, "EditStartValue", m_startUpDown);
    m_endLabel = label("LabelEndValue");
    m_end = numberField(this, "EditEndValue", m_endUpDown);
    m_zeros = new QCheckBox(this);
    m_zeros->setObjectName(QStringLiteral("CheckBoxZeros"));
    m_create = new QPushButton(this);
    m_create->setObjectName(QStringLiteral("ButtonCreateSeries"));
    m_preview = label("PanelPreview");
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setMinimumHeight(28);
    m_destinationLabel = label("LabelDestination");
    m_destination = new DestinationField(this);
    m_destination->setObjectName(QStringLiteral("EditDestination"));

    // The up/downs place themselves beside their fields; the rows keep room for them.
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(m_start);
    // The spacing is the up/down's width plus 2 pixels, so the field does not stretch under it.
    startRow->addSpacing(m_startUpDown->width() + 2);
    auto *endRow = new QHBoxLayout;
    endRow->addWidget(m_end);
    endRow->addSpacing(m_endUpDown->width() + 2);
    g->addWidget(m_nameLabel, 0, 0);
    g->addWidget(m_stem, 1, 0);
    g->addWidget(m_suffixLabel, 0, 1);
    g->addWidget(m_suffix, 1, 1);
    g->addWidget(m_startLabel, 0, 2);
    g->addLayout(startRow, 1, 2);
    g->addWidget(m_endLabel, 0, 3);
    g->addLayout(endRow, 1, 3);
    g->addWidget(m_zeros, 2, 0);
    g->addWidget(m_preview, 2, 1, 1, 3);
    g->addWidget(m_destinationLabel, 3, 0);
    g->addWidget(m_destination, 3, 1, 1, 2);
    g->addWidget(m_create, 3, 3);
    g->setRowStretch(4, 1);

    for (QLineEdit *e : {m_stem, m_suffix, m_start, m_end})
        connect(e, &QLineEdit::textChanged, this, &TFolderSeries::updatePreview);
    connect(m_zeros, &QCheckBox::toggled, this, &TFolderSeries::updatePreview);
    // A start raised past the end carries the end with it. For example, start 13 and end 12 sets
    // the end to "13". This keeps start at or below end after an up/down click, though typing can
    // still reverse them.
    connect(m_startUpDown, &TCustomUpDownLong::OnClick, this, [this] {
        if (m_start->text().toLongLong() > m_end->text().toLongLong())
            m_end->setText(m_start->text());  // the end follows a start raised past it
        updatePreview();
    });
    connect(m_endUpDown, &TCustomUpDownLong::OnClick, this, &TFolderSeries::updatePreview);
    connect(m_create, &QPushButton::clicked, this, &TFolderSeries::CreateSeries);
    setLanguage(lgGerman);
}

// Stops any running job before the widgets its report would touch are destroyed.
TFolderSeries::~TFolderSeries()
{
    m_run->abort();
}

bool TFolderSeries::isBusy() const
{
    return m_run->isBusy();
}

// Overwrites whatever stem the user typed with the language's default stem.
void TFolderSeries::setLanguage(TLanguage language)
{
    FLanguage = language;
    m_stem->setText(LangStr(S::DefaultStem, language));
    relabel();
}

void TFolderSeries::relabel()
{
    const TLanguage l = FLanguage;
    m_nameLabel->setText(LangStr(S::Name, l));
    m_stem->setToolTip(LangStr(S::NameHint, l));
    m_suffixLabel->setText(LangStr(S::Suffix, l));
    m_startLabel->setText(LangStr(S::StartValue, l));
    m_endLabel->setText(LangStr(S::EndValue, l));
    m_zeros->setText(LangStr(S::Zeros, l));
    m_create->setText(LangStr(S::Create, l));
    m_create->setToolTip(LangStr(S::CreateHint, l));
    m_preview->setToolTip(LangStr(S::Preview, l));
    m_destinationLabel->setText(LangStr(S::Destination, l));
    m_destination->relabel(l);
    updatePreview();
}

// Text that does not parse gives 0 for start or end. endText keeps the end exactly as typed for
// the engine. The root is the destination field as typed, possibly empty.
FolderSeriesParams TFolderSeries::params() const
{
    FolderSeriesParams p;
    p.stem = m_stem->text();
    p.suffix = m_suffix->text();
    p.start = m_start->text().toLongLong();
    p.end = m_end->text().toLongLong();
    p.endText = m_end->text();
    p.zeros = m_zeros->isChecked();
    p.root = m_destination->text();
    return p;
}

QString TFolderSeries::PreviewText() const
{
    return m_preview->text();
}

void TFolderSeries::updatePreview()
{
    m_preview->setText(SeriesPreviewText(params()));
}

void TFolderSeries::CreateSeries()
{
    if (!FList || m_run->isBusy())
        return;
    FolderSeriesParams p = params();
    // Both fields must parse as integers. An empty field, for instance, gives ok == false and
    // shows the message with empty quotes. Only the first bad field is reported.
    for (QLineEdit *field : {m_start, m_end}) {
        bool ok = false;
        field->text().toLongLong(&ok);
        if (!ok) {
            if (m_sink)
                m_sink->LangMessageDlg(LangStr(NotANumber, FLanguage).arg(field->text()), mtError, mbOK, FLanguage);
            return;
        }
    }
    // An empty destination falls back to the list's folder. If that is empty too, nothing is
    // created and no message is shown.
    if (p.root.isEmpty())
        p.root = FList->CurrentFolder();
    if (p.root.isEmpty())
        return;  // the list shows no folder of the file system
    p.root = IncludeTrailingPathDelimiter(p.root);
    // The button stays disabled until finished runs, so a second click cannot start an overlapping
    // series.
    m_create->setEnabled(false);
    m_run->start<FolderSeriesReport>([p](JobControl &c) { return CreateFolderSeries(p, c); },
                                     [this](const FolderSeriesReport &report) { finished(report); });
}

// One warning per failed folder is shown before the list is refreshed and the count text is
// emitted.
void TFolderSeries::finished(const FolderSeriesReport &report)
{
    m_create->setEnabled(true);
    for (const auto &item : report.items.items)
        if (m_sink)
            m_sink->LangMessageDlg(SeriesFailureText(platform::DisplayPath(item.path), FLanguage), mtWarning, mbOK,
                                   FLanguage);
    if (FList)
        FList->Refresh();
    Q_EMIT OnSeriesCreated(SeriesCountText(report, FLanguage));
}

} // namespace varnelle
