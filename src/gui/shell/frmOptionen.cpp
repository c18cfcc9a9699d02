/*
 * Builds an options dialog with three tabs (basic settings, thumbnails, external libraries) and a
 * gradient strip holding OK and Abort. Each caption is registered as a closure in FRelabel, and
 * relabel replays all of them, so one language switch updates every text. Each time the dialog is
 * shown, the widgets are refilled from the shared TSettings and the program folder is scanned for
 * libraries again. Confirm copies the widgets back into the settings, writes them and calls
 * OnApply. The linked-library list is the exception: it is read from its file once at construction
 * and written back on every add or remove, whatever button closes the dialog.
 */
#include "gui/shell/frmOptionen.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/itDialogs.h"
#include "core/shell/Settings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace varnelle {

namespace {


// Holds the German and English title and prompt for one folder chooser.
struct ChooserTexts
{
    const char *titleDe, *promptDe, *titleEn, *promptEn;
};

// The entries are indexed by the box number used in AddFolderRow and FolderBox: 0 is the left
// start folder, 1 the right start folder, 2 the working folder.
constexpr ChooserTexts Choosers[3] = {
    {"Linkes Startverzeichnis auswählen", "Bitte wählen Sie das gewünschte Startverzeichnis aus:",
     "Select Left Start-Directory", "Please select the start directory:"},
    {"Rechtes Startverzeichnis auswählen", "Bitte wählen Sie das gewünschte Startverzeichnis aus:",
     "Select Right Start-Directory", "Please select the start directory:"},
    {"Arbeitsverzeichnis auswählen", "Bitte wählen Sie das gewünschte Arbeitsverzeichnis aus:",
     "Select Working Directory", "Please select the working directory:"},
};

} // namespace

// FProgramFolder always ends in a path delimiter, so FillAvailableDlls can scan it directly.
TFormOptionen::TFormOptionen(TSettings *settings, const QString &programFolder, QWidget *parent)
    : LocalizedDialog(parent, Qt::WindowStaysOnTopHint), FSettings(settings),
      FProgramFolder(IncludeTrailingPathDelimiter(programFolder))
{
    setObjectName(QStringLiteral("FormOptionen"));
    setFixedSize(692, 516);

    BuildTitle();

    auto *panel = new QWidget(this);
    // The panel leaves a 21-pixel margin on each side: 692 − 42 = 650 wide and 516 − 42 = 474
    // high.
    panel->setGeometry(21, 21, 692 - 42, 516 - 42);
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    PageControl = new QTabWidget(panel);
    outer->addWidget(PageControl, 1);
    // The tabs are added with empty titles. The closure below titles them by index 0 to 2, so the
    // order of these addTab calls must match it.
    PageControl->addTab(BuildBasicPage(), QString());
    PageControl->addTab(BuildThumbnailPage(), QString());
    PageControl->addTab(BuildDllPage(), QString());
    FRelabel.push_back([this](TLanguage l) {
        PageControl->setTabText(0, LangStr(ShellStrings::OptBasicAdjustments, l));
        PageControl->setTabText(1, LangStr(ShellStrings::OptThumbnailsTab, l));
        PageControl->setTabText(2, LangStr(ShellStrings::OptExternalDLLs, l));
    });

    outer->addWidget(BuildButtonStrip());
    WireSignals();
    InstallDragToMove(this, panel);

    // The list is loaded only here and not in showEvent, because its edits are saved as they
    // happen rather than through Confirm.
    LoadDllList();
}

// The TLangText is captured by reference, so it must live as long as the dialog. The ShellStrings
// entries passed in throughout this file are what it refers to.
void TFormOptionen::Label(QLabel *w, const TLangText &text)
{
    FRelabel.push_back([w, &text](TLanguage l) { w->setText(LangStr(text, l)); });
}

void TFormOptionen::Label(QAbstractButton *w, const TLangText &text)
{
    FRelabel.push_back([w, &text](TLanguage l) { w->setText(LangStr(text, l)); });
}

void TFormOptionen::Title(QGroupBox *w, const TLangText &text)
{
    FRelabel.push_back([w, &text](TLanguage l) { w->setTitle(LangStr(text, l)); });
}

void TFormOptionen::BuildTitle()
{
    FTitle = new QLabel(this);
    QFont tf = FTitle->font();
    tf.setBold(true);
    FTitle->setFont(tf);
    FTitle->setGeometry(24, 2, 300, 18);
    Label(FTitle, ShellStrings::OptionsTitle);
}

