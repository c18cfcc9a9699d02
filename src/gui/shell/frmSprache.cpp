/*
 * Builds and runs the language dialog: a fixed-size framed panel with a German/English radio pair,
 * two painted flags, an ask-at-start check box and OK/Abort. The radio ids 0 and 1 stand for
 * German and English. The dialog's own texts follow the checked radio, not the program language.
 * relabel() loads the choice from the settings, and confirm() writes it back, runs OnApplyLanguage
 * and stores both values through TSettings::WriteLanguage.
 */
#include "gui/shell/frmSprache.h"

#include "gui/common/Gfvcl.h"
#include "gui/common/itDialogs.h"
#include "core/shell/Settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace varnelle {

namespace {

QPixmap GermanFlag(QSize size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    // The bands are integer thirds and the last band takes the rest, so a height of 22 gives bands
    // of 7, 7 and 8 pixels.
    const int h = size.height() / 3;
    p.fillRect(0, 0, size.width(), h, Qt::black);
    p.fillRect(0, h, size.width(), h, QColor(221, 0, 0));
    p.fillRect(0, 2 * h, size.width(), size.height() - 2 * h, QColor(255, 206, 0));
    return pm;
}

QPixmap EnglishFlag(QSize size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    p.fillRect(0, 0, w, h, QColor(1, 33, 105));
    // Pen widths scale with the height: in the 22-pixel picture the white diagonals are 4.4 pixels
    // wide and the red ones painted over them are about 1.8.
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.setPen(QPen(QColor(200, 16, 46), h / 12.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    // The crosses are painted after the diagonals so they lie on top; at 36 by 22 the white
    // vertical bar starts at x 15 and is 7 wide, and the red one starts at x 16 and is 4 wide.
    p.fillRect(w / 2 - h / 6, 0, h / 3, h, Qt::white);
    p.fillRect(0, h / 2 - h / 6, w, h / 3, Qt::white);
    p.fillRect(w / 2 - h / 10, 0, h / 5, h, QColor(200, 16, 46));
    p.fillRect(0, h / 2 - h / 10, w, h / 5, QColor(200, 16, 46));
    return pm;
}

QLabel *FlagLabel(QWidget *parent, const QPixmap &pm, const QString &hint)
{
    auto *l = new QLabel(parent);
    l->setPixmap(pm);
    l->setToolTip(hint);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return l;
}

} // namespace

TFormSprache::TFormSprache(TSettings *settings, QWidget *parent)
    : LocalizedDialog(parent), FSettings(settings)
{
    setObjectName(QStringLiteral("FormSprache"));
    setFixedSize(283, 229);

    // A lowered panel inside the 21-pixel frame: gradient top with the controls, gradient bottom
    // with the buttons.
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // Inset by 21 pixels on each side, so the panel is 241 by 187.
    panel->setGeometry(21, 21, 283 - 42, 229 - 42);

    auto *top = new TGradientFill(panel);
    top->setBeginColor(QColor(192, 192, 192));
    top->setEndColor(Qt::white);
    top->setNumberOfColors(255);
    top->setGeometry(2, 2, panel->width() - 4, 140);

    auto *bottom = new TGradientFill(panel);
    bottom->setBeginColor(Qt::white);
    bottom->setEndColor(QColor(192, 192, 192));
    bottom->setNumberOfColors(255);
    // The top fill is 140 high from y 2; the bottom one starts at 142 and takes the rest minus 2,
    // which is 43 pixels here.
    bottom->setGeometry(2, 142, panel->width() - 4, panel->height() - 144);

    RadioGroupSprache = new QGroupBox(QStringLiteral("Sprache / Language"), top);
    RadioGroupSprache->setGeometry(8, 6, 140, 72);
    auto *rl = new QVBoxLayout(RadioGroupSprache);
    RadioDeutsch = new QRadioButton(QStringLiteral("deutsch"), RadioGroupSprache);
    RadioEnglish = new QRadioButton(QStringLiteral("english"), RadioGroupSprache);
    rl->addWidget(RadioDeutsch);
    rl->addWidget(RadioEnglish);
    // These ids are what RadioIndex() returns and what the settings keep as languageIndex: 0 is
    // German and 1 is English.
    FGroup = new QButtonGroup(this);
    FGroup->addButton(RadioDeutsch, 0);
    FGroup->addButton(RadioEnglish, 1);
    // German is only the starting state; relabel() replaces it with the stored choice.
    RadioDeutsch->setChecked(true);

    auto *image01 = FlagLabel(top, GermanFlag(QSize(36, 22)), QStringLiteral("Sprache: deutsch"));
    image01->setGeometry(170, 18, 36, 22);
    auto *image02 = FlagLabel(top, EnglishFlag(QSize(36, 22)), QStringLiteral("Language: english"));
    image02->setGeometry(170, 48, 36, 22);
    image01->setObjectName(QStringLiteral("Image01"));
    image02->setObjectName(QStringLiteral("Image02"));

    CheckBox01 = new QCheckBox(QStringLiteral("bei jedem Start anzeigen"), top);
    CheckBox01->setGeometry(10, 95, 220, 24);

    BitBtnOK = new QPushButton(QStringLiteral("OK"), bottom);
    BitBtnOK->setGeometry(12, 8, 100, 28);
    BitBtnOK->setDefault(true);
    BitBtnAbort = new QPushButton(QStringLiteral("Abbrechen"), bottom);
    BitBtnAbort->setGeometry(bottom->width() - 112, 8, 100, 28);

    connect(FGroup, &QButtonGroup::idClicked, this, [this] { Relabel(); });
    // idToggled also fires for the button being unchecked, so only the "on" call relabels.
    // Relabel() only sets texts, so running it again from idClicked does no harm.
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool on) { if (on) Relabel(); });
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormSprache::confirm);
    connect(BitBtnAbort, &QPushButton::clicked, this, &QDialog::reject);

    // Dragging on the panel or on either gradient fill moves the dialog.
    for (QWidget *w : {static_cast<QWidget *>(panel), static_cast<QWidget *>(top), static_cast<QWidget *>(bottom)})
        InstallDragToMove(this, w);
}

