/*
 * Builds the rename tool's inner widgets and keeps them consistent: the option radio group, a
 * first and a second settings page stack, the target panel and the layer tabs. build creates the
 * widgets and has to run before connectChanges, which connects them. A chosen option selects its
 * pages and sets the target check boxes; any setting change asks for a debounced preview. The
 * quiet counter mutes that request while code itself changes controls. The preview runner fetches
 * its input through previewInput, and its report returns to previewFinished, which stores and
 * shows the old and new names. runFinished ends a rename or undo run, restores the controls and
 * passes the result on through the tool's signals.
 */
#include "gui/rename/FileRenamingPrivate.h"

#include "core/common/ExplorerList.h"
#include "core/rename/FileRenameEngine.h"
#include "gui/common/CaptionFontFit.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/StatusTips.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileList.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/rename/FileRenamingStrings.h"
#include "gui/rename/RenamePreviewRunner.h"
#include "gui/rename/RenameRunner.h"
#include "gui/rename/pages/CasePage.h"
#include "gui/rename/pages/CounterExtrasPage.h"
#include "gui/rename/pages/CounterPage.h"
#include "gui/rename/pages/CutOutPage.h"
#include "gui/rename/pages/DateTimeExtrasPage.h"
#include "gui/rename/pages/DateTimePage.h"
#include "gui/rename/pages/ExtensionPage.h"
#include "gui/rename/pages/ExternalPage.h"
#include "gui/rename/pages/FunctionsPage.h"
#include "gui/rename/pages/InsertPage.h"
#include "gui/rename/pages/MP3Page.h"
#include "gui/rename/pages/OrderPage.h"
#include "gui/rename/pages/ReplacePage.h"
#include "gui/rename/pages/ShortenPage.h"
#include "gui/rename/pages/TTFPage.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>

#include <vector>

namespace varnelle {

namespace S = FileRenamingStrings;

namespace {

/// The component's minimum size.
constexpr int MinWidth = 772;
constexpr int MinHeight = 177;
/// From this width on the second settings pages are shown beside the first ones.
constexpr int WideLayoutWidth = 1070;

/// The option's page in the first page stack, in stack order.
enum FirstPage {
    // The order must match the order in which buildGeneralTab adds pages to firstPages, because
    // firstPageOf's value is used directly as the stack index.
    fpCounter, fpReplace, fpInsert, fpCutOut, fpCase, fpOrder, fpShorten, fpExtension, fpDateTime,
    fpExternal
};
/// The option's second page in the second page stack (spNone: it has none).
enum SecondPage { spCounter, spDateTime, spNone };

// The three counter options share one page. A value outside the switch falls back to the counter
// page.
FirstPage firstPageOf(TRenameOption option)
{
    switch (option) {
    case roNumberIndex:
    case roCharacterIndex:
    case roCompleteName: return fpCounter;
    case roReplace: return fpReplace;
    case roInsert: return fpInsert;
    case roCutOut: return fpCutOut;
    case roCase: return fpCase;
    case roOrder: return fpOrder;
    case roShorten: return fpShorten;
    case roExtension: return fpExtension;
    case roDateTime: return fpDateTime;
    case roExternal: return fpExternal;
    }
    return fpCounter;
}

// spCounter, spDateTime and spNone are indexes 0, 1 and 2 of secondPages: counterExtras,
// dateTimeExtras and the empty widget. Options without extra settings show the empty page.
SecondPage secondPageOf(TRenameOption option)
{
    switch (option) {
    case roNumberIndex:
    case roCharacterIndex:
    case roCompleteName: return spCounter;
    case roDateTime: return spDateTime;
    default: return spNone;
    }
}

bool isCounterOption(TRenameOption option)
{
    return option == roNumberIndex || option == roCharacterIndex || option == roCompleteName;
}

} // namespace


// ---------------------------------------------------------------------------------------------
// Building

void TFileRename::Private::build()
{
    // The tool can't shrink below MinWidth by MinHeight; fitFont shrinks the type rather than the
    // layout.
    q->setMinimumSize(MinWidth, MinHeight);
    auto *row = new QHBoxLayout(q);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    tabs = new QTabWidget(q);
    tabs->setObjectName(QStringLiteral("PageControl"));
    generalTab = buildGeneralTab();
    functions = new FunctionsPage;
    row->addWidget(tabs, 1);
    target = new TargetPanel(q);
    target->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(target, 0);
    // Every page in pages gets its changed signal connected and its texts set in relabel, so the
    // functions page and the target panel are listed with the option pages.
    pages.push_back(functions);
    pages.push_back(target);
    buildTagPages();

    // the tabs' pages are not the tool's children until rebuildTabs shows them
    moreButtons = generalTab->findChildren<QPushButton *>(QStringLiteral("ButtonAdditionalOptions"));
    backButtons = generalTab->findChildren<QPushButton *>(QStringLiteral("ButtonBack"));
    for (QPushButton *b : moreButtons)
        QObject::connect(b, &QPushButton::clicked, q, [this] {
            showSecond = true;
            applyLayout();
        });
    for (QPushButton *b : backButtons)
        QObject::connect(b, &QPushButton::clicked, q, [this] {
            showSecond = false;
            applyLayout();
        });
    for (QPushButton *b : moreButtons + backButtons) {
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);  // the pages keep their size when the buttons go
        b->setSizePolicy(policy);
    }
}