// Buttons get ids 0, 1, … in the order of the items, and these ids are the indices that
// FillFromSettings and Confirm exchange with the settings. The first button starts checked, so the
// group never begins with nothing selected.
void TFormOptionen::RadioGroup(QGroupBox *&group, QButtonGroup *&buttons, const TLangText &caption,
                               std::initializer_list<const TLangText *> items)
{
    group = new QGroupBox;
    Title(group, caption);
    buttons = new QButtonGroup(this);
    auto *l = new QVBoxLayout(group);
    int id = 0;
    for (const TLangText *item : items) {
        auto *r = new QRadioButton;
        Label(r, *item);
        buttons->addButton(r, id++);
        l->addWidget(r);
    }
    buttons->button(0)->setChecked(true);
}

// The edit is read-only, so a folder can be changed only through the "..." button. The box number
// chooses both the edit in FolderBox and the texts in Choosers.
void TFormOptionen::AddFolderRow(QGridLayout *grid, int row, QLineEdit *&edit, const TLangText &caption, int box)
{
    auto *l = new QLabel;
    Label(l, caption);
    edit = new QLineEdit;
    edit->setReadOnly(true);
    auto *b = new QToolButton;
    b->setText(QStringLiteral("..."));
    connect(b, &QToolButton::clicked, this, [this, box] { ChooseFolder(box); });
    grid->addWidget(l, row, 0);
    grid->addWidget(edit, row, 1, 1, 2);
    grid->addWidget(b, row, 3);
}

QLayout *TFormOptionen::BuildMemos()
{
    auto *memos = new QHBoxLayout;
    auto memo = [&](QPlainTextEdit *&m, const TLangText &caption) {
        auto *box = new QVBoxLayout;
        auto *l = new QLabel;
        Label(l, caption);
        m = new QPlainTextEdit;
        m->setMaximumHeight(70);
        box->addWidget(l);
        box->addWidget(m);
        memos->addLayout(box);
    };
    memo(MemoExtensions, ShellStrings::OptOwnFileExtensions);
    memo(MemoMasks, ShellStrings::OptOwnFilterMasks);
    return memos;
}

QLayout *TFormOptionen::BuildFormats()
{
    auto *formats = new QHBoxLayout;
    RadioGroup(RadioGroupDatum, DatumButtons, ShellStrings::OptDateFormat, {&ShellStrings::OptDayMonthYear, &ShellStrings::OptMonthDayYear});
    RadioGroup(RadioGroupZeit, ZeitButtons, ShellStrings::OptTimeFormat, {&ShellStrings::Opt24Hours, &ShellStrings::Opt12Hours});
    formats->addWidget(RadioGroupDatum);
    formats->addWidget(RadioGroupZeit);
    formats->addStretch();
    return formats;
}

QWidget *TFormOptionen::BuildBasicPage()
{
    auto *basic = new QWidget;
    auto *bg = new QGridLayout(basic);
    int row = 0;
    AddFolderRow(bg, row++, EditStartLinks, ShellStrings::OptStartFolderLeft, 0);
    AddFolderRow(bg, row++, EditStartRechts, ShellStrings::OptStartFolderRight, 1);
    AddFolderRow(bg, row++, EditArbeitsverzeichnis, ShellStrings::OptWorkingDirectory, 2);

    auto *logLabel = new QLabel;
    Label(logLabel, ShellStrings::OptLogFileName);
    EditProtokolldatei = new QLineEdit;
    bg->addWidget(logLabel, row, 0);
    bg->addWidget(EditProtokolldatei, row++, 1, 1, 2);

    auto *startLabel = new QLabel;
    Label(startLabel, ShellStrings::OptStartValueConstant);
    EditStartwert = new QLineEdit;
    // Only digits are accepted, and an empty text is allowed. Confirm keeps the previous value
    // when the text does not convert to an int.
    EditStartwert->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditStartwert));
    EditStartwert->setMaximumWidth(120);
    bg->addWidget(startLabel, row, 0);
    bg->addWidget(EditStartwert, row++, 1);

    bg->addLayout(BuildMemos(), row++, 0, 1, 4);
    bg->addLayout(BuildFormats(), row++, 0, 1, 4);
    CheckShowHidden = new QCheckBox;
    Label(CheckShowHidden, ShellStrings::OptShowHidden);
    bg->addWidget(CheckShowHidden, row++, 0, 1, 4);
    CheckHiddenTools = new QCheckBox;
    Label(CheckHiddenTools, ShellStrings::OptShowHiddenTools);
    bg->addWidget(CheckHiddenTools, row++, 0, 1, 4);
    bg->setRowStretch(row, 1);
    bg->setColumnStretch(1, 1);
    return basic;
}

