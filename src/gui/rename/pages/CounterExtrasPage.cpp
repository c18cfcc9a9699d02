/*
 * An option page with three radio groups: extension case, index place and existing names. The last
 * two share a grid cell, and setCompleteName picks which one is visible. load and store convert
 * between item indices and the setting enums. A change of the existing-names group is also
 * reported through existingNamesChanged.
 */
#include "gui/rename/pages/CounterExtrasPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QPushButton>

namespace varnelle {

namespace S = FileRenamingStrings;

CounterExtrasPage::CounterExtrasPage(QWidget *parent) : RenameOptionPage("Stammname 2", parent)
{
    QGridLayout *grid = makeGrid();
    m_extensionCase = new RadioGroup(QStringLiteral("RadioGroupFileExtension"), 3, 1, this);
    m_insertIndex = new RadioGroup(QStringLiteral("RadioGroupInsertIndex"), 2, 1, this);
    m_existingNames = new RadioGroup(QStringLiteral("RadioGroupExistingNames"), 2, 1, this);
    grid->addWidget(m_extensionCase, 0, 0);
    grid->addWidget(m_insertIndex, 1, 0);
    grid->addWidget(m_existingNames, 1, 0);  // the two share a place, one shown per option
    grid->addWidget(makeBackButton(), 2, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    // The index place is shown first, until setCompleteName(true) swaps the two.
    m_existingNames->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{m_insertIndex, m_existingNames}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);  // the page keeps its size whichever is shown
        w->setSizePolicy(policy);
    }
    watch(m_extensionCase);
    watch(m_insertIndex);
    // This group is not passed to watch; its own handler emits existingNamesChanged first and then
    // the general changed.
    connect(m_existingNames, &RadioGroup::itemChanged, this, [this] {
        Q_EMIT existingNamesChanged();
        Q_EMIT changed();
    });
}

void CounterExtrasPage::load(const TRenameSettings &s)
{
    m_extensionCase->setItemIndex(s.ExtensionCase);
    m_insertIndex->setItemIndex(s.InsertIndex);
    m_existingNames->setItemIndex(s.ExistingNames);
}

void CounterExtrasPage::store(TRenameSettings &s) const
{
    s.ExtensionCase = TExtensionCase(m_extensionCase->itemIndex());
    s.InsertIndex = TInsertIndex(m_insertIndex->itemIndex());
    // Stored even while the group is hidden, so the choice outlives a switch away from Complete
    // Name.
    s.ExistingNames = existingNames();
}

void CounterExtrasPage::relabel(TLanguage l)
{
    m_extensionCase->setTexts(S::FileExtensionCaption, S::FileExtensionItems, l);
    m_insertIndex->setTexts(S::InsertIndexCaption, S::InsertIndexItems, l);
    m_existingNames->setTexts(S::ExistingNamesCaption, S::ExistingNamesItems, l);
}

void CounterExtrasPage::setCompleteName(bool completeName)
{
    // Exactly one of the two groups is visible: true shows the existing names, false shows the
    // index place.
    m_existingNames->setVisible(completeName);
    m_insertIndex->setVisible(!completeName);
}

TExistingNames CounterExtrasPage::existingNames() const
{
    return TExistingNames(m_existingNames->itemIndex());
}

} // namespace varnelle