QWidget *TFileRename::Private::buildGeneralTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabGeneral"));
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);

    options = new RadioGroup(QStringLiteral("RadioGroupOptions"), 12, 2, tab, true);
    row->addWidget(options, 0);

    auto *settingsArea = new QWidget(tab);
    settingsArea->setObjectName(QStringLiteral("SettingsArea"));
    auto *pagesRow = new QHBoxLayout(settingsArea);
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(4);
    firstPages = new QStackedWidget(settingsArea);
    firstPages->setObjectName(QStringLiteral("PageControlFirst"));
    secondPages = new QStackedWidget(settingsArea);
    secondPages->setObjectName(QStringLiteral("PageControlSecond"));
    // When both stacks are shown, the first gets three fifths of the spare width and the second
    // two fifths.
    pagesRow->addWidget(firstPages, 3);
    pagesRow->addWidget(secondPages, 2);
    row->addWidget(settingsArea, 1);

    counter = new CounterPage;
    replace = new ReplacePage;
    dateTime = new DateTimePage;
    extension = new ExtensionPage;
    external = new ExternalPage;
    // in FirstPage order
    for (RenameOptionPage *page : std::initializer_list<RenameOptionPage *>{
             counter, replace, new InsertPage, new CutOutPage, new CasePage, new OrderPage,
             new ShortenPage, extension, dateTime, external}) {
        // Pages created inline are reachable only through firstPages and pages.
        firstPages->addWidget(page);
        pages.push_back(page);
    }
    counterExtras = new CounterExtrasPage;
    auto *dateTimeExtras = new DateTimeExtrasPage;
    secondPages->addWidget(counterExtras);
    secondPages->addWidget(dateTimeExtras);
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("Leer"));
    // The empty page fills index spNone, so options without extra settings show a blank second
    // stack.
    secondPages->addWidget(empty);
    pages.push_back(counterExtras);
    pages.push_back(dateTimeExtras);

    // The counter page reads these values when it asks, so it sees lastNumberEnding as
    // previewFinished or runFinished last updated it.
    counter->startConst = [this] { return startConst; };
    counter->lastNumberEnding = [this] { return lastNumberEnding; };
    return tab;
}

