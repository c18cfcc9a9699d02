#pragma once
// A titled group of radio buttons with exactly one checked item, labelled from text tables.

#include "core/common/LangText.h"

#include <QGroupBox>
#include <array>

class QButtonGroup;
class QGridLayout;
class QScrollArea;

namespace varnelle {

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    /// The buttons are named `name` + index, so tests and style sheets find them. A scrolling
    /// group keeps its buttons in a scroll area and may be lower than its items.
    RadioGroup(const QString &name, int itemCount, int columns, QWidget *parent, bool scrolling = false);

    int count() const;
    int columns() const { return m_columns; }
    /// Lays the items out top to bottom in `columns` columns.
    void setColumns(int columns);

    /// Refills caption and items in a language and falls back to the first item, as a refilled
    /// list of items has no selection of its own.
    template <std::size_t N>
    void setTexts(const TLangText &caption, const std::array<TLangText, N> &items, TLanguage language)
    {
        QStringList texts;
        for (const TLangText &item : items)
            texts << LangStr(item, language);
        setTexts(LangStr(caption, language), texts);
    }
    void setTexts(const QString &caption, const QStringList &items);
    QString itemText(int index) const;

    int itemIndex() const;
    /// Checks an item; an index outside the items is ignored.
    void setItemIndex(int index);

    /// The hint as tooltip and status tip, on the group and each of its buttons.
    void setHint(const QString &hint);

    QButtonGroup *group() const { return m_group; }

Q_SIGNALS:
    /// The checked item changed (emitted once per change, for the newly checked item).
    void itemChanged(int index);

private:
    void revealChecked();

    QButtonGroup *m_group;
    QGridLayout *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    int m_columns = 1;
};

} // namespace varnelle
