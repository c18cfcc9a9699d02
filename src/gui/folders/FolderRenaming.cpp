/*
 * Builds the folder rename widget: a five-item option group on the left switches a stacked widget
 * of five pages, and a recursive check box and a checkable preview button sit beside them. Every
 * control change ends in settingChanged, which asks for a new preview. params() reads the controls
 * into a FolderRenameParams, and setParams writes one back. Preview results arrive through
 * m_previewRead and reach the filename preview only while the preview button is checked. Runs go
 * through m_run, whose finished signal leads to runEnded.
 */
#include "gui/folders/FolderRenaming.h"

#include "core/common/ExplorerList.h"
#include "core/common/ProtocolFile.h"
#include "core/folders/FolderRenameTexts.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/ToolRun.h"
#include "gui/folders/FolderRenamingStrings.h"
#include "gui/common/FileRenamingPreview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnelle {

namespace S = FolderRenamingStrings;

namespace {

// The spin's inner line edit is made read-only. If findChild finds none, the spin is returned as
// it is.
QSpinBox *makeSpin(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    // numbers are set with the up/down buttons only
    if (auto *edit = spin->findChild<QLineEdit *>())
        edit->setReadOnly(true);
    return spin;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The page is created without a parent and its grid is handed back through the reference. It gets
// its parent only when it is added to m_pages.
QWidget *makePage(const char *name, QGridLayout *&grid)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    return page;
}

} // namespace

TFolderRename::TFolderRename(QWidget *parent) : QWidget(parent),
      m_run(new ToolRun(this)),
      m_previewRead([this](const FolderPlanResult &plan) {
          if (plan)
              previewReady(true, plan->oldNames, plan->newNames);
          else
              previewReady(false, {}, {});
          // a pattern being typed is named in the title strip, not in a message box
          if (!plan && plan.error().code == FolderCheckCode::InvalidPattern && FFilenamePreview && PreviewActive())
              FFilenamePreview->ShowPatternError(FolderCheckText(plan.error(), FLanguage));
      })
{
    setMinimumSize(772, 177);
    auto *row = new QHBoxLayout(this);
    m_options = new RadioGroup(QStringLiteral("RadioGroupOptions"), 5, 1, this);
    row->addWidget(m_options);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlOptions"));
    buildPages();
    row->addWidget(m_pages, 1);
    auto *side = new QVBoxLayout;
    m_recursive = new QCheckBox(this);
    m_recursive->setObjectName(QStringLiteral("CheckBoxRecursive"));
    m_preview = new QToolButton(this);
    m_preview->setObjectName(QStringLiteral("ButtonPreview"));
    m_preview->setCheckable(true);
    m_preview->setMinimumWidth(120);
    side->addWidget(m_recursive);
    side->addWidget(m_preview);
    side->addStretch(1);
    row->addLayout(side);

    // The page follows the chosen rule. Any negative index falls back to page 0, so the stack
    // never gets an invalid index.
    connect(m_options, &RadioGroup::itemChanged, this, [this](int index) {
        m_pages->setCurrentIndex(qMax(0, index));
        settingChanged();
    });
    connect(m_recursive, &QCheckBox::toggled, this, &TFolderRename::settingChanged);
    // The signal goes out before UpdatePreview so that the owner can rebind the list, for example
    // to the left pane, before the preview is gathered for it.
    connect(m_preview, &QToolButton::toggled, this, [this](bool on) {
        Q_EMIT OnPreviewClick(on);
        UpdatePreview();
    });
    m_run->setBusyCursor(false);
    connect(m_run, &ToolRun::finished, this, &TFolderRename::runEnded);
    // This comes last because setLanguage writes into every label and group, which exist only
    // after buildPages and the side controls.
    setLanguage(lgGerman);
}

TFolderRename::~TFolderRename() = default;