void TFileRename::Private::connectChanges()
{
    for (RenameOptionPage *page : pages)
        QObject::connect(page, &RenameOptionPage::changed, q, [this] { settingChanged(); });
    QObject::connect(counterExtras, &CounterExtrasPage::existingNamesChanged, q,
                     [this] { counterStatesChanged(); });
    QObject::connect(options, &RadioGroup::itemChanged, q, [this] { optionChanged(); });
    QObject::connect(external, &ExternalPage::descriptionRequested, q, [this] {
        // A description request during a rename run is ignored. Otherwise the engine gets the
        // current settings and message sink first, so the description matches what the user sees.
        if (runner.isBusy())
            return;
        engine.SetSettings(q->Settings());
        engine.SetMessageSink(currentSink());
        // a null text: no library or no description export (the engine has said so)
        const QString text = engine.FunctionDescription();
        if (!text.isNull())
            external->setDescription(text);
    });
    QObject::connect(tabs, &QTabWidget::currentChanged, q, [this](int index) {
        // currentChanged can report -1 or an index outside tabLayers while tabs are rebuilt, so
        // the index is checked before layerEntered.
        if (index >= 0 && index < int(tabLayers.size()))
            layerEntered(tabLayers[std::size_t(index)]);
    });
    QObject::connect(target->recursiveBox(), &QCheckBox::toggled, q, [this](bool on) { recursiveToggled(on); });
    QObject::connect(target->fileListBox(), &QCheckBox::toggled, q, [this](bool on) { fileListToggled(on); });
    QObject::connect(target->previewButton(), &QPushButton::toggled, q, [this](bool down) { previewToggled(down); });
    QObject::connect(&previewRunner, &RenamePreviewRunner::finished, q,
                     [this](const RenamePreviewReport &report) { previewFinished(report); });
    QObject::connect(&runner, &RenameRunner::finished, q,
                     [this](const RenameRunOutcome &outcome) { runFinished(outcome); });
    // requestPreview passes no settings; the preview runner gets them through this callback as
    // settings plus source.
    previewRunner.takeInput = [this] { return previewInput(); };
    connectTagPages();
}

// ---------------------------------------------------------------------------------------------
// Texts

void TFileRename::Private::relabel()
{
    // The scope guard lowers quiet on every exit. optionChanged at the end runs while quiet is
    // still raised, so relabelling never requests a preview.
    ++quiet;
    const auto restore = qScopeGuard([this] { --quiet; });

    relabelTabs();
    // the option group is refilled last (below), so its rules see the other groups reset
    {
        // Refilling the group emits nothing; optionChanged is called directly at the end instead.
        const QSignalBlocker block(options);
        options->setTexts(S::OptionsCaption, S::OptionItems, language);
    }
    options->setHint(LangStr(S::OptionsHint, language));
    for (QPushButton *b : moreButtons) {
        b->setText(LangStr(S::AdditionalOptions, language));
        b->setToolTip(LangStr(S::AdditionalOptionsHint, language));
    }
    for (QPushButton *b : backButtons) {
        b->setText(LangStr(S::Back, language));
        b->setToolTip(LangStr(S::BackHint, language));
    }
    for (RenameOptionPage *page : pages)
        page->relabel(language);
    // The casts give the initializer list one element type, QWidget pointer.
    for (QWidget *part : {generalTab, static_cast<QWidget *>(functions), static_cast<QWidget *>(target),
                          static_cast<QWidget *>(mp3), static_cast<QWidget *>(ttf)})
        CopyHintsToStatusTips(part);
    // Measurements cached for the old captions no longer apply, so fitFont measures again.
    fontFit.clear();
    optionChanged();
}

void TFileRename::Private::relabelTabs()
{
    for (int i = 0; i < int(tabLayers.size()); ++i) {
        const TLangText *text = nullptr;
        // Tab i takes its caption from tabLayers[i]; the switch covers all four layers.
        switch (tabLayers[std::size_t(i)]) {
        case rlGeneral: text = &S::TabGeneral; break;
        case rlFunctions: text = &S::TabFunctions; break;
        case rlMP3: text = &S::TabMP3; break;
        case rlTTF: text = &S::TabTTF; break;
        }
        tabs->setTabText(i, LangStr(*text, language));
    }
}

