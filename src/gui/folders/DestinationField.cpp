/*
 * A read-only line edit that opens a folder chooser on a left click and keeps the chosen path
 * ending in "/". relabel stores the language the chooser is opened in, sets the tooltip and
 * creates the balloon on its first call. Once that balloon exists, event() swallows tooltip events
 * so that only the balloon explains the field.
 */
#include "gui/folders/DestinationField.h"

#include "core/folders/FolderSeriesTexts.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/itDialogs.h"

#include <QMouseEvent>

namespace varnelle {

namespace S = FolderSeriesStrings;

DestinationField::DestinationField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
}

DestinationField::~DestinationField() = default;

void DestinationField::relabel(TLanguage l)
{
    m_language = l;
    setToolTip(LangStr(S::DestinationHint, l));
    // The balloon is made once and reused, so repeated relabel calls only show it again with the
    // new texts.
    if (!m_balloon)
        m_balloon = std::make_unique<TBalloonHint>();
    TBalloonHint *balloon = m_balloon.get();
    ShowBalloonHint(this, biInformation, LangStr(S::BalloonTitle, l), balloon, QColor(Qt::black),
                    QColor(255, 255, 225), LangStr(S::BalloonText1, l) + u'\n' + LangStr(S::BalloonText2, l));
}

void DestinationField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // The chooser is given the field itself, and its text is read right after, so the append
        // acts on whatever the chooser left there; an empty text stays empty.
        BrowseFolderForEdit(this, m_language);
        // the chooser's result as a folder with its trailing "/"
        if (!text().isEmpty() && !text().endsWith(u'/'))
            setText(text() + u'/');
    }
}

bool DestinationField::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_balloon)
        return true;  // the balloon explains the field; a second pop-up over it would hide it
    return QLineEdit::event(event);
}

} // namespace varnelle
