#include "gui/rename/FileRenaming.h"

#include "core/common/CommandAbort.h"
#include "core/common/ExplorerList.h"
#include "gui/rename/FileRenamingStrings.h"
#include "core/rename/FileRenameEngine.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenamingPreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace varnelle {

namespace S = FileRenamingStrings;

namespace {

/// The component's minimum size.
constexpr int MinWidth = 772;
constexpr int MinHeight = 177;
/// From this width on the second settings pages are shown beside the first ones.
constexpr int WideLayoutWidth = 1070;

/// The built-in entries of the two extension boxes.
const char *const ExtensionPresets[] = {"*.bak", "*.doc", "*.exe", "*.gif", "*.htm", "*.html",
                                        "*.jpeg", "*.jpg", "*.mp3", "*.mpeg", "*.mpg", "*.pas",
                                        "*.res", "*.tmp", "*.txt", "*.vqf", "*.zip"};

/// A titled group of radio buttons with one checked item, refilled from text tables. A scrolling
/// group keeps its buttons in a scroll area, so it can be lower than its items.
class RadioGroup : public QGroupBox
{
public:
    RadioGroup(const char *name, int itemCount, int columns, QWidget *parent, bool scrolling = false)
        : QGroupBox(parent), m_group(new QButtonGroup(this))
    {
        setObjectName(QString::fromLatin1(name));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(3, 1, 3, 1);
        QWidget *holder = this;
        if (scrolling) {
            m_scroll = new QScrollArea(this);
            m_scroll->setFrameShape(QFrame::NoFrame);
            m_scroll->setWidgetResizable(true);
            m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            holder = new QWidget;
            m_scroll->setWidget(holder);
            outer->addWidget(m_scroll);
        }
        m_grid = new QGridLayout;
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setHorizontalSpacing(6);
        m_grid->setVerticalSpacing(0);
        if (scrolling)
            holder->setLayout(m_grid);
        else
            outer->addLayout(m_grid);
        for (int i = 0; i < itemCount; ++i) {
            auto *button = new QRadioButton(holder);
            button->setObjectName(objectName() + QString::number(i));
            m_group->addButton(button, i);
        }
        setColumns(columns);
        m_group->button(0)->setChecked(true);
        if (scrolling)
            QObject::connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool on) {
                if (on)
                    revealChecked();
            });
    }

    /// Scrolls the checked item into view once the layout has settled.
    void revealChecked()
    {
        if (!m_scroll)
            return;
        QTimer::singleShot(0, this, [this] {
            if (QAbstractButton *b = m_group->checkedButton())
                m_scroll->ensureWidgetVisible(b, 0, 2);
        });
    }

    int columns() const { return m_columns; }
    void setColumns(int columns)
    {
        m_columns = columns;
        const QList<QAbstractButton *> buttons = m_group->buttons();
        for (QAbstractButton *b : buttons)
            m_grid->removeWidget(b);
        for (int r = 0; r < m_grid->rowCount(); ++r)
            m_grid->setRowStretch(r, 0);
        const int count = int(buttons.size());
        const int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i)
            m_grid->addWidget(m_group->button(i), i % rows, i / rows);
        m_grid->setRowStretch(rows, 1);
        revealChecked();
        if (m_scroll) {
            // as wide as the buttons need, so only the height scrolls; one column scrolls, more
            // columns show every item
            const QSize need = m_scroll->widget()->minimumSizeHint();
            m_scroll->setMinimumWidth(need.width() + m_scroll->verticalScrollBar()->sizeHint().width());
            m_scroll->setMinimumHeight(columns > 1 ? need.height() : need.height() * 3 / count);
        }
    }
    /// Re-measures the scroll area after the texts or the font changed.
    void updateScrollWidth() { setColumns(m_columns); }

    template <std::size_t N>
    void setTexts(const TLangText &caption, const std::array<TLangText, N> &items, TLanguage language)
    {
        setTitle(LangStr(caption, language));
        for (std::size_t i = 0; i < N; ++i)
            m_group->button(int(i))->setText(LangStr(items[i], language));
        if (m_scroll)
            updateScrollWidth();
    }

    int itemIndex() const { return m_group->checkedId(); }
    void setItemIndex(int index)
    {
        if (QAbstractButton *b = m_group->button(index))
            b->setChecked(true);
    }
    QButtonGroup *group() const { return m_group; }

private:
    QButtonGroup *m_group;
    QGridLayout *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    int m_columns = 1;
};

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox *makeSpin(const char *name, int min, int max, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setAccelerated(true);
    return spin;
}

QLineEdit *makeEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QWidget *makePage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

QGridLayout *pageGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return grid;
}

/// The option's first settings page in the first page stack.
enum FirstPage {
    fpStammname1, fpZeichenkette, fpEinsetzen, fpAusschneiden, fpSchreibung, fpReihenfolge,
    fpNamenkuerzen, fpDateiendung, fpDatumZeit01, fpExtern
};
/// The option's second page in the second page stack (fpNone: it has none).
enum SecondPage { spStammname2, spDatumZeit02, spNone };

FirstPage firstPageOf(TRenameOption option)
{
    switch (option) {
    case roNumberIndex:
    case roCharacterIndex:
    case roCompleteName: return fpStammname1;
    case roReplace: return fpZeichenkette;
    case roInsert: return fpEinsetzen;
    case roCutOut: return fpAusschneiden;
    case roCase: return fpSchreibung;
    case roOrder: return fpReihenfolge;
    case roShorten: return fpNamenkuerzen;
    case roExtension: return fpDateiendung;
    case roDateTime: return fpDatumZeit01;
    case roExternal: return fpExtern;
    }
    return fpStammname1;
}

SecondPage secondPageOf(TRenameOption option)
{
    switch (option) {
    case roNumberIndex:
    case roCharacterIndex:
    case roCompleteName: return spStammname2;
    case roDateTime: return spDatumZeit02;
    default: return spNone;
    }
}

bool isCounterOption(TRenameOption option)
{
    return option == roNumberIndex || option == roCharacterIndex || option == roCompleteName;
}

} // namespace

struct TFileRename::Private
{
    TFileRename *q;
    FileRenameEngine engine;

    // published properties
    QStringList additionalFileExt;
    TDateFormat dateFormat = dfDDMMYYYY;
    QStringList dllList;
    QString fileExtFilter = QStringLiteral("*.*");
    QPointer<TFileList> fileList;
    QPointer<TFilenamePreview> preview;
    TMP3TagAdjustments *mp3TagAdjustments = nullptr;
    TLanguage language = lgGerman;
    bool logicalSorting = false;
    QString protocolFile = QStringLiteral("Protokoll.txt");
    QString workingDirectory = QStringLiteral("/tmp/");
    TSetRenameLayers layers{rlGeneral, rlFunctions};
    int startConst = 0;
    ExplorerList *explorer = nullptr;

    MessageSink *sink = nullptr;
    GuiMessageSink ownSink;
    TBalloonHint *balloon = nullptr;
    QString currentFile;

    bool busy = false;      ///< a rename run, undo or preview is going on
    int quiet = 0;          ///< > 0: controls are being set up, no preview per change
    bool showSecond = false;  ///< narrow layout: the second page is showing
    bool fitting = false;
    /// Room the controls need per layout state and point size (see fitFont).
    QHash<QString, QSize> neededSize;
    TRenameLayer activeLayer = rlGeneral;
    std::vector<TRenameLayer> tabLayers;  ///< layer of each visible tab, in tab order