QGroupBox *TFormOptionen::BuildPopupGroup()
{
    auto *popup = new QGroupBox;
    Title(popup, ShellStrings::OptPopUpThumbnailPreview);
    auto *pl = new QVBoxLayout(popup);
    CheckThumbLinks = new QCheckBox;
    Label(CheckThumbLinks, ShellStrings::OptLeft);
    CheckThumbRechts = new QCheckBox;
    Label(CheckThumbRechts, ShellStrings::OptRight);
    pl->addWidget(CheckThumbLinks);
    pl->addWidget(CheckThumbRechts);
    auto *sizeRow = new QHBoxLayout;
    auto *sizeLabel = new QLabel;
    Label(sizeLabel, ShellStrings::OptSizePixel);
    SpinHintSize = new QSpinBox;
    SpinHintSize->setRange(50, 750);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(SpinHintSize);
    sizeRow->addStretch();
    pl->addLayout(sizeRow);
    auto *transLabel = new QLabel;
    Label(transLabel, ShellStrings::OptTransparency);
    pl->addWidget(transLabel);
    TrackTransparenz = new QSlider(Qt::Horizontal);
    // The range is one byte, and both FillFromSettings and Confirm mask the opacity with 0xFF to
    // stay within it.
    TrackTransparenz->setRange(0, 255);
    TrackTransparenz->setTickInterval(5);
    TrackTransparenz->setTickPosition(QSlider::TicksBelow);
    pl->addWidget(TrackTransparenz);
    auto *ends = new QHBoxLayout;
    auto *lt = new QLabel;
    Label(lt, ShellStrings::OptTransparent);
    auto *lo = new QLabel;
    Label(lo, ShellStrings::OptOpaque);
    ends->addWidget(lt);
    ends->addStretch();
    ends->addWidget(lo);
    pl->addLayout(ends);
    pl->addStretch();
    return popup;
}

void TFormOptionen::AddSizeSlider(QVBoxLayout *layout, QSlider *&slider, const TLangText &caption)
{
    auto *l = new QLabel;
    Label(l, caption);
    slider = new QSlider(Qt::Horizontal);
    // The slider works in steps of ten pixels. A value of 12 is stored as 12, and its tooltip
    // shows "120", so the range 2 to 50 covers 20 to 500 pixels.
    slider->setRange(2, 50);
    slider->setPageStep(1);
    QSlider *s = slider;
    connect(s, &QSlider::valueChanged, this, [s](int v) {
        // the pixel size, shown where the user drags
        s->setToolTip(QString::number(v * 10));
        // The tooltip pops up only while the slider is visible, so values set while the dialog is
        // hidden do not show a tooltip.
        if (s->isVisible())
            QToolTip::showText(QCursor::pos(), s->toolTip(), s);
    });
    layout->addWidget(l);
    layout->addWidget(slider);
}

QWidget *TFormOptionen::BuildInnerThumbsTab()
{
    auto *innerThumbs = new QWidget;
    auto *itl = new QVBoxLayout(innerThumbs);
    CheckUseExif = new QCheckBox;
    Label(CheckUseExif, ShellStrings::OptUseExifThumbnail);
    CheckHideCaption = new QCheckBox;
    Label(CheckHideCaption, ShellStrings::OptHideCaption);
    CheckDetails = new QCheckBox;
    Label(CheckDetails, ShellStrings::OptShowThumbnailDetails);
    CheckLoadAll = new QCheckBox;
    Label(CheckLoadAll, ShellStrings::OptLoadAllThumbsAtOnce);
    for (QCheckBox *c : {CheckUseExif, CheckHideCaption, CheckDetails, CheckLoadAll})
        itl->addWidget(c);
    AddSizeSlider(itl, TrackBreite, ShellStrings::OptWidth);
    AddSizeSlider(itl, TrackHoehe, ShellStrings::OptHeight);
    itl->addStretch();
    return innerThumbs;
}

