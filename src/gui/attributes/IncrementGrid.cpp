/*
 * Builds the increment grid: a header row of three captions, then for each of the two rows a
 * label, three spin boxes and, on the grid row beneath, their apply check boxes. relabel() sets
 * the captions, and row() reads one row's six values into an IncrementRow.
 */
#include "gui/attributes/IncrementGrid.h"

#include "core/attributes/AttributeTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace varnelle {

namespace T = AttributeTexts;

IncrementGrid::IncrementGrid(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    for (int f = 0; f < 3; ++f) {
        m_headers[size_t(f)] = new QLabel(this);
        grid->addWidget(m_headers[size_t(f)], 0, f + 1);
    }
    for (int r = 0; r < 2; ++r) {
        m_rowLabels[size_t(r)] = new QLabel(this);
        // Row r puts its boxes on grid row 1+2r and its apply boxes on 2+2r: creation on rows 1
        // and 2, last write on 3 and 4.
        grid->addWidget(m_rowLabels[size_t(r)], 1 + 2 * r, 0);
        for (int f = 0; f < 3; ++f) {
            auto *box = new QSpinBox(this);
            box->setObjectName(QStringLiteral("Increment%1_%2").arg(r).arg(f));
            box->setRange(0, f == 0 ? 23 : 59);
            // The inner line edit is read-only, so no text can be typed; the value changes only by
            // stepping.
            box->findChild<QLineEdit *>()->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            auto *apply = new QCheckBox(this);
            apply->setObjectName(QStringLiteral("IncrementApply%1_%2").arg(r).arg(f));
            grid->addWidget(box, 1 + 2 * r, f + 1);
            grid->addWidget(apply, 2 + 2 * r, f + 1, Qt::AlignHCenter);
            m_boxes[size_t(r)][size_t(f)] = box;
            m_apply[size_t(r)][size_t(f)] = apply;
        }
    }
}

void IncrementGrid::relabel(TLanguage language)
{
    // Any other language keeps the captions already shown.
    if (language != lgEnglish && language != lgGerman)
        return;
    const TLangText *headers[] = {&T::Hours, &T::Minutes, &T::Seconds};
    for (int f = 0; f < 3; ++f)
        m_headers[size_t(f)]->setText(LangStr(*headers[f], language));
    m_rowLabels[0]->setText(LangStr(T::Created, language));
    m_rowLabels[1]->setText(LangStr(T::LastWrite, language));
}

IncrementRow IncrementGrid::row(int index) const
{
    IncrementRow r;
    // There is no range check: index must be 0 (creation) or 1 (last write).
    const auto &b = m_boxes[size_t(index)];
    const auto &a = m_apply[size_t(index)];
    r.hours = b[0]->value();
    r.minutes = b[1]->value();
    r.seconds = b[2]->value();
    r.applyHours = a[0]->isChecked();
    r.applyMinutes = a[1]->isChecked();
    r.applySeconds = a[2]->isChecked();
    return r;
}

} // namespace varnelle