int TFormSprache::RadioIndex() const
{
    return FGroup->checkedId();
}

void TFormSprache::setRadioIndex(int index)
{
    // Any index other than 1, for example 2 or -1, selects German.
    if (QAbstractButton *b = FGroup->button(index == 1 ? 1 : 0))
        b->setChecked(true);
}

void TFormSprache::Relabel()
{
    // checkedId() gives -1 when no button is checked, and that falls to the German branch.
    if (RadioIndex() == 1) {
        BitBtnOK->setText(QStringLiteral("OK"));
        BitBtnAbort->setText(QStringLiteral("Abort"));
        CheckBox01->setText(QStringLiteral("Show at each start of program"));
    } else {
        BitBtnOK->setText(QStringLiteral("OK"));
        BitBtnAbort->setText(QStringLiteral("Abbrechen"));
        CheckBox01->setText(QStringLiteral("bei jedem Start anzeigen"));
    }
}

void TFormSprache::relabel(TLanguage)
{
    // The language argument is not used: the radio and check box are taken from the settings, and
    // the texts then follow that radio.
    setRadioIndex(FSettings->languageIndex);
    CheckBox01->setChecked(FSettings->askLanguage);
    Relabel();
}

void TFormSprache::confirm()
{
    // The dialog is hidden before the callback runs, and accept() comes only after the settings
    // are written.
    hide();
    const TLanguage language = RadioIndex() == 1 ? lgEnglish : lgGerman;
    // languageIndex is set before OnApplyLanguage, so the callback sees the new choice;
    // askLanguage is taken from the check box only afterwards.
    FSettings->languageIndex = RadioIndex() == 1 ? 1 : 0;
    if (OnApplyLanguage)
        OnApplyLanguage(language);
    FSettings->askLanguage = CheckBox01->isChecked();
    TSettings::WriteLanguage(FSettings->languageIndex, FSettings->askLanguage);
    accept();
}

} // namespace varnelle