    // --- controls ---
    QTabWidget *tabs = nullptr;
    QWidget *generalTab = nullptr;
    QWidget *functionsTab = nullptr;
    RadioGroup *options = nullptr;
    QWidget *settingsArea = nullptr;
    QStackedWidget *firstPages = nullptr;
    QStackedWidget *secondPages = nullptr;
    QList<QPushButton *> moreButtons;  ///< "Additional options", one per page with a second page
    QList<QPushButton *> backButtons;

    // Stammname 1
    QLabel *mainNameLabel, *positionsLabel, *startValueLabel, *startLettersLabel, *incrementLabel;
    QLineEdit *mainName;
    QSpinBox *positions;
    QSpinBox *startValue;
    QToolButton *startConstButton, *lastNumberButton;
    QLineEdit *startLetters;
    QSpinBox *increment;
    // Stammname 2
    RadioGroup *extensionCase, *insertIndex, *existingNames;
    // Zeichenkette
    QLabel *symbolSeriesLabel, *replaceThroughLabel;
    QLineEdit *symbolSeries, *replaceThrough;
    // Zeichenkette einsetzen
    QLabel *insertTextLabel, *insertPositionLabel;
    QLineEdit *insertText;
    QSpinBox *insertPosition;
    RadioGroup *insertFrom;
    // Zeichenkette ausschneiden
    QLabel *cutOutCountLabel, *cutOutPositionLabel;
    QSpinBox *cutOutCount, *cutOutPosition;
    RadioGroup *cutOutFrom;
    // Schreibung
    RadioGroup *caseMode, *caseApply;
    // Reihenfolge
    RadioGroup *orderMode, *orderDirection;
    QLabel *orderPositionsLabel, *cutOffSignLabel;
    QSpinBox *orderPositions;
    QLineEdit *cutOffSign;
    // Namenkuerzen
    RadioGroup *shortenMode, *shortenFrom, *shortenApply;
    QLabel *shortenCountLabel;
    QSpinBox *shortenCount;
    // Dateiendung
    QLabel *oldExtensionLabel, *newExtensionLabel;
    QComboBox *oldExtension, *newExtension;
    QCheckBox *allExtensions;
    // DatumZeit01 / 02
    RadioGroup *dateSource, *datePlace, *dateArrangement, *stampFormat;
    QLabel *ownDateLabel, *ownTimeLabel;
    QLineEdit *ownDate, *ownTime;
    // ExterneUmbenenung
    QLabel *dllLabel, *descriptionLabel;
    QComboBox *dllBox;
    QPlainTextEdit *description;
    QPushButton *showDescription;
    // Functions tab
    QLabel *availableLabel, *helpLabel, *expressionLabel;
    QListWidget *functionList, *codeList;
    QLineEdit *expression;
    // beside the tabs
    RadioGroup *renameMode;
    QLabel *destinationLabel;
    QLineEdit *destination;
    QCheckBox *recursive, *useFileList, *logicalSortingBox;
    QPushButton *previewButton;

    explicit Private(TFileRename *owner) : q(owner), ownSink(owner) {}

    MessageSink *currentSink() { return sink ? sink : &ownSink; }

    void build();
    QWidget *buildGeneralTab();
    QWidget *buildFunctionsTab();
    QWidget *buildSidePanel();
    void buildStammname1(QWidget *page);
    void buildStammname2(QWidget *page);
    void buildTextPages();
    void buildDatePages(QWidget *first, QWidget *second);
    void buildExternalPage(QWidget *page);
    QPushButton *makeMoreButton(QWidget *parent);
    QPushButton *makeBackButton(QWidget *parent);
    void connectChanges();
    void retainRoom();
    void sizeMaskedFields();

    void relabel();
    void relabelTabs();
    void refillExtensionBoxes();
    void rebuildTabs();

    void optionChanged();
    void counterStatesChanged();
    void layerEntered(TRenameLayer layer);
    void applyLayout();
    void fitFont();
    void previewToggled(bool down);
    void fileListToggled(bool on);
    void recursiveToggled(bool on);
    void settingChanged();

    void prepareEngine();
    void destinationClicked();
};

// ---------------------------------------------------------------------------------------------
// Building

void TFileRename::Private::build()
{
    q->setMinimumSize(MinWidth, MinHeight);
    auto *row = new QHBoxLayout(q);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    tabs = new QTabWidget(q);
    tabs->setObjectName(QStringLiteral("PageControl"));
    tabs->setDocumentMode(false);
    generalTab = buildGeneralTab();
    functionsTab = buildFunctionsTab();
    row->addWidget(tabs, 1);
    QWidget *side = buildSidePanel();
    side->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(side, 0);
}

QWidget *TFileRename::Private::buildGeneralTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabGeneral"));
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);

    options = new RadioGroup("RadioGroupOptions", 12, 2, tab, true);
    row->addWidget(options, 0);

    settingsArea = new QWidget(tab);
    settingsArea->setObjectName(QStringLiteral("SettingsArea"));
    auto *pagesRow = new QHBoxLayout(settingsArea);
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(4);
    firstPages = new QStackedWidget(settingsArea);
    firstPages->setObjectName(QStringLiteral("PageControlFirst"));
    secondPages = new QStackedWidget(settingsArea);
    secondPages->setObjectName(QStringLiteral("PageControlSecond"));
    pagesRow->addWidget(firstPages, 3);
    pagesRow->addWidget(secondPages, 2);
    row->addWidget(settingsArea, 1);

    QWidget *stammname1 = makePage("Stammname 1");
    buildStammname1(stammname1);
    firstPages->addWidget(stammname1);
    buildTextPages();
    QWidget *datum1 = makePage("DatumZeit01");
    QWidget *datum2 = makePage("DatumZeit02");
    buildDatePages(datum1, datum2);
    firstPages->addWidget(datum1);
    QWidget *extern_ = makePage("ExterneUmbenenung");
    buildExternalPage(extern_);
    firstPages->addWidget(extern_);

    QWidget *stammname2 = makePage("Stammname 2");
    buildStammname2(stammname2);
    secondPages->addWidget(stammname2);
    secondPages->addWidget(datum2);
    secondPages->addWidget(makePage("Leer"));
    return tab;
}

QPushButton *TFileRename::Private::makeMoreButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("ButtonAdditionalOptions"));
    QObject::connect(button, &QPushButton::clicked, q, [this] {
        showSecond = true;
        applyLayout();
    });
    moreButtons.append(button);
    return button;
}

QPushButton *TFileRename::Private::makeBackButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("ButtonBack"));
    QObject::connect(button, &QPushButton::clicked, q, [this] {
        showSecond = false;
        applyLayout();
    });
    backButtons.append(button);
    return button;
}

