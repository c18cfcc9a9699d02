/*
 * Builds a fixed-size, always-on-top about dialog: a sunken frame holds a gradient panel, and that
 * panel carries three centered text labels, two link labels and a close button. The helpers
 * Centered and Link each create one child of the panel, so all of them sit on the gradient. Every
 * text except Label01's is set once in the constructor, and relabel fills Label01 before it hands
 * over to the base dialog. The whole dialog can be dragged by its panel.
 */
#include "gui/shell/frmInfo.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/URLLabel.h"
#include "gui/common/itDialogs.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace varnelle {

namespace {

// The label is centered inside the rectangle it is given. Its translucent background lets the
// gradient panel show through behind the text.
QLabel *Centered(QWidget *parent, const QRect &geometry, int pixelSize, bool bold)
{
    auto *l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// The link is black both normally and on hover, so only the pointing-hand cursor marks it as
// clickable. adjustSize runs after the caption and font are set, so the label's clickable area
// fits the bold underlined text. Only its top-left corner is given.
TURLLabel *Link(QWidget *parent, const QPoint &at, const QString &caption, const QString &url)
{
    auto *l = new TURLLabel(parent);
    l->setText(caption);
    l->setURL(url);
    l->setColorNormal(Qt::black);
    l->setColorMoveOver(Qt::black);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

TFormInfo::TFormInfo(QWidget *parent)
    : LocalizedDialog(parent, Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    // The size is the 400 by 200 bevel plus a 21-pixel margin on each side: 21 + 400 + 21 = 442
    // and 21 + 200 + 21 = 242.
    setFixedSize(442, 242);

    auto *bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(21, 21, 400, 200);
    auto *panel = new TGradientFill(bevel);
    panel->setBeginColor(QColor(192, 192, 192));
    panel->setEndColor(Qt::white);
    panel->setNumberOfColors(255);
    // The panel sits 1 pixel inside the bevel's sunken border on every side: 400 − 2 = 398 and 200
    // − 2 = 198.
    panel->setGeometry(1, 1, 398, 198);

    Label01 = Centered(panel, QRect(10, 10, 380, 29), 21, true);
    Label02 = Centered(panel, QRect(10, 45, 380, 23), 16, false);
    Label03 = Centered(panel, QRect(10, 70, 380, 23), 16, false);
    Label02->setText(QStringLiteral("Copyright © 2002-2008 Helmwick"));
    Label03->setText(QStringLiteral("Freeware – all rights reserved"));
    URLLabel1 = Link(panel, QPoint(10, 150), QStringLiteral("Homepage"), QLatin1String(HomepageUrl));
    URLLabel2 = Link(panel, QPoint(10, 170), QStringLiteral("EMail"), QLatin1String(MailUrl));

    BitBtnClose = addOkButton(panel, ShellStrings::ButtonClose);
    BitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    // The button's right edge is 264 + 125 = 389, which lines it up with the labels, whose right
    // edge is at 10 + 380 = 390.
    BitBtnClose->setGeometry(264, 160, 125, 30);

    InstallDragToMove(this, panel);
}

// Label01 gets the same fixed text for every language. The base class then does its own
// relabelling.
void TFormInfo::relabel(TLanguage language)
{
    Label01->setText(QStringLiteral("Varnelle V2.06"));
    LocalizedDialog::relabel(language);
}

} // namespace varnelle