// Pages are added in the option group's order (replace, insert, cut out, case, shorten), so the
// group's index doubles as the stack index and as the FolderRule cast in params().
void TFolderRename::buildPages()
{
    QGridLayout *g = nullptr;
    QWidget *page = makePage("ZkErsetzen", g);
    m_seriesLabel = makeLabel(page, "LabelSymbolSeries");
    m_series = makeEdit(page, "EditSymbolSeries");
    m_byLabel = makeLabel(page, "LabelReplaceThrough");
    m_by = makeEdit(page, "EditReplaceThrough");
    g->addWidget(m_seriesLabel, 0, 0);
    g->addWidget(m_series, 1, 0);
    g->addWidget(m_byLabel, 0, 1);
    g->addWidget(m_by, 1, 1);
    m_regex = new QCheckBox(page);
    m_regex->setObjectName(QStringLiteral("CheckBoxRegex"));
    g->addWidget(m_regex, 2, 0);
    g->setRowStretch(3, 1);
    connect(m_regex, &QCheckBox::toggled, this, &TFolderRename::settingChanged);
    m_pages->addWidget(page);

    page = makePage("ZkEinsetzen", g);
    m_insertLabel = makeLabel(page, "LabelInsertText");
    m_insertText = makeEdit(page, "EditInsertText");
    m_insertPosLabel = makeLabel(page, "LabelInsertPosition");
    // The insert position starts at 0, while the cut position below starts at 1. Each spin stops
    // at 255.
    m_insertPos = makeSpin(page, "SpinInsertPosition", 0, 255, 0);
    m_insertFrom = new RadioGroup(QStringLiteral("RadioGroupInsertFrom"), 2, 1, page);
    g->addWidget(m_insertLabel, 0, 0);
    g->addWidget(m_insertText, 1, 0);
    g->addWidget(m_insertPosLabel, 2, 0);
    g->addWidget(m_insertPos, 3, 0);
    g->addWidget(m_insertFrom, 0, 1, 4, 1);
    g->setRowStretch(4, 1);
    m_pages->addWidget(page);

    page = makePage("ZkAusschneiden", g);
    m_cutCountLabel = makeLabel(page, "LabelCutCount");
    m_cutCount = makeSpin(page, "SpinCutCount", 0, 255, 0);
    m_cutPosLabel = makeLabel(page, "LabelCutPosition");
    m_cutPos = makeSpin(page, "SpinCutPosition", 1, 255, 1);
    m_cutFrom = new RadioGroup(QStringLiteral("RadioGroupCutFrom"), 2, 1, page);
    g->addWidget(m_cutCountLabel, 0, 0);
    g->addWidget(m_cutCount, 1, 0);
    g->addWidget(m_cutPosLabel, 2, 0);
    g->addWidget(m_cutPos, 3, 0);
    g->addWidget(m_cutFrom, 0, 1, 4, 1);
    g->setRowStretch(4, 1);
    m_pages->addWidget(page);

    page = makePage("GkSchreiben", g);
    m_case = new RadioGroup(QStringLiteral("RadioGroupCase"), 5, 2, page);
    g->addWidget(m_case, 0, 0);
    g->setRowStretch(1, 1);
    m_pages->addWidget(page);

    page = makePage("OnKuerzen", g);
    m_shortenLabel = makeLabel(page, "LabelShortenTo");
    m_shortenTo = makeSpin(page, "SpinShortenTo", 0, 255, 0);
    m_shortenFrom = new RadioGroup(QStringLiteral("RadioGroupShortenFrom"), 2, 1, page);
    g->addWidget(m_shortenLabel, 0, 0);
    g->addWidget(m_shortenTo, 1, 0);
    g->addWidget(m_shortenFrom, 0, 1, 3, 1);
    g->setRowStretch(2, 1);
    m_pages->addWidget(page);

    // The text, spin and radio controls of all pages feed the same slot; the regex box was
    // connected above.
    for (QLineEdit *e : {m_series, m_by, m_insertText})
        connect(e, &QLineEdit::textChanged, this, &TFolderRename::settingChanged);
    for (QSpinBox *s : {m_insertPos, m_cutCount, m_cutPos, m_shortenTo})
        connect(s, &QSpinBox::valueChanged, this, &TFolderRename::settingChanged);
    for (RadioGroup *r : {m_insertFrom, m_cutFrom, m_case, m_shortenFrom})
        connect(r, &RadioGroup::itemChanged, this, &TFolderRename::settingChanged);
}

