/*
 * Builds and lays out the date/time grid. The constructor makes every label, spin box and apply
 * box and two hidden am/pm combos. place() puts them into cells that column() derives from the
 * current date and time format, and the format setters store the new format and call place() again
 * rather than making new widgets. row() reads one row into a StampRow and sets apply to false for
 * any field the row lacks.
 */
#include "gui/attributes/StampGrid.h"

#include "core/attributes/AttributeTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace varnelle {

namespace T = AttributeTexts;

namespace {

// Range and start value of one field; kRanges holds them in StampField order.
struct FieldRange
{
    int min, max, start;
};

// The hour range here is the 24-hour one; setTimeFormat switches it to 1..12 and back.
constexpr FieldRange kRanges[StampGrid::FieldCount] = {
    {1, 31, 1}, {1, 12, 1}, {1980, 2099, 1980}, {0, 23, 0}, {0, 59, 0}, {0, 59, 0}};

QSpinBox *numberBox(const FieldRange &r, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(r.min, r.max);
    box->setValue(r.start);
    box->setGroupSeparatorShown(false);  // the year without a thousands separator
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

StampGrid::StampGrid(QWidget *parent) : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(3);
    m_grid->setVerticalSpacing(0);
    for (int f = 0; f < FieldCount; ++f)
        m_headers[size_t(f)] = new QLabel(this);
    for (int r = 0; r < RowCount; ++r) {
        m_rowLabels[size_t(r)] = new QLabel(this);
        m_rowLabels[size_t(r)]->setWordWrap(true);  // "Last Access" over two lines when narrow
        // The last-access row (r == 2) gets only day, month and year; its time slots stay null
        // from the {} initialisation, which place() and row() check.
        const int fields = r == 2 ? 3 : FieldCount;  // the last access has no time of day
        for (int f = 0; f < fields; ++f) {
            QSpinBox *box = numberBox(kRanges[f], this);
            // The minimum width comes from the size hint taken right after the range is set.
            box->setMinimumWidth(box->sizeHint().width());  // never clipped: the year needs four digits
            box->setObjectName(QStringLiteral("Stamp%1_%2").arg(r).arg(f));
            auto *apply = new QCheckBox(this);
            apply->setObjectName(QStringLiteral("StampApply%1_%2").arg(r).arg(f));
            // Every stamp field starts with its apply box checked.
            apply->setChecked(true);
            m_boxes[size_t(r)][size_t(f)] = box;
            m_apply[size_t(r)][size_t(f)] = apply;
        }
    }
    for (int r = 0; r < 2; ++r) {
        auto *ampm = new QComboBox(this);
        ampm->setObjectName(QStringLiteral("AmPm%1").arg(r));
        ampm->addItems({QStringLiteral("am"), QStringLiteral("pm")});
        // Only the created and last-write rows have an am/pm choice, hidden until the 12-hour
        // format is set.
        ampm->setVisible(false);
        m_amPm[size_t(r)] = ampm;
    }
    place();
}

int StampGrid::column(StampField field) const
{
    // Day-first with 24 hours gives day 1, month 2, year 3, hour 4, minute 5, second 6;
    // month-first with 12 hours gives month 1, day 2, year 3, hour 4, minute 6, second 7, leaving
    // column 5 for am/pm.
    const bool dayFirst = m_dateFormat == dfDDMMYYYY;
    const int shift = m_timeFormat == tf12Hours ? 1 : 0;  // room for am/pm after the hour
    switch (field) {
    case StampField::Day: return dayFirst ? 1 : 2;
    case StampField::Month: return dayFirst ? 2 : 1;
    case StampField::Year: return 3;
    case StampField::Hour: return 4;
    case StampField::Minute: return 5 + shift;
    case StampField::Second: return 6 + shift;
    }
    // Only reached for a value outside the six fields; column 0 holds the row labels.
    return 0;
}

void StampGrid::place()
{
    // The headers go on grid row 0.
    for (int f = 0; f < FieldCount; ++f)
        m_grid->addWidget(m_headers[size_t(f)], 0, column(StampField(f)));
    for (int r = 0; r < RowCount; ++r) {
        // Each row label spans two grid rows: the boxes' row and the apply boxes' row.
        m_grid->addWidget(m_rowLabels[size_t(r)], 1 + 2 * r, 0, 2, 1);
        for (int f = 0; f < FieldCount; ++f) {
            if (!m_boxes[size_t(r)][size_t(f)])
                continue;
            const int c = column(StampField(f));
            m_grid->addWidget(m_boxes[size_t(r)][size_t(f)], 1 + 2 * r, c);
            m_grid->addWidget(m_apply[size_t(r)][size_t(f)], 2 + 2 * r, c, Qt::AlignHCenter);
        }
    }
    for (int r = 0; r < 2; ++r)
        m_grid->addWidget(m_amPm[size_t(r)], 1 + 2 * r, 5);
}

void StampGrid::setDateFormat(TDateFormat format)
{
    m_dateFormat = format;
    place();
}

void StampGrid::setTimeFormat(TTimeFormat format)
{
    // The same format returns early, so the hour values are not reset.
    if (format == m_timeFormat)
        return;
    m_timeFormat = format;
    const bool twelve = format == tf12Hours;
    for (int r = 0; r < 2; ++r) {
        QSpinBox *hour = m_boxes[size_t(r)][size_t(StampField::Hour)];
        hour->setRange(twelve ? 1 : 0, twelve ? 12 : 23);
        // Switching resets the hour to the low end of the new range: 15 in 24 hours becomes 1, not
        // 3 pm, while the am/pm combo keeps its selection.
        hour->setValue(twelve ? 1 : 0);
        m_amPm[size_t(r)]->setVisible(twelve);
    }
    place();
}

void StampGrid::relabel(TLanguage language)
{
    if (language != lgEnglish && language != lgGerman)
        return;  // only these two have captions; the others keep what is shown
    const TLangText *headers[] = {&T::Day, &T::Month, &T::Year, &T::Hour, &T::Minute, &T::Second};
    for (int f = 0; f < FieldCount; ++f)
        m_headers[size_t(f)]->setText(LangStr(*headers[f], language));
    const TLangText *rows[] = {&T::Created, &T::LastWrite, &T::LastAccess};
    for (int r = 0; r < RowCount; ++r)
        m_rowLabels[size_t(r)]->setText(LangStr(*rows[r], language));
}

StampRow StampGrid::row(int index) const
{
    StampRow out;
    // For a missing field the value stays as StampRow gives it and only apply is set to false.
    auto value = [&](StampField f, int *v, bool *apply) {
        if (QSpinBox *b = box(index, f)) {
            *v = b->value();
            *apply = m_apply[size_t(index)][size_t(f)]->isChecked();
        } else {
            *apply = false;
        }
    };
    value(StampField::Day, &out.day, &out.applyDay);
    value(StampField::Month, &out.month, &out.applyMonth);
    value(StampField::Year, &out.year, &out.applyYear);
    value(StampField::Hour, &out.hour, &out.applyHour);
    value(StampField::Minute, &out.minute, &out.applyMinute);
    value(StampField::Second, &out.second, &out.applySecond);
    // pm holds only for the first two rows, in the 12-hour format, with the second entry ("pm")
    // chosen.
    out.pm = index < 2 && m_timeFormat == tf12Hours && m_amPm[size_t(index)]->currentIndex() == 1;
    return out;
}

QSpinBox *StampGrid::box(int row, StampField field) const
{
    // There is no range check: row must be 0..2.
    return m_boxes[size_t(row)][size_t(field)];
}

QCheckBox *StampGrid::apply(int row, StampField field) const
{
    return m_apply[size_t(row)][size_t(field)];
}

QComboBox *StampGrid::amPm(int row) const
{
    // The last-access row has no am/pm choice, so row 2 gives null.
    return row < 2 ? m_amPm[size_t(row)] : nullptr;
}

} // namespace varnelle