void TFileRename::Private::buildStammname1(QWidget *page)
{
    QGridLayout *grid = pageGrid(page);
    mainNameLabel = makeLabel("LabelMainName", page);
    mainName = makeEdit("EditMainName", page);
    positionsLabel = makeLabel("LabelPositions", page);
    positions = makeSpin("SpinPositions", 1, 9, 1, page);
    if (auto *box = positions->findChild<QLineEdit *>())
        box->setReadOnly(true);  // the arrows only
    startValueLabel = makeLabel("LabelStartValue", page);
    startValue = makeSpin("SpinStartValue", 0, 999999999, 0, page);
    startConstButton = new QToolButton(page);
    startConstButton->setObjectName(QStringLiteral("ButtonStartConst"));
    lastNumberButton = new QToolButton(page);
    lastNumberButton->setObjectName(QStringLiteral("ButtonLastNumber"));
    startLettersLabel = makeLabel("LabelStartLetters", page);
    startLetters = makeEdit("EditStartLetters", page);
    startLetters->setText(QStringLiteral("a"));
    incrementLabel = makeLabel("LabelIncrement", page);
    increment = makeSpin("SpinIncrement", 1, 1000, 1, page);

    // captions above their fields, so the page stays narrow
    auto *startRow = new QHBoxLayout;
    startRow->setSpacing(1);
    startRow->addWidget(startValue, 1);
    startRow->addWidget(startConstButton);
    startRow->addWidget(lastNumberButton);
    auto *lettersRow = new QHBoxLayout;
    lettersRow->addWidget(startLettersLabel);
    lettersRow->addWidget(startLetters, 1);

    grid->addWidget(mainNameLabel, 0, 0);
    grid->addWidget(makeMoreButton(page), 0, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(mainName, 1, 0, 1, 3);
    grid->addWidget(positionsLabel, 2, 0);
    grid->addWidget(startValueLabel, 2, 1);
    grid->addWidget(incrementLabel, 2, 2);
    grid->addWidget(positions, 3, 0);
    grid->addLayout(startRow, 3, 1);
    grid->addWidget(increment, 3, 2);
    grid->addLayout(lettersRow, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);

    QObject::connect(startConstButton, &QToolButton::clicked, q,
                     [this] { startValue->setValue(startConst); });
    QObject::connect(lastNumberButton, &QToolButton::clicked, q,
                     [this] { startValue->setValue(engine.LastNumberEnding() + 1); });
}

void TFileRename::Private::buildStammname2(QWidget *page)
{
    QGridLayout *grid = pageGrid(page);
    extensionCase = new RadioGroup("RadioGroupFileExtension", 3, 1, page);
    insertIndex = new RadioGroup("RadioGroupInsertIndex", 2, 1, page);
    existingNames = new RadioGroup("RadioGroupExistingNames", 2, 1, page);
    grid->addWidget(extensionCase, 0, 0);
    grid->addWidget(insertIndex, 1, 0);
    grid->addWidget(existingNames, 1, 0);
    grid->addWidget(makeBackButton(page), 2, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    existingNames->hide();
}

void TFileRename::Private::buildTextPages()
{
    // Zeichenkette: replace
    QWidget *page = makePage("Zeichenkette");
    QGridLayout *grid = pageGrid(page);
    symbolSeriesLabel = makeLabel("LabelSymbolSeries", page);
    symbolSeries = makeEdit("EditSymbolSeries", page);
    replaceThroughLabel = makeLabel("LabelReplaceThrough", page);
    replaceThrough = makeEdit("EditReplaceThrough", page);
    grid->addWidget(symbolSeriesLabel, 0, 0);
    grid->addWidget(symbolSeries, 1, 0);
    grid->addWidget(replaceThroughLabel, 2, 0);
    grid->addWidget(replaceThrough, 3, 0);
    grid->setRowStretch(4, 1);
    firstPages->addWidget(page);

    // Zeichenkette einsetzen: insert
    page = makePage("Zeichenkette einsetzen");
    grid = pageGrid(page);
    insertTextLabel = makeLabel("LabelInsertText", page);
    insertText = makeEdit("EditInsertText", page);
    insertPositionLabel = makeLabel("LabelInsertPosition", page);
    insertPosition = makeSpin("SpinInsertPosition", 0, 255, 0, page);
    insertFrom = new RadioGroup("RadioGroupInsertFrom", 2, 1, page);
    grid->addWidget(insertTextLabel, 0, 0, 1, 2);
    grid->addWidget(insertText, 1, 0, 1, 2);
    grid->addWidget(insertPositionLabel, 2, 0);
    grid->addWidget(insertPosition, 3, 0);
    grid->addWidget(insertFrom, 2, 1, 3, 1);
    grid->setRowStretch(4, 1);
    firstPages->addWidget(page);

    // Zeichenkette ausschneiden: cut out
    page = makePage("Zeichenkette ausschneiden");
    grid = pageGrid(page);
    cutOutCountLabel = makeLabel("LabelCutOutCount", page);
    cutOutCount = makeSpin("SpinCutOutCount", 0, 255, 0, page);
    cutOutPositionLabel = makeLabel("LabelCutOutPosition", page);
    cutOutPosition = makeSpin("SpinCutOutPosition", 0, 255, 0, page);
    cutOutFrom = new RadioGroup("RadioGroupCutOutFrom", 2, 1, page);
    grid->addWidget(cutOutCountLabel, 0, 0, 1, 2);
    grid->addWidget(cutOutCount, 1, 0);
    grid->addWidget(cutOutPositionLabel, 2, 0);
    grid->addWidget(cutOutPosition, 3, 0);
    grid->addWidget(cutOutFrom, 1, 1, 3, 1);
    grid->setRowStretch(4, 1);
    firstPages->addWidget(page);

    // Schreibung: case
    page = makePage("Schreibung");
    grid = pageGrid(page);
    caseMode = new RadioGroup("RadioGroupCase", 5, 1, page);
    caseApply = new RadioGroup("RadioGroupCaseApply", 3, 1, page);
    grid->addWidget(caseMode, 0, 0, 2, 1);
    grid->addWidget(caseApply, 0, 1);
    grid->setRowStretch(1, 1);
    firstPages->addWidget(page);

    // Reihenfolge: order
    page = makePage("Reihenfolge");
    grid = pageGrid(page);
    orderMode = new RadioGroup("RadioGroupOrder", 2, 1, page);
    orderDirection = new RadioGroup("RadioGroupDirection", 2, 1, page);
    orderPositionsLabel = makeLabel("LabelOrderPositions", page);
    orderPositions = makeSpin("SpinOrderPositions", 1, 255, 1, page);
    cutOffSignLabel = makeLabel("LabelCutOffSign", page);
    cutOffSign = makeEdit("EditCutOffSign", page);
    cutOffSign->setContextMenuPolicy(Qt::NoContextMenu);
    cutOffSign->setMaximumWidth(40);
    cutOffSign->installEventFilter(q);
    grid->addWidget(orderMode, 0, 0);
    grid->addWidget(orderDirection, 0, 1);
    auto *orderRow = new QHBoxLayout;
    orderRow->addWidget(orderPositionsLabel);
    orderRow->addWidget(orderPositions);
    orderRow->addSpacing(8);
    orderRow->addWidget(cutOffSignLabel);
    orderRow->addWidget(cutOffSign);
    orderRow->addStretch(1);
    grid->addLayout(orderRow, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    firstPages->addWidget(page);

    // Namenkuerzen: shorten
    page = makePage("Namenkuerzen");
    grid = pageGrid(page);
    shortenMode = new RadioGroup("RadioGroupShorten", 3, 1, page);
    shortenFrom = new RadioGroup("RadioGroupShortenFrom", 2, 1, page);
    shortenApply = new RadioGroup("RadioGroupShortenApply", 2, 1, page);
    shortenCountLabel = makeLabel("LabelShortenCount", page);
    shortenCountLabel->setWordWrap(true);
    shortenCount = makeSpin("SpinShortenCount", 0, 255, 0, page);
    grid->addWidget(shortenMode, 0, 0);
    grid->addWidget(shortenFrom, 1, 0, 2, 1);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(shortenCountLabel, 1);
    countRow->addWidget(shortenCount, 0, Qt::AlignTop);
    grid->addLayout(countRow, 0, 1);
    grid->addWidget(shortenApply, 1, 1);
    grid->setRowStretch(2, 1);
    shortenApply->hide();
    firstPages->addWidget(page);

    // Dateiendung: extension
    page = makePage("Dateiendung");
    grid = pageGrid(page);
    oldExtensionLabel = makeLabel("LabelOldExtension", page);
    newExtensionLabel = makeLabel("LabelNewExtension", page);
    oldExtension = new QComboBox(page);
    oldExtension->setObjectName(QStringLiteral("ComboOldExtension"));
    newExtension = new QComboBox(page);
    newExtension->setObjectName(QStringLiteral("ComboNewExtension"));
    for (QComboBox *box : {oldExtension, newExtension}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(8);
    }
    allExtensions = new QCheckBox(page);
    allExtensions->setObjectName(QStringLiteral("CheckAllExtensions"));
    grid->addWidget(oldExtensionLabel, 0, 0);
    grid->addWidget(oldExtension, 1, 0);
    grid->addWidget(newExtensionLabel, 0, 1);
    grid->addWidget(newExtension, 1, 1);
    grid->addWidget(allExtensions, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    refillExtensionBoxes();
    firstPages->addWidget(page);
}

void TFileRename::Private::buildDatePages(QWidget *first, QWidget *second)
{
    QGridLayout *grid = pageGrid(first);
    dateSource = new RadioGroup("RadioGroupDateSource", 2, 1, first);
    ownDateLabel = makeLabel("LabelOwnDate", first);
    ownTimeLabel = makeLabel("LabelOwnTime", first);
    ownDate = makeEdit("EditOwnDate", first);
    // digits optional for day and month, required for the year; separators kept in the text
    ownDate->setInputMask(QStringLiteral("00/00/9999;_"));
    ownTime = makeEdit("EditOwnTime", first);
    ownTime->setInputMask(QStringLiteral("09.99.99;_"));
    ownDate->setText(QString());
    ownTime->setText(QString());
    datePlace = new RadioGroup("RadioGroupDatePlace", 2, 1, first);
    dateArrangement = new RadioGroup("RadioGroupArrangement", 4, 1, second);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(3);
    fields->addWidget(ownDateLabel);
    fields->addWidget(ownDate);
    fields->addSpacing(4);
    fields->addWidget(ownTimeLabel);
    fields->addWidget(ownTime);
    fields->addStretch(1);
    fields->addWidget(makeMoreButton(first));
    grid->addWidget(dateSource, 0, 0);
    grid->addWidget(datePlace, 1, 0);
    grid->addLayout(fields, 2, 0);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    // the arrangement sits beside the date format: the first page has no room for it
    QGridLayout *grid2 = pageGrid(second);
    stampFormat = new RadioGroup("RadioGroupDateFormat", 3, 1, second);
    grid2->addWidget(dateArrangement, 0, 0, 2, 1);
    grid2->addWidget(stampFormat, 0, 1);
    grid2->addWidget(makeBackButton(second), 1, 1, Qt::AlignRight | Qt::AlignBottom);
    grid2->setRowStretch(1, 1);
    grid2->setColumnStretch(2, 1);
}

void TFileRename::Private::buildExternalPage(QWidget *page)
{
    QGridLayout *grid = pageGrid(page);
    dllLabel = makeLabel("LabelExternalDll", page);
    dllBox = new QComboBox(page);
    dllBox->setObjectName(QStringLiteral("ComboExternalDll"));
    dllBox->setEditable(true);
    dllBox->setInsertPolicy(QComboBox::NoInsert);
    descriptionLabel = makeLabel("LabelDescription", page);
    description = new QPlainTextEdit(page);
    description->setObjectName(QStringLiteral("MemoDescription"));
    description->setReadOnly(true);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showDescription = new QPushButton(page);
    showDescription->setObjectName(QStringLiteral("ButtonShowDescription"));
    grid->addWidget(dllLabel, 0, 0, 1, 2);
    grid->addWidget(dllBox, 1, 0);
    grid->addWidget(showDescription, 1, 1);
    grid->addWidget(descriptionLabel, 2, 0, 1, 2);
    grid->addWidget(description, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
    dllBox->setMinimumContentsLength(10);

    QObject::connect(showDescription, &QPushButton::clicked, q, [this] {
        if (busy)
            return;
        prepareEngine();
        // a null text: no library or no description export (the engine has said so)
        const QString text = engine.FunctionDescription();
        if (!text.isNull())
            description->setPlainText(text);
    });
}

QWidget *TFileRename::Private::buildFunctionsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabFunctions"));
    auto *grid = new QGridLayout(tab);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    availableLabel = makeLabel("LabelAvailableFunctions", tab);
    functionList = new QListWidget(tab);
    functionList->setObjectName(QStringLiteral("ListFunctions"));
    codeList = new QListWidget(tab);
    codeList->setObjectName(QStringLiteral("ListFunctionCodes"));
    codeList->setSelectionMode(QAbstractItemView::NoSelection);
    codeList->setFocusPolicy(Qt::NoFocus);
    codeList->setMaximumWidth(110);
    codeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // rows of the two lists stay side by side: neither scrolls sideways
    functionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    codeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the code list scrolls with the description list
    QObject::connect(functionList->verticalScrollBar(), &QScrollBar::valueChanged,
                     codeList->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(codeList->verticalScrollBar(), &QScrollBar::valueChanged,
                     functionList->verticalScrollBar(), &QScrollBar::setValue);
    helpLabel = makeLabel("LabelFunctionsHelp", tab);
    helpLabel->setWordWrap(true);
    helpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    expressionLabel = makeLabel("LabelExpression", tab);
    expression = makeEdit("EditExpression", tab);
    expression->setText(QStringLiteral("<N>"));

    grid->addWidget(availableLabel, 0, 0, 1, 2);
    grid->addWidget(functionList, 1, 0, 3, 1);
    grid->addWidget(codeList, 1, 1, 3, 1);
    grid->addWidget(helpLabel, 1, 2);
    grid->addWidget(expressionLabel, 2, 2);
    grid->addWidget(expression, 3, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(1, 1);

    QObject::connect(functionList, &QListWidget::itemDoubleClicked, q, [this](QListWidgetItem *item) {
        const int row = functionList->row(item);
        if (row < 0 || row >= int(S::FunctionCatalogue.size()))
            return;
        const QString code = QString::fromLatin1(S::FunctionCatalogue[std::size_t(row)].code);
        if (!code.startsWith(QLatin1Char(':')))
            return;
        QString text = expression->text();
        text.chop(1);
        expression->setText(text + code + QLatin1Char('>'));
    });
    return tab;
}

QWidget *TFileRename::Private::buildSidePanel()
{
    auto *panel = new QWidget(q);
    panel->setObjectName(QStringLiteral("PanelDestination"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 2, 0);
    column->setSpacing(1);

    renameMode = new RadioGroup("RadioGroupRenameMode", 3, 1, panel);
    destinationLabel = makeLabel("LabelDestination", panel);
    destination = makeEdit("EditDestination", panel);
    destination->setReadOnly(true);
    destination->setCursor(Qt::PointingHandCursor);
    destination->installEventFilter(q);
    recursive = new QCheckBox(panel);
    recursive->setObjectName(QStringLiteral("CheckRecursive"));
    useFileList = new QCheckBox(panel);
    useFileList->setObjectName(QStringLiteral("CheckFileList"));
    logicalSortingBox = new QCheckBox(panel);
    logicalSortingBox->setObjectName(QStringLiteral("CheckLogicalSorting"));
    logicalSortingBox->hide();
    previewButton = new QPushButton(panel);
    previewButton->setObjectName(QStringLiteral("ButtonPreview"));
    previewButton->setCheckable(true);

    column->addWidget(renameMode);
    column->addWidget(destinationLabel);
    column->addWidget(destination);
    column->addWidget(recursive);
    column->addWidget(useFileList);
    auto *lastRow = new QHBoxLayout;
    lastRow->setSpacing(4);
    lastRow->addWidget(logicalSortingBox);
    lastRow->addStretch(1);
    lastRow->addWidget(previewButton);
    column->addLayout(lastRow);
    column->addStretch(1);
    return panel;
}

void TFileRename::Private::sizeMaskedFields()
{
    // room for the whole mask: the fields do not shrink below what they show
    for (QLineEdit *e : {ownDate, ownTime}) {
        const int text = QFontMetrics(e->font()).horizontalAdvance(e->inputMask().section(QLatin1Char(';'), 0, 0) + QLatin1Char('0'));
        e->setMinimumWidth(text + 8);
    }
}

void TFileRename::Private::retainRoom()
{
    QList<QWidget *> toggled{existingNames, insertIndex, shortenApply};
    for (QPushButton *b : moreButtons)
        toggled << b;
    for (QPushButton *b : backButtons)
        toggled << b;
    for (QWidget *w : toggled) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

void TFileRename::Private::connectChanges()
{
    auto changed = [this] { settingChanged(); };
    for (QLineEdit *e : {mainName, startLetters, symbolSeries, replaceThrough, insertText, cutOffSign,
                         ownDate, ownTime, expression, destination})
        QObject::connect(e, &QLineEdit::textChanged, q, changed);
    for (QSpinBox *s : {positions, startValue, increment, insertPosition, cutOutCount, cutOutPosition,
                        orderPositions, shortenCount})
        QObject::connect(s, &QSpinBox::valueChanged, q, changed);
    for (QComboBox *c : {oldExtension, newExtension, dllBox})
        QObject::connect(c, &QComboBox::currentTextChanged, q, changed);
    QObject::connect(allExtensions, &QCheckBox::toggled, q, changed);
    QObject::connect(logicalSortingBox, &QCheckBox::toggled, q, changed);

    auto onChecked = [this](RadioGroup *g, auto fn) {
        QObject::connect(g->group(), &QButtonGroup::idToggled, q, [fn](int, bool checked) {
            if (checked)
                fn();
        });
    };
    for (RadioGroup *g : {extensionCase, insertIndex, insertFrom, cutOutFrom, caseMode, caseApply,
                          orderDirection, shortenFrom, shortenApply, datePlace, dateArrangement,
                          stampFormat, renameMode})
        onChecked(g, changed);
    onChecked(existingNames, [this] {
        counterStatesChanged();
        settingChanged();
    });
    onChecked(orderMode, [this] {
        const bool move = orderMode->itemIndex() == omMoveSignSeries;
        orderDirection->setEnabled(move);
        orderPositions->setEnabled(move);
        orderPositionsLabel->setEnabled(move);
        settingChanged();
    });
    onChecked(shortenMode, [this] {
        shortenApply->setVisible(shortenMode->itemIndex() == smShortenTo);
        settingChanged();
    });
    onChecked(dateSource, [this] {
        const bool own = dateSource->itemIndex() == dsOwnValues;
        for (QWidget *w : std::initializer_list<QWidget *>{ownDate, ownTime, ownDateLabel, ownTimeLabel})
            w->setEnabled(own);
        settingChanged();
    });
    onChecked(options, [this] { optionChanged(); });

    QObject::connect(tabs, &QTabWidget::currentChanged, q, [this](int index) {
        if (index >= 0 && index < int(tabLayers.size()))
            layerEntered(tabLayers[std::size_t(index)]);
    });
    QObject::connect(recursive, &QCheckBox::toggled, q, [this](bool on) { recursiveToggled(on); });
    QObject::connect(useFileList, &QCheckBox::toggled, q, [this](bool on) { fileListToggled(on); });
    QObject::connect(previewButton, &QPushButton::toggled, q, [this](bool down) { previewToggled(down); });
}

// ---------------------------------------------------------------------------------------------
// Texts

void TFileRename::Private::relabel()
{
    const TLanguage l = language;
    auto t = [l](const TLangText &text) { return LangStr(text, l); };

    ++quiet;
    const auto restore = qScopeGuard([this] { --quiet; });

    relabelTabs();

    options->setTexts(S::OptionsCaption, S::OptionItems, l);
    options->setToolTip(t(S::OptionsHint));

    mainNameLabel->setText(t(S::MainName));
    positionsLabel->setText(t(S::NumberOfPositions));
    startValueLabel->setText(t(S::StartValueDecimal));
    startLettersLabel->setText(t(S::StartValueCharacters));
    startLetters->setToolTip(t(S::StartValueCharactersHint));
    incrementLabel->setText(t(S::Increment));
    startConstButton->setText(t(S::StartConstButton));
    startConstButton->setToolTip(t(S::StartConstHint));
    lastNumberButton->setText(t(S::LastNumberButton));
    lastNumberButton->setToolTip(t(S::LastNumberHint));
    for (QPushButton *b : moreButtons) {
        b->setText(t(S::AdditionalOptions));
        b->setToolTip(t(S::AdditionalOptionsHint));
    }
    for (QPushButton *b : backButtons) {
        b->setText(t(S::Back));
        b->setToolTip(t(S::BackHint));
    }

    extensionCase->setTexts(S::FileExtensionCaption, S::FileExtensionItems, l);
    insertIndex->setTexts(S::InsertIndexCaption, S::InsertIndexItems, l);
    existingNames->setTexts(S::ExistingNamesCaption, S::ExistingNamesItems, l);

    symbolSeriesLabel->setText(t(S::SymbolSeries));
    replaceThroughLabel->setText(t(S::ReplaceThrough));
    insertTextLabel->setText(t(S::SignSeriesToInsert));
    insertPositionLabel->setText(t(S::Position));
    insertFrom->setTexts(S::PositionFromCaption, S::PositionFromItems, l);
    cutOutCountLabel->setText(t(S::SignsToRemove));
    cutOutPositionLabel->setText(t(S::Position));
    cutOutFrom->setTexts(S::PositionFromCaption, S::PositionFromItems, l);
    caseMode->setTexts(S::CaseCaption, S::CaseItems, l);
    caseApply->setTexts(S::EmployToCaption, S::CaseEmployItems, l);
    orderMode->setTexts(S::OrderCaption, S::OrderItems, l);
    orderDirection->setTexts(S::DirectionCaption, S::DirectionItems, l);
    orderPositionsLabel->setText(t(S::Positions));
    cutOffSignLabel->setText(t(S::CutOffSign));
    cutOffSign->setToolTip(t(S::CutOffSignHint));
    shortenMode->setTexts(S::ShortenCaption, S::ShortenItems, l);
    shortenFrom->setTexts(S::RemoveFromCaption, S::PositionFromItems, l);
    shortenApply->setTexts(S::EmployToCaption, S::ShortenEmployItems, l);
    shortenCountLabel->setText(t(S::ShortenCount));
    oldExtensionLabel->setText(t(S::OldExtension));
    newExtensionLabel->setText(t(S::NewExtension));
    allExtensions->setText(t(S::AllMarkedFiles));
    dateSource->setTexts(S::ValuesCaption, S::ValuesItems, l);
    ownDateLabel->setText(t(S::Date));
    ownTimeLabel->setText(t(S::Time));
    datePlace->setTexts(S::DatePlaceCaption, S::DatePlaceItems, l);
    dateArrangement->setTexts(S::ArrangementCaption, S::ArrangementItems, l);
    stampFormat->setTexts(S::DateFormatCaption, S::DateFormatItems, l);
    dllLabel->setText(t(S::ExternalDll));
    descriptionLabel->setText(t(S::FunctionDescription));
    showDescription->setText(t(S::ShowDescription));

    availableLabel->setText(t(S::AvailableFunctions));
    helpLabel->setText(t(S::FunctionsHelp));
    expressionLabel->setText(t(S::ComputationFunction));
    functionList->clear();
    codeList->clear();
    for (const S::FunctionRow &row : S::FunctionCatalogue) {
        functionList->addItem(t(row.description));
        codeList->addItem(QString::fromLatin1(row.code));
    }

    renameMode->setTexts(S::RenameModeCaption, S::RenameModeItems, l);
    destinationLabel->setText(t(S::DestinationDirectory));
    destination->setToolTip(t(S::DestinationHint));
    ShowBalloonHint(destination, biInformation, t(S::DestinationBalloonTitle), balloon, QColor(Qt::black),
                    QColor(255, 255, 225), t(S::DestinationBalloonText));
    recursive->setText(t(S::Recursive));
    recursive->setToolTip(t(S::RecursiveHint));
    useFileList->setText(t(S::UseFileList));
    useFileList->setToolTip(t(S::UseFileListHint));
    logicalSortingBox->setText(t(S::LogicalSorting));
    logicalSortingBox->setToolTip(t(S::LogicalSortingHint));
    previewButton->setText(t(S::Preview));
    previewButton->setToolTip(t(S::PreviewHint));

    // every radio group starts again at its first item
    for (RadioGroup *g : {extensionCase, insertIndex, existingNames, insertFrom, cutOutFrom, caseMode,
                          caseApply, orderMode, orderDirection, shortenMode, shortenFrom, shortenApply,
                          dateSource, datePlace, dateArrangement, stampFormat, renameMode})
        g->setItemIndex(0);
    // the option group last, so its rules see the other groups reset
    if (options->itemIndex() == 0)
        optionChanged();
    else
        options->setItemIndex(0);
}

void TFileRename::Private::relabelTabs()
{
    for (int i = 0; i < int(tabLayers.size()); ++i) {
        const TLangText *text = nullptr;
        switch (tabLayers[std::size_t(i)]) {
        case rlGeneral: text = &S::TabGeneral; break;
        case rlFunctions: text = &S::TabFunctions; break;
        case rlMP3: text = &S::TabMP3; break;
        case rlTTF: text = &S::TabTTF; break;
        }
        tabs->setTabText(i, LangStr(*text, language));
    }
}

void TFileRename::Private::refillExtensionBoxes()
{
    QStringList entries;
    for (const char *preset : ExtensionPresets)
        entries << QString::fromLatin1(preset);
    entries += additionalFileExt;
    entries.sort(Qt::CaseInsensitive);
    for (QComboBox *box : {oldExtension, newExtension}) {
        const QString text = box->currentText();
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(entries);
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

void TFileRename::Private::rebuildTabs()
{
    ++quiet;
    const auto restore = qScopeGuard([this] { --quiet; });
    {
        const QSignalBlocker block(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
        tabLayers.clear();
        // the layers without a page in this build are left out
        if (layers.contains(rlGeneral)) {
            tabs->addTab(generalTab, QString());
            tabLayers.push_back(rlGeneral);
        }
        if (layers.contains(rlFunctions)) {
            tabs->addTab(functionsTab, QString());
            tabLayers.push_back(rlFunctions);
        }
    }
    relabelTabs();
    if (!tabLayers.empty()) {
        tabs->setCurrentIndex(0);
        layerEntered(tabLayers.front());
    }
}

// ---------------------------------------------------------------------------------------------
// Rules

void TFileRename::Private::optionChanged()
{
    const auto option = TRenameOption(options->itemIndex());
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        firstPages->setCurrentIndex(firstPageOf(option));
        const SecondPage second = secondPageOf(option);
        secondPages->setCurrentIndex(second);
        showSecond = false;

        // the boxes follow the option only while the General layer shows it (a language change
        // resets the option on any layer)
        const bool general = activeLayer == rlGeneral;
        if (general) {
            switch (option) {
            case roNumberIndex:
            case roCharacterIndex:
            case roCompleteName:
                recursive->setChecked(false);
                recursive->setEnabled(false);
                break;
            case roCutOut:
                recursive->setEnabled(false);
                break;
            default:
                recursive->setEnabled(true);
                break;
            }
            logicalSortingBox->setEnabled(option == roNumberIndex || option == roCharacterIndex);
        }
        if (option == roReplace) {
            symbolSeries->clear();
            replaceThrough->clear();
        }
        counterStatesChanged();
        applyLayout();
        if (general && isCounterOption(option) && q->isVisible())
            mainName->setFocus();
    }
    settingChanged();
}

void TFileRename::Private::counterStatesChanged()
{
    const auto option = TRenameOption(options->itemIndex());
    const bool numberComplete = option == roCompleteName && existingNames->itemIndex() == enNumberIndex;
    const bool number = option == roNumberIndex || numberComplete;
    const bool letters = option == roCharacterIndex;
    const bool anyPositions = number || letters;
    for (QWidget *w : std::initializer_list<QWidget *>{positions, positionsLabel})
        w->setEnabled(anyPositions);
    for (QWidget *w : std::initializer_list<QWidget *>{startValue, startValueLabel, increment,
                                                      incrementLabel, startConstButton, lastNumberButton})
        w->setEnabled(number);
    for (QWidget *w : std::initializer_list<QWidget *>{startLetters, startLettersLabel})
        w->setEnabled(letters);
    existingNames->setVisible(option == roCompleteName);
    insertIndex->setVisible(option != roCompleteName);
}

void TFileRename::Private::layerEntered(TRenameLayer layer)
{
    activeLayer = layer;
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        if (layer == rlGeneral) {
            if (options->itemIndex() == roNumberIndex)
                optionChanged();
            else
                options->setItemIndex(roNumberIndex);
            useFileList->setEnabled(true);
        } else {
            recursive->setEnabled(true);
            recursive->setChecked(false);
            logicalSortingBox->setEnabled(false);
            useFileList->setChecked(false);
            useFileList->setEnabled(false);
        }
    }
    Q_EMIT q->OnPageControlChange(q->CurrentFileExtFilter());
    q->UpdatePreview();
}

void TFileRename::Private::applyLayout()
{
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
    // down to a readable floor.
    // measured only once the style has polished the controls
    if (fitting || !q->layout() || !q->isVisible())
        return;
    fitting = true;
    const auto restore = qScopeGuard([this] { fitting = false; });
    const QFont base = q->parentWidget() ? q->parentWidget()->font() : QApplication::font();
    const qreal basePoints = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    constexpr qreal floorPoints = 7.5;
    const bool wide = q->width() >= WideLayoutWidth;
    // the controls shown or hidden per option keep their room (see retainRoom), so the need
    // depends on the texts and the layout only
    const QString state = QStringLiteral("%1/%2/%3").arg(int(language)).arg(wide ? 1 : 0).arg(basePoints);
    QFont font = base;
    const QSize room = q->size();
    auto measure = [&](qreal points, int columns) {
        const QString key = state + QStringLiteral("/%1/%2").arg(points).arg(columns);
        auto it = neededSize.constFind(key);
        if (it != neededSize.constEnd())
            return *it;
        font.setPointSizeF(points);
        q->setFont(font);
        sizeMaskedFields();
        options->setColumns(columns);
        // hidden pages keep stale size hints after a font change unless told
        for (QWidget *w : q->findChildren<QWidget *>())
            w->updateGeometry();
        for (QLayout *l : q->findChildren<QLayout *>())
            l->invalidate();
        QSize need = q->layout()->minimumSize();
        if (!wide) {
            // one page stack at a time: the same type for both, sized for the wider one
            const int first = firstPages->minimumSizeHint().width();
            const int second = secondPages->minimumSizeHint().width();
            need.rwidth() += std::max(0, firstPages->isVisibleTo(q) ? second - first : first - second);
        }
        neededSize.insert(key, need);
        return need;
    };
    qreal chosenPoints = floorPoints;
    int chosenColumns = 1;
    bool found = false;
    for (qreal points = basePoints; points >= floorPoints && !found; points -= 0.5) {
        for (int columns : {2, 1}) {
            const QSize need = measure(points, columns);
            if (need.width() <= room.width() && need.height() <= room.height()) {
                chosenPoints = points;
                chosenColumns = columns;
                found = true;
                break;
            }
        }
    }
    font.setPointSizeF(chosenPoints);
    if (q->font() != font)
        q->setFont(font);
    sizeMaskedFields();
    options->setColumns(chosenColumns);
}

void TFileRename::Private::recursiveToggled(bool on)
{
    if (on && useFileList->isChecked())
        useFileList->setChecked(false);
    settingChanged();
}

void TFileRename::Private::fileListToggled(bool on)
{
    ++quiet;
    {
        const auto restore = qScopeGuard([this] { --quiet; });
        if (on && recursive->isChecked())
            recursive->setChecked(false);
    }
    Q_EMIT q->OnUseFileListClick(on);
    if (!on && previewButton->isChecked()) {
        if (preview)
            preview->ClearPreview();
        return;
    }
    settingChanged();
}

void TFileRename::Private::previewToggled(bool down)
{
    if (down && fileList && (useFileList->isChecked() || recursive->isChecked()))
        q->UpdatePreview();
    Q_EMIT q->OnPreviewClick(down);
}

void TFileRename::Private::settingChanged()
{
    if (quiet == 0)
        q->UpdatePreview();
}

// ---------------------------------------------------------------------------------------------
// Engine

void TFileRename::Private::prepareEngine()
{
    engine.SetSettings(q->Settings());
    engine.SetExplorerList(explorer);
    engine.SetMessageSink(currentSink());
    if (fileList) {
        QPointer<TFileList> list = fileList;
        engine.FileListPaths = [list] { return list ? list->Files() : QStringList(); };
    } else {
        engine.FileListPaths = nullptr;
    }
}

void TFileRename::Private::destinationClicked()
{
    BrowseFolderForEdit(destination, language);
}

// ---------------------------------------------------------------------------------------------
// TFileRename

TFileRename::TFileRename(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    d->build();
    d->engine.OnRename = [this](bool undoPossible) { Q_EMIT OnRename(undoPossible); };
    d->engine.OnUndo = [this] { Q_EMIT OnUndo(); };
    d->connectChanges();
    d->retainRoom();
    installEventFilter(this);
    d->relabel();
    d->rebuildTabs();
}

TFileRename::~TFileRename()
{
    delete d->balloon;
}

QStringList TFileRename::AdditionalFileExt() const { return d->additionalFileExt; }
void TFileRename::setAdditionalFileExt(const QStringList &extensions)
{
    d->additionalFileExt = extensions;
    d->refillExtensionBoxes();
}

TDateFormat TFileRename::DateFormat() const { return d->dateFormat; }
void TFileRename::setDateFormat(TDateFormat format) { d->dateFormat = format; }

QStringList TFileRename::DllList() const { return d->dllList; }
void TFileRename::setDllList(const QStringList &list)
{
    d->dllList = list;
    const QString text = d->dllBox->currentText();
    const QSignalBlocker block(d->dllBox);
    d->dllBox->clear();
    d->dllBox->addItems(list);
    d->dllBox->setCurrentIndex(-1);
    d->dllBox->setEditText(text);
}

QString TFileRename::FileExtFilter() const { return d->fileExtFilter; }
void TFileRename::setFileExtFilter(const QString &filter) { d->fileExtFilter = filter; }

TFileList *TFileRename::FileList() const { return d->fileList; }
void TFileRename::setFileList(TFileList *list) { d->fileList = list; }

TFilenamePreview *TFileRename::FilenamePreview() const { return d->preview; }
void TFileRename::setFilenamePreview(TFilenamePreview *preview) { d->preview = preview; }

TLanguage TFileRename::Language() const { return d->language; }
void TFileRename::setLanguage(TLanguage language)
{
    d->language = language;
    d->relabel();
}

bool TFileRename::LogicalSorting() const { return d->logicalSorting; }
void TFileRename::setLogicalSorting(bool on)
{
    d->logicalSorting = on;
    if (!on)
        d->logicalSortingBox->setChecked(false);
    d->logicalSortingBox->setVisible(on);
}

TMP3TagAdjustments *TFileRename::MP3TagAdjustments() const { return d->mp3TagAdjustments; }
void TFileRename::setMP3TagAdjustments(TMP3TagAdjustments *editor) { d->mp3TagAdjustments = editor; }

QString TFileRename::ProtocolFile() const { return d->protocolFile; }
void TFileRename::setProtocolFile(const QString &name) { d->protocolFile = name; }

TSetRenameLayers TFileRename::RenameLayers() const { return d->layers; }
void TFileRename::setRenameLayers(TSetRenameLayers layers)
{
    d->layers = layers;
    d->rebuildTabs();
}

int TFileRename::StartConst() const { return d->startConst; }
void TFileRename::setStartConst(int value) { d->startConst = value; }

ExplorerList *TFileRename::VirtualExplorerEasyListview() const { return d->explorer; }
void TFileRename::setVirtualExplorerEasyListview(ExplorerList *list) { d->explorer = list; }

QString TFileRename::WorkingDirectory() const { return d->workingDirectory; }
void TFileRename::setWorkingDirectory(const QString &folder)
{
    d->workingDirectory = folder;
    if (!d->workingDirectory.endsWith(QLatin1Char('/')))
        d->workingDirectory += QLatin1Char('/');
}

void TFileRename::RenameFiles()
{
    if (!d->explorer || d->busy)
        return;
    d->busy = true;
    // the run processes pending events per file: keep the controls from starting another run
    setEnabled(false);
    const auto done = qScopeGuard([this] {
        setEnabled(true);
        d->busy = false;
    });
    d->prepareEngine();
    try {
        d->engine.RenameFiles();
    } catch (const CommandAbort &) {
    }
}

void TFileRename::Undo()
{
    if (d->busy)
        return;
    d->busy = true;
    setEnabled(false);
    const auto done = qScopeGuard([this] {
        setEnabled(true);
        d->busy = false;
    });
    d->prepareEngine();
    d->engine.Undo();
}

void TFileRename::UpdatePreview()
{
    if (!d->previewButton->isChecked() || !d->explorer || d->busy)
        return;
    if (d->explorer->SelectedCount() == 0 && !d->recursive->isChecked() && !d->useFileList->isChecked()) {
        if (d->preview)
            d->preview->ClearPreview();
        return;
    }
    d->busy = true;
    const auto done = qScopeGuard([this] { d->busy = false; });
    d->prepareEngine();
    if (!d->engine.Preview())
        return;
    if (d->preview) {
        d->preview->setFileNamesNew(d->engine.NewNames());
        d->preview->setFileNamesOld(d->engine.OldNames());
        d->preview->ShowNames();
    }
}

TRenameLayer TFileRename::ActiveLayer() const { return d->activeLayer; }
void TFileRename::setActiveLayer(TRenameLayer layer)
{
    for (int i = 0; i < int(d->tabLayers.size()); ++i)
        if (d->tabLayers[std::size_t(i)] == layer)
            d->tabs->setCurrentIndex(i);
}

QString TFileRename::CurrentFileExtFilter() const
{
    switch (d->activeLayer) {
    case rlTTF: return QStringLiteral("*.ttf");
    case rlMP3: return QStringLiteral("*.mp3|*.mp+");
    default: return QStringLiteral("*.*");
    }
}

bool TFileRename::PreviewActive() const { return d->previewButton->isChecked(); }
void TFileRename::setPreviewActive(bool down) { d->previewButton->setChecked(down); }

bool TFileRename::UseFileList() const { return d->useFileList->isChecked(); }
void TFileRename::setUseFileList(bool on) { d->useFileList->setChecked(on); }

bool TFileRename::SearchRecursive() const { return d->recursive->isChecked(); }

bool TFileRename::ID3TagsActive() const { return false; }
void TFileRename::setID3TagsActive(bool) {}

void TFileRename::SetCurrentFile(const QString &path) { d->currentFile = path; }
QString TFileRename::CurrentFile() const { return d->currentFile; }

TRenameOption TFileRename::Option() const { return TRenameOption(d->options->itemIndex()); }
void TFileRename::setOption(TRenameOption option) { d->options->setItemIndex(option); }

TRenameSettings TFileRename::Settings() const
{
    TRenameSettings s;
    s.Language = d->language;
    s.Layer = d->activeLayer;
    s.Option = Option();
    s.Target = TRenameTarget(d->renameMode->itemIndex());
    s.Destination = d->destination->text();
    s.Recursive = d->recursive->isChecked();
    s.UseFileList = d->useFileList->isChecked();
    s.FileExtFilter = d->fileExtFilter;
    s.LogicalSorting = d->logicalSorting;
    s.LogicalSortingChecked = d->logicalSortingBox->isChecked();
    s.StartConst = d->startConst;
    s.DateFormat = d->dateFormat;
    s.DllList = d->dllList;
    s.WorkingDirectory = d->workingDirectory;
    s.ProtocolFile = d->protocolFile;

    s.MainName = d->mainName->text();
    s.Positions = d->positions->value();
    s.StartValue = d->startValue->cleanText();
    s.Increment = d->increment->cleanText();
    s.StartLetters = d->startLetters->text();
    s.ExtensionCase = TExtensionCase(d->extensionCase->itemIndex());
    s.InsertIndex = TInsertIndex(d->insertIndex->itemIndex());
    s.ExistingNames = TExistingNames(d->existingNames->itemIndex());

    s.SymbolSeries = d->symbolSeries->text();
    s.ReplaceThrough = d->replaceThrough->text();
    s.InsertText = d->insertText->text();
    s.InsertPosition = d->insertPosition->value();
    s.InsertFrom = TPositionFrom(d->insertFrom->itemIndex());
    s.CutOutCount = d->cutOutCount->value();
    s.CutOutPosition = d->cutOutPosition->value();
    s.CutOutFrom = TPositionFrom(d->cutOutFrom->itemIndex());
    s.CaseMode = TCaseMode(d->caseMode->itemIndex());
    s.CaseApply = TCaseApply(d->caseApply->itemIndex());
    s.OrderMode = TOrderMode(d->orderMode->itemIndex());
    s.OrderDirection = TOrderDirection(d->orderDirection->itemIndex());
    s.OrderPositions = d->orderPositions->value();
    s.CutOffSign = d->cutOffSign->text();
    s.ShortenMode = TShortenMode(d->shortenMode->itemIndex());
    s.ShortenFrom = TPositionFrom(d->shortenFrom->itemIndex());
    s.ShortenCount = d->shortenCount->value();
    s.ShortenApply = TShortenApply(d->shortenApply->itemIndex());
    s.OldExtension = d->oldExtension->currentText();
    s.NewExtension = d->newExtension->currentText();
    s.ChangeAllExtensions = d->allExtensions->isChecked();
    s.DateTimeSource = TDateTimeSource(d->dateSource->itemIndex());
    // fixed character positions as shown, unfilled places as spaces
    s.OwnDate = d->ownDate->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    s.OwnTime = d->ownTime->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    s.DateTimePlace = TDateTimePlace(d->datePlace->itemIndex());
    s.DateTimeArrangement = TDateTimeArrangement(d->dateArrangement->itemIndex());
    s.StampFormat = TStampFormat(d->stampFormat->itemIndex());
    s.DllName = d->dllBox->currentText();
    s.FunctionExpression = d->expression->text();
    return s;
}

void TFileRename::setMessageSink(MessageSink *sink) { d->sink = sink; }
MessageSink *TFileRename::messageSink() const { return d->sink; }

const QStringList &TFileRename::FOldNames() const { return d->engine.OldNames(); }
const QStringList &TFileRename::FNewNames() const { return d->engine.NewNames(); }
int TFileRename::LastNumberEnding() const { return d->engine.LastNumberEnding(); }

QSize TFileRename::minimumSizeHint() const { return QSize(MinWidth, MinHeight); }

void TFileRename::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->applyLayout();
}

bool TFileRename::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show) {
        d->fitFont();
        return false;
    }
    if (watched == d->destination && event->type() == QEvent::ToolTip && d->balloon) {
        return true;  // the balloon explains the field; a second pop-up over it would hide it
    } else if (watched == d->destination && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && d->destination->isEnabled()) {
            d->destinationClicked();
            return true;
        }
    } else if (watched == d->cutOffSign && event->type() == QEvent::KeyPress) {
        // one sign: a printable key replaces the field, every other key is ignored
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        const QString text = key->text();
        if (text.size() == 1) {
            const char16_t c = text.at(0).unicode();
            if ((c >= 32 && c <= 126) || c >= 160)
                d->cutOffSign->setText(text);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