void TFolderRename::setLanguage(TLanguage l)
{
    FLanguage = l;
    m_options->setTexts(S::Options, S::OptionItems, l);
    // The page is set again from the group's index after its texts change, so the shown page
    // matches the selected item.
    m_pages->setCurrentIndex(qMax(0, m_options->itemIndex()));
    m_seriesLabel->setText(LangStr(S::SymbolSeries, l));
    m_byLabel->setText(LangStr(S::ReplaceThrough, l));
    m_regex->setText(LangStr(S::RegularExpression, l));
    m_regex->setToolTip(LangStr(S::RegularExpressionHint, l));
    m_insertLabel->setText(LangStr(S::SignSeriesToInsert, l));
    m_insertPosLabel->setText(LangStr(S::Position, l));
    m_cutCountLabel->setText(LangStr(S::SignsToRemove, l));
    m_cutPosLabel->setText(LangStr(S::Position, l));
    m_shortenLabel->setText(LangStr(S::ShortenTo, l));
    m_insertFrom->setTexts(S::PositionFrom, S::FromItems, l);
    m_cutFrom->setTexts(S::PositionFrom, S::FromItems, l);
    m_shortenFrom->setTexts(S::RemoveFrom, S::FromItems, l);
    m_case->setTexts(S::CaseCaption, S::CaseItems, l);
    m_recursive->setText(LangStr(S::Recursive, l));
    m_recursive->setToolTip(LangStr(S::RecursiveHint, l));
    m_preview->setText(LangStr(S::Preview, l));
}

void TFolderRename::setWorkingDirectory(const QString &folder)
{
    // "C:/work" becomes "C:/work/", while "C:/work/" and an empty string stay unchanged, so
    // recordPath can join without checking for the separator.
    FWorkingDirectory = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

bool TFolderRename::PreviewActive() const
{
    return m_preview->isChecked();
}

void TFolderRename::setPreviewActive(bool on)
{
    m_preview->setChecked(on);
}

bool TFolderRename::SearchRecursive() const
{
    return m_recursive->isChecked();
}

void TFolderRename::setSearchRecursive(bool on)
{
    m_recursive->setChecked(on);
}

FolderRenameParams TFolderRename::params() const
{
    FolderRenameParams p;
    // Each index is clamped at 0 before its enum cast, so a negative group index reads as the
    // first rule or choice.
    p.rule = FolderRule(qMax(0, m_options->itemIndex()));
    p.series = m_series->text();
    p.replaceBy = m_by->text();
    p.regex = m_regex->isChecked();
    p.insertText = m_insertText->text();
    p.insertPosition = m_insertPos->value();
    p.insertFrom = TPositionFrom(qMax(0, m_insertFrom->itemIndex()));
    p.cutCount = m_cutCount->value();
    p.cutPosition = m_cutPos->value();
    p.cutFrom = TPositionFrom(qMax(0, m_cutFrom->itemIndex()));
    p.caseMode = TCaseMode(qMax(0, m_case->itemIndex()));
    p.shortenTo = m_shortenTo->value();
    p.shortenFrom = TPositionFrom(qMax(0, m_shortenFrom->itemIndex()));
    p.recursive = m_recursive->isChecked();
    p.language = FLanguage;
    return p;
}

// Each setter may fire its own change signal and run a preview. The explicit call at the end makes
// sure a preview follows even when no setter changed anything.
void TFolderRename::setParams(const FolderRenameParams &p)
{
    {
        m_options->setItemIndex(int(p.rule));
        m_series->setText(p.series);
        m_by->setText(p.replaceBy);
        m_regex->setChecked(p.regex);
        m_insertText->setText(p.insertText);
        m_insertPos->setValue(p.insertPosition);
        m_insertFrom->setItemIndex(p.insertFrom);
        m_cutCount->setValue(p.cutCount);
        m_cutPos->setValue(p.cutPosition);
        m_cutFrom->setItemIndex(p.cutFrom);
        m_case->setItemIndex(p.caseMode);
        m_shortenTo->setValue(p.shortenTo);
        m_shortenFrom->setItemIndex(p.shortenFrom);
        m_recursive->setChecked(p.recursive);
    }
    settingChanged();
}

QString TFolderRename::recordPath() const
{
    return ProtocolFile::PathFor(FWorkingDirectory, FProtocolFile);
}

void TFolderRename::settingChanged()
{
    UpdatePreview();
}

void TFolderRename::previewReady(bool ok, const QStringList &oldNames, const QStringList &newNames)
{
    // A result that arrives after the preview was switched off, or with no preview attached, is
    // dropped.
    if (!FFilenamePreview || !PreviewActive())
        return;
    if (!ok) {
        // A failed plan clears the preview, so names from an earlier setting do not stay on
        // screen.
        FFilenamePreview->ClearPreview();
        return;
    }
    FFilenamePreview->setFileNamesOld(oldNames);
    FFilenamePreview->setFileNamesNew(newNames);
    FFilenamePreview->ShowNames();
}

} // namespace varnelle