void TFileRename::Private::rebuildTabs()
{
    ++quiet;
    const auto restore = qScopeGuard([this] { --quiet; });
    {
        // Blocking the tab widget keeps each removeTab and addTab from calling layerEntered. Only
        // the first tab is entered, once, after the rebuild.
        const QSignalBlocker block(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
        tabLayers.clear();
        const std::pair<TRenameLayer, QWidget *> order[] = {
            {rlGeneral, generalTab}, {rlFunctions, functions}, {rlMP3, mp3}, {rlTTF, ttf}};
        // Tabs always follow this order, whatever order layers lists them in. Layers {rlGeneral,
        // rlMP3} give tab 0 General and tab 1 MP3, with tabLayers {rlGeneral, rlMP3}.
        for (const auto &[layer, page] : order) {
            if (layers.contains(layer)) {
                tabs->addTab(page, QString());
                tabLayers.push_back(layer);
            }
        }
    }
    relabelTabs();
    // With no layers there are no tabs, and no layer is entered.
    if (!tabLayers.empty()) {
        tabs->setCurrentIndex(0);
        layerEntered(tabLayers.front());
    }
}

// ---------------------------------------------------------------------------------------------
// Rules

void TFileRename::Private::optionChanged()
{
    // The radio group's item index is read as the option value, so the items must be in
    // TRenameOption order.
    const auto option = TRenameOption(options->itemIndex());
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        firstPages->setCurrentIndex(firstPageOf(option));
        secondPages->setCurrentIndex(secondPageOf(option));
        // A new option opens on its first page in the narrow layout.
        showSecond = false;

        // the boxes follow the option only while the General layer shows it (a language change
        // resets the option on any layer)
        const bool general = activeLayer == rlGeneral;
        QCheckBox *recursive = target->recursiveBox();
        if (general) {
            switch (option) {
            case roNumberIndex:
            case roCharacterIndex:
            case roCompleteName:
                // Counter options uncheck and lock the recursive box. Cut-out only locks it and
                // keeps its state. All other options unlock it.
                recursive->setChecked(false);
                recursive->setEnabled(false);
                break;
            case roCutOut: recursive->setEnabled(false); break;
            default: recursive->setEnabled(true); break;
            }
            // Logical sorting is offered only for the number and character index options.
            target->logicalSortingBox()->setEnabled(option == roNumberIndex || option == roCharacterIndex);
        }
        if (option == roReplace)
            replace->clear();
        counterStatesChanged();
        applyLayout();
        if (general && isCounterOption(option) && q->isVisible())
            counter->focusMainName();
    }
    // Called after the scope has lowered quiet, so a user's choice of option asks for a preview
    // unless an outer caller still holds quiet.
    settingChanged();
}

void TFileRename::Private::counterStatesChanged()
{
    const auto option = TRenameOption(options->itemIndex());
    // The page's second argument is true only for the complete-name option while its
    // existing-names choice is enNumberIndex.
    counter->setOption(option, option == roCompleteName && counterExtras->existingNames() == enNumberIndex);
    counterExtras->setCompleteName(option == roCompleteName);
}

void TFileRename::Private::layerEntered(TRenameLayer layer)
{
    leavingLayer(layer);
    activeLayer = layer;
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        QCheckBox *useFileList = target->fileListBox();
        if (layer == rlGeneral) {
            // Entering General resets the option to number index. If it is already chosen,
            // optionChanged is called directly so its rules are applied again.
            if (options->itemIndex() == roNumberIndex)
                optionChanged();
            else
                options->setItemIndex(roNumberIndex);
            useFileList->setEnabled(true);
        } else {
            // Outside General, recursion is allowed but unchecked, the file list is unchecked and
            // locked, and logical sorting is locked.
            target->recursiveBox()->setEnabled(true);
            target->recursiveBox()->setChecked(false);
            target->logicalSortingBox()->setEnabled(false);
            useFileList->setChecked(false);
            useFileList->setEnabled(false);
        }
    }
    // These run after quiet is lowered, so the preview update and the filter signal see the
    // finished state.
    showCurrentFile();
    Q_EMIT q->OnPageControlChange(q->CurrentFileExtFilter());
    q->UpdatePreview();
}

