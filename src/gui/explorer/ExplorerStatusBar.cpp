/*
 * Lays out three sunken, plain-text labels in a row followed by a stretch. The bar's height is
 * fixed from its font. The widths of the labels are recomputed by FieldWidths on every resize.
 * Indexes outside 0..2 are ignored by the setters and give empty results from the getters.
 */
#include "gui/explorer/ExplorerStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace varnelle {

TExplorerStatusBar::TExplorerStatusBar(QWidget *parent) : QWidget(parent)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(2);
    for (QLabel *&f : m_fields) {
        f = new QLabel(this);
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        f->setTextFormat(Qt::PlainText);
        f->setContentsMargins(3, 0, 3, 0);
        lay->addWidget(f);
    }
    lay->addStretch(1);
    setFixedHeight(QFontMetrics(font()).height() + 8);
    // The width at construction is only the initial one, and resizeEvent sets the real widths once
    // the bar is laid out.
    int w[3];
    FieldWidths(width(), w);
    for (int i = 0; i < 3; ++i)
        m_fields[i]->setFixedWidth(w[i]);
}

void TExplorerStatusBar::setField(int index, const QString &text)
{
    if (index >= 0 && index < 3)
        m_fields[index]->setText(text);
}

QString TExplorerStatusBar::Field(int index) const
{
    return index >= 0 && index < 3 ? m_fields[index]->text() : QString();
}

int TExplorerStatusBar::FieldWidth(int index) const
{
    return index >= 0 && index < 3 ? m_fields[index]->width() : 0;
}

void TExplorerStatusBar::FieldWidths(int barWidth, int out[3])
{
    // For example, a 400-pixel bar gives trunc(145 × 0.15) = 21, so the fields are 101, 106 and
    // 110, where 111 is capped. A 0-pixel bar gives trunc(−38.25) = −38, so the fields are 42, 47
    // and 52.
    const int x = int(std::trunc((barWidth - 255) * 0.15));
    const int add[3] = {80, 85, 90};
    for (int i = 0; i < 3; ++i)
        out[i] = qMax(20, qMin(x + add[i], 110));
}

void TExplorerStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    int w[3];
    FieldWidths(width(), w);
    for (int i = 0; i < 3; ++i)
        m_fields[i]->setFixedWidth(w[i]);
}

} // namespace varnelle
