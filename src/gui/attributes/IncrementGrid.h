#pragma once
// The increment grid of TFileAttributes: one row for the creation and one for the last write
// time, hours 0..23, minutes and seconds 0..59, each with its own (unchecked) apply box.

#include "core/attributes/AttributeSettings.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace varnelle {

class IncrementGrid : public QWidget
{
    Q_OBJECT
public:
    explicit IncrementGrid(QWidget *parent = nullptr);

    void relabel(TLanguage language);
    /// 0: creation, 1: last write.
    IncrementRow row(int index) const;
    /// field 0 hours, 1 minutes, 2 seconds.
    QSpinBox *box(int row, int field) const { return m_boxes[size_t(row)][size_t(field)]; }
    QCheckBox *apply(int row, int field) const { return m_apply[size_t(row)][size_t(field)]; }

private:
    std::array<QLabel *, 3> m_headers{};
    std::array<QLabel *, 2> m_rowLabels{};
    std::array<std::array<QSpinBox *, 3>, 2> m_boxes{};
    std::array<std::array<QCheckBox *, 3>, 2> m_apply{};
};

} // namespace varnelle