void TFileRename::Private::applyLayout()
{
    // Width 900 with a counter option: hasSecond is true, and the first stack shows with its More
    // button until More sets showSecond, which swaps in the second stack and its Back button. From
    // width 1070 both stacks show and the buttons hide.
    const bool wide = q->width() >= WideLayoutWidth;
    const bool hasSecond = secondPageOf(TRenameOption(options->itemIndex())) != spNone;
    if (wide || !hasSecond)
        showSecond = false;
    firstPages->setVisible(wide || !showSecond);
    secondPages->setVisible(wide || showSecond);
    for (QPushButton *b : moreButtons)
        b->setVisible(!wide && hasSecond);
    for (QPushButton *b : backButtons)
        b->setVisible(!wide);
    fitFont();
}

void TFileRename::Private::fitFont()
{
    // Captions are long and the tool may be as small as its minimum size. Where they need more
    // room than the tool has, the options go into one scrolling column and the type gets smaller,
    // down to a readable floor. Measured only once the style has polished the controls.
    if (fitting || !q->layout() || !q->isVisible())
        return;
    fitting = true;
    const auto restore = qScopeGuard([this] { fitting = false; });
    const QFont base = q->parentWidget() ? q->parentWidget()->font() : QApplication::font();
    // pointSizeF is not positive when a font size was given in pixels; 9 points is assumed then.
    const qreal basePoints = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    const bool wide = q->width() >= WideLayoutWidth;
    const bool firstShown = firstPages->isVisibleTo(q);
    // the controls shown or hidden per option keep their room, so the need depends on the
    // texts and the layout only
    const QString state = QStringLiteral("%1/%2/%3/%4").arg(int(language)).arg(wide).arg(firstShown).arg(basePoints);
    QFont font = base;
    auto apply = [&](qreal points, int columns) {
        font.setPointSizeF(points);
        // The font is set only when it differs, avoiding a needless relayout on each trial.
        if (q->font() != font)
            q->setFont(font);
        dateTime->fitMaskedFields();
        options->setColumns(columns);
    };
    const CaptionFontFit::Choice choice =
        fontFit.choose(state, basePoints, q->size(), {2, 1}, [&](qreal points, int columns) {
            apply(points, columns);
            QSize need = CaptionFontFit::layoutNeed(q);
            if (!wide) {
                // one page stack at a time: the same type for both, sized for the wider one
                const int first = firstPages->minimumSizeHint().width();
                const int second = secondPages->minimumSizeHint().width();
                // In the narrow layout only one stack is measured, so the difference is added.
                // First 400 wide and second 520 with the first shown adds 120; if the shown stack
                // is the wider one, max adds 0.
                need.rwidth() += std::max(0, firstShown ? second - first : first - second);
            }
            return need;
        });
    // The trials leave the last tried size in place, so the chosen size and column count are
    // applied again.
    apply(choice.points, choice.variant);
}

void TFileRename::Private::recursiveToggled(bool on)
{
    // Recursion and the file list exclude each other. Unchecking the file list here also runs
    // fileListToggled through its toggled signal.
    if (on && target->fileListBox()->isChecked())
        target->fileListBox()->setChecked(false);
    settingChanged();
}

void TFileRename::Private::fileListToggled(bool on)
{
    // quiet mutes the preview request that unchecking the recursive box would make; one request
    // follows below.
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        if (on && target->recursiveBox()->isChecked())
            target->recursiveBox()->setChecked(false);
    }
    Q_EMIT q->OnUseFileListClick(on);
    // Turning the file list off while the preview is down cancels the running preview and clears
    // the shown names instead of recomputing.
    if (!on && previewDown()) {
        previewRunner.cancel();
        if (preview)
            preview->ClearPreview();
        return;
    }
    settingChanged();
}

void TFileRename::Private::previewToggled(bool down)
{
    // Pressing the button updates here only with a file list present and a file list or recursive
    // target checked. Releasing it cancels any running preview. The signal is emitted in every
    // case.
    if (!down)
        previewRunner.cancel();
    else if (fileList && (target->fileListBox()->isChecked() || target->recursiveBox()->isChecked()))
        q->UpdatePreview();
    Q_EMIT q->OnPreviewClick(down);
}

void TFileRename::Private::settingChanged()
{
    if (quiet == 0)
        requestPreview(true);
}