QWidget *TFormOptionen::BuildInnerCacheTab()
{
    auto *innerCache = new QWidget;
    auto *icl = new QVBoxLayout(innerCache);
    CheckUseCache = new QCheckBox;
    Label(CheckUseCache, ShellStrings::OptUseCachedThumbs);
    icl->addWidget(CheckUseCache);
    // Id 0 is central storage and id 1 is storage per folder. Both are stored as storageType.
    RadioGroup(RadioGroupStorage, StorageButtons, ShellStrings::OptStorageLocation, {&ShellStrings::OptCentral, &ShellStrings::OptPerFolder});
    icl->addWidget(RadioGroupStorage);
    CheckCompressed = new QCheckBox;
    Label(CheckCompressed, ShellStrings::OptCompressed);
    icl->addWidget(CheckCompressed);
    icl->addStretch();
    return innerCache;
}

QWidget *TFormOptionen::BuildThumbnailPage()
{
    auto *thumbs = new QWidget;
    auto *th = new QHBoxLayout(thumbs);
    th->addWidget(BuildPopupGroup());

    auto *preview = new QGroupBox;
    Title(preview, ShellStrings::OptThumbnailPreview);
    auto *pvl = new QVBoxLayout(preview);
    auto *inner = new QTabWidget;
    pvl->addWidget(inner);
    inner->addTab(BuildInnerThumbsTab(), QString());
    FRelabel.push_back([inner](TLanguage l) { inner->setTabText(0, LangStr(ShellStrings::OptThumbnailsInnerTab, l)); });
    inner->addTab(BuildInnerCacheTab(), QString());
    FRelabel.push_back([inner](TLanguage l) { inner->setTabText(1, LangStr(ShellStrings::OptCache, l)); });
    th->addWidget(preview, 1);
    return thumbs;
}

QWidget *TFormOptionen::BuildDllPage()
{
    auto *dlls = new QWidget;
    auto *dg = new QGridLayout(dlls);
    auto *linkedLabel = new QLabel;
    Label(linkedLabel, ShellStrings::OptLinkedDLLs);
    auto *availLabel = new QLabel;
    Label(availLabel, ShellStrings::OptAvailableDLLs);
    ListLinked = new QListWidget;
    ListLinked->setSortingEnabled(true);
    // Extended selection lets RemoveDlls take out several entries at once. Sorting keeps the list
    // in name order whatever order entries were added in.
    ListLinked->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListAvailable = new QListWidget;
    BtnAddDll = new QPushButton;
    Label(BtnAddDll, ShellStrings::OptAddDLL);
    BtnRemoveDll = new QPushButton;
    Label(BtnRemoveDll, ShellStrings::OptRemoveDLL);
    dg->addWidget(linkedLabel, 0, 0);
    dg->addWidget(availLabel, 0, 2);
    dg->addWidget(ListLinked, 1, 0, 2, 1);
    dg->addWidget(BtnAddDll, 1, 1, Qt::AlignBottom);
    dg->addWidget(BtnRemoveDll, 2, 1, Qt::AlignTop);
    dg->addWidget(ListAvailable, 1, 2, 2, 1);
    return dlls;
}

QWidget *TFormOptionen::BuildButtonStrip()
{
    auto *strip = new TGradientFill;
    strip->setBeginColor(Qt::white);
    strip->setEndColor(QColor(192, 192, 192));
    strip->setNumberOfColors(255);
    strip->setFixedHeight(46);
    auto *sl = new QHBoxLayout(strip);
    BitBtnOK = addOkButton(strip, ShellStrings::ButtonOK);
    BitBtnOK->setFixedSize(125, 30);
    BitBtnAbort = addAbortButton(strip, ShellStrings::ButtonAbort);
    BitBtnAbort->setFixedSize(125, 30);
    sl->addStretch();
    sl->addWidget(BitBtnOK);
    sl->addWidget(BitBtnAbort);
    return strip;
}

void TFormOptionen::WireSignals()
{
    // The storage options are enabled only while the cache is on. FillFromSettings also sets this
    // directly, because setChecked emits no toggled signal when the state does not change.
    connect(CheckUseCache, &QCheckBox::toggled, this, [this](bool on) {
        RadioGroupStorage->setEnabled(on);
        CheckCompressed->setEnabled(on);
    });
    connect(BtnAddDll, &QPushButton::clicked, this, &TFormOptionen::AddDll);
    connect(BtnRemoveDll, &QPushButton::clicked, this, &TFormOptionen::RemoveDlls);
}

