#pragma once
// The date/time grid of TFileAttributes: rows Created, Last Write (day..second) and Last Access
// (date only), each field a number box that takes typing and steps with the arrows, and an
// "apply" box under it.

#include "core/attributes/AttributeSettings.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;

namespace varnelle {

enum class StampField { Day, Month, Year, Hour, Minute, Second };

class StampGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowCount = 3;  ///< created, last write, last access
    static constexpr int FieldCount = 6;

    explicit StampGrid(QWidget *parent = nullptr);

    /// Day first (dfDDMMYYYY) or month first; the values stay.
    void setDateFormat(TDateFormat format);
    /// 24 hours: hours 0..23 at 0, no am/pm; 12 hours: 1..12 at 1 with am/pm, minutes and
    /// seconds one column to the right. The same value again does nothing.
    void setTimeFormat(TTimeFormat format);
    TTimeFormat timeFormat() const { return m_timeFormat; }
    void relabel(TLanguage language);

    StampRow row(int index) const;
    /// null for the fields a row does not have (the time of the last access).
    QSpinBox *box(int row, StampField field) const;
    QCheckBox *apply(int row, StampField field) const;
    QComboBox *amPm(int row) const;

private:
    void place();
    int column(StampField field) const;

    QGridLayout *m_grid = nullptr;
    std::array<QLabel *, FieldCount> m_headers{};
    std::array<QLabel *, RowCount> m_rowLabels{};
    std::array<std::array<QSpinBox *, FieldCount>, RowCount> m_boxes{};
    std::array<std::array<QCheckBox *, FieldCount>, RowCount> m_apply{};
    std::array<QComboBox *, 2> m_amPm{};
    TDateFormat m_dateFormat = dfDDMMYYYY;
    TTimeFormat m_timeFormat = tf24Hours;
};

} // namespace varnelle