// ---------------------------------------------------------------------------------------------
// Preview and run off the user-interface thread

bool TFileRename::Private::previewDown() const { return target->previewButton()->isChecked(); }

void TFileRename::Private::requestPreview(bool debounce)
{
    // No preview while the button is up, without an explorer, or while a rename or MP3 run is
    // busy.
    if (!previewDown() || !explorer || runner.isBusy() || mp3Runner.isBusy())
        return;
    // With nothing selected and neither a recursive nor a file-list target, nothing can be
    // previewed, so the old preview is cleared.
    if (explorer->SelectedCount() == 0 && !target->recursiveBox()->isChecked()
        && !target->fileListBox()->isChecked()) {
        previewRunner.cancel();
        if (preview)
            preview->ClearPreview();
        return;
    }
    // Setting changes are debounced through schedule; other callers can start at once.
    if (debounce)
        previewRunner.schedule();
    else
        previewRunner.startNow();
}

RenameSource TFileRename::Private::source(const TRenameSettings &settings) const
{
    RenameSource source;
    if (explorer)
        source = RenameSource::FromSelection(*explorer);
    // The file list's names are used only when the settings ask for it and a file list exists;
    // otherwise only the explorer selection is used.
    if (settings.UseFileList && fileList)
        source.fileList = fileList->Files();
    return source;
}

RenamePreviewInput TFileRename::Private::previewInput() const
{
    RenamePreviewInput input;
    input.settings = q->Settings();
    input.source = source(input.settings);
    return input;
}

void TFileRename::Private::showCheck(const RenameCheck &check)
{
    // Checks not marked as shown are dropped silently.
    if (check.shown())
        currentSink()->LangMessageDlg(RenameCheckText(check, language), check.type(), mbOK, language);
}

void TFileRename::Private::previewFinished(const RenamePreviewReport &report)
{
    // a pattern being typed is shown in the title strip, with the names as they are
    if (!report && report.error().code == RenameCheckCode::InvalidPattern) {
        // Old names appear on both sides, so nothing seems renamed; the stored name lists stay
        // unchanged.
        if (preview && previewDown()) {
            preview->setFileNamesOld(oldNames);
            preview->setFileNamesNew(oldNames);
            preview->ShowNames();
            preview->ShowPatternError(RenameCheckText(report.error(), language));
        }
        return;
    }
    // a check that ended the computation says why and leaves the shown names alone
    if (!report) {
        showCheck(report.error());
        return;
    }
    const RenamePlan &plan = report.value();
    // Notices are shown even when the preview button was released meanwhile; only the names depend
    // on it.
    for (const RenameCheck &notice : plan.notices)
        showCheck(notice);
    if (!previewDown())
        return;
    oldNames = plan.oldNames;
    newNames = plan.newNames;
    // A negative value means the plan found no number ending, so the last one stays.
    if (plan.lastNumberEnding >= 0)
        lastNumberEnding = plan.lastNumberEnding;
    if (preview) {
        preview->setFileNamesNew(newNames);
        preview->setFileNamesOld(oldNames);
        preview->ShowNames();
    }
}

void TFileRename::Private::setWorking(bool working)
{
    // the settings stay as the run took them; the tool's commands wait for its end
    tabs->setEnabled(!working);
    target->setEnabled(!working);
    if (working)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFileRename::Private::runFinished(const RenameRunOutcome &outcome)
{
    setWorking(false);
    // An undo run only refreshes the explorer and reports the undo; the name lists are left alone.
    if (outcome.undo) {
        if (explorer)
            explorer->Refresh();
        Q_EMIT q->OnUndo();
        return;
    }
    // A run that returned no names keeps the previous old and new names.
    if (!outcome.oldNames.isEmpty()) {
        oldNames = outcome.oldNames;
        newNames = outcome.newNames;
    }
    if (outcome.lastNumberEnding >= 0)
        lastNumberEnding = outcome.lastNumberEnding;
    // OnRename is emitted only when a rename happened, carrying whether it can be undone.
    if (outcome.renamed)
        Q_EMIT q->OnRename(outcome.undoPossible);
}

} // namespace varnelle