void TFormOptionen::relabel(TLanguage language)
{
    // The base relabel runs first, then every closure in the order it was registered.
    LocalizedDialog::relabel(language);
    for (auto &f : FRelabel)
        f(language);
}

void TFormOptionen::showEvent(QShowEvent *event)
{
    // Every time the dialog is shown it opens on the first tab, and any edits that were not
    // confirmed are replaced by the stored settings.
    PageControl->setCurrentIndex(0);
    FillFromSettings();
    FillAvailableDlls();
    BitBtnOK->setFocus();
    QDialog::showEvent(event);
}

void TFormOptionen::FillFromSettings()
{
    const TSettings &s = *FSettings;
    // button() returns null for an index that has no button, and then the previous check stays.
    if (QAbstractButton *b = DatumButtons->button(s.dateFormatIndex))
        b->setChecked(true);
    if (QAbstractButton *b = ZeitButtons->button(s.timeFormatIndex))
        b->setChecked(true);
    auto fill = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        e->setToolTip(text);
    };
    fill(EditStartLinks, QDir::toNativeSeparators(s.leftStartFolder));
    fill(EditStartRechts, QDir::toNativeSeparators(s.rightStartFolder));
    fill(EditArbeitsverzeichnis, QDir::toNativeSeparators(s.workingFolder));
    fill(EditProtokolldatei, s.protocolFile);
    EditStartwert->setText(QString::number(s.startValue));
    CheckShowHidden->setChecked(s.showHidden);
    CheckHiddenTools->setChecked(s.showHiddenTools);
    CheckThumbLinks->setChecked(s.thumbsLeft);
    CheckThumbRechts->setChecked(s.thumbsRight);
    SpinHintSize->setValue(s.thumbHintSize);
    TrackTransparenz->setValue(s.thumbHintOpacity & 0xFF);
    CheckUseExif->setChecked(s.useExifThumbnail);
    CheckHideCaption->setChecked(s.hideCaptions);
    CheckDetails->setChecked(s.thumbnailDetails);
    CheckLoadAll->setChecked(s.loadAllThumbsAtOnce);
    TrackBreite->setValue(s.thumbWidth);
    TrackHoehe->setValue(s.thumbHeight);
    CheckUseCache->setChecked(s.saveThumbnails);
    RadioGroupStorage->setEnabled(s.saveThumbnails);
    CheckCompressed->setEnabled(s.saveThumbnails);
    if (QAbstractButton *b = StorageButtons->button(s.storageType))
        b->setChecked(true);
    CheckCompressed->setChecked(s.storageCompressed);
}

QStringList TFormOptionen::LinkedDlls() const
{
    QStringList r;
    for (int i = 0; i < ListLinked->count(); ++i)
        r << ListLinked->item(i)->text();
    return r;
}

// If the file is missing or cannot be opened, the current list is left as it is and is not
// cleared. Lines are trimmed, and blank lines are skipped.
void TFormOptionen::LoadDllList()
{
    QFile f(FSettings->DllListPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    ListLinked->clear();
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            ListLinked->addItem(line);
    }
}

void TFormOptionen::SaveDllList() const
{
    // QSaveFile writes to a temporary file, and commit replaces the target only when the whole
    // write succeeds. Each name is written on its own line ending in CRLF.
    QSaveFile f(FSettings->DllListPath());
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray data;
    for (const QString &name : LinkedDlls())
        data += name.toUtf8() + "\r\n";
    f.write(data);
    f.commit();
}

void TFormOptionen::FillAvailableDlls()
{
    ListAvailable->clear();
    // The pattern "*.so*" also matches versioned names: both "libx.so" and "libx.so.1" are listed,
    // sorted by name.
    const QStringList files = QDir(FProgramFolder).entryList({QStringLiteral("*.so*")}, QDir::Files, QDir::Name);
    ListAvailable->addItems(files);
}

void TFormOptionen::AddDll()
{
    QListWidgetItem *item = ListAvailable->currentItem();
    // Nothing happens unless the current item is also selected, so a focused but unselected entry
    // is not added.
    if (!item || !item->isSelected())
        return;
    const QString name = ExtractFileName(item->text());
    // A name that is already linked is ignored, which keeps duplicates out of the list.
    if (LinkedDlls().contains(name))
        return;
    ListLinked->addItem(name);
    DllListChanged();
}

void TFormOptionen::RemoveDlls()
{
    // The loop runs backwards so that takeItem does not shift the rows still to be visited.
    // takeItem hands over ownership, which is why each item is deleted.
    for (int i = ListLinked->count() - 1; i >= 0; --i)
        if (ListLinked->item(i)->isSelected())
            delete ListLinked->takeItem(i);
    // The list is saved and reported even when nothing was selected.
    DllListChanged();
}

void TFormOptionen::DllListChanged()
{
    // The file is written at once, so the change stays even if the dialog is later aborted.
    SaveDllList();
    if (OnDllListChanged)
        OnDllListChanged(LinkedDlls());
}

QLineEdit *TFormOptionen::FolderBox(int box) const
{
    // Any box number other than 0 or 1 selects the working folder.
    return box == 0 ? EditStartLinks : box == 1 ? EditStartRechts : EditArbeitsverzeichnis;
}

void TFormOptionen::ChooseFolder(int box)
{
    QLineEdit *edit = FolderBox(box);
    QString start = QDir::fromNativeSeparators(edit->text());
    // An empty text is passed to the chooser unchanged. A folder on a drive that is not ready
    // resets the box to "/" and opens no chooser. A folder that does not exist is replaced by the
    // nearest one that does.
    if (!start.isEmpty()) {
        if (!DriveReady(start)) {
            edit->setText(QStringLiteral("/"));
            edit->setToolTip(edit->text());
            return;
        }
        if (!QDir(start).exists())
            start = NearestExistingFolder(start);
    }
    const ChooserTexts &t = Choosers[box];
    const bool german = Language() == lgGerman;
    const bool english = Language() == lgEnglish;
    // A language that is neither German nor English gets an empty title and prompt.
    const QString title = german ? QString::fromUtf8(t.titleDe) : english ? QString::fromUtf8(t.titleEn) : QString();
    const QString prompt = german ? QString::fromUtf8(t.promptDe) : english ? QString::fromUtf8(t.promptEn) : QString();
    SelectFolder(start, title, prompt, Language(), this);
    edit->setText(QDir::toNativeSeparators(start));
    edit->setToolTip(edit->text());
}

void TFormOptionen::Confirm()
{
    TSettings &s = *FSettings;
    // Non-empty folders get a trailing delimiter and empty ones stay empty. The start folders can
    // therefore be cleared, but an empty working folder keeps its previous value.
    auto folder = [](QLineEdit *e) {
        const QString t = QDir::fromNativeSeparators(e->text());
        return t.isEmpty() ? t : IncludeTrailingPathDelimiter(t);
    };
    s.leftStartFolder = folder(EditStartLinks);
    s.rightStartFolder = folder(EditStartRechts);
    const QString work = folder(EditArbeitsverzeichnis);
    if (!work.isEmpty())
        s.workingFolder = work;
    s.protocolFile = EditProtokolldatei->text();
    // checkedId is −1 when no button is checked, and then the stored index is left unchanged.
    if (DatumButtons->checkedId() >= 0)
        s.dateFormatIndex = DatumButtons->checkedId();
    if (ZeitButtons->checkedId() >= 0)
        s.timeFormatIndex = ZeitButtons->checkedId();
    // An empty box or a number beyond the integer range keeps the previous start value.
    bool ok = false;
    const int start = EditStartwert->text().toInt(&ok);
    if (ok)
        s.startValue = start;
    s.showHidden = CheckShowHidden->isChecked();
    s.showHiddenTools = CheckHiddenTools->isChecked();
    s.thumbsLeft = CheckThumbLinks->isChecked();
    s.thumbsRight = CheckThumbRechts->isChecked();
    s.thumbHintSize = SpinHintSize->value();
    s.thumbHintOpacity = TrackTransparenz->value() & 0xFF;
    s.storageCompressed = CheckCompressed->isChecked();
    s.hideCaptions = CheckHideCaption->isChecked();
    s.useExifThumbnail = CheckUseExif->isChecked();
    s.thumbnailDetails = CheckDetails->isChecked();
    s.loadAllThumbsAtOnce = CheckLoadAll->isChecked();
    s.saveThumbnails = CheckUseCache->isChecked();
    if (StorageButtons->checkedId() >= 0)
        s.storageType = StorageButtons->checkedId();
    s.thumbHeight = TrackHoehe->value();
    s.thumbWidth = TrackBreite->value();
    // The settings are written before OnApply runs, so its handler works with saved values. The
    // dialog closes last.
    s.Write();
    if (OnApply)
        OnApply();
    accept();
}

} // namespace varnelle
