/*
 * Base of the rename tool's option pages. The make helpers create controls as children of the
 * page, so Qt deletes them with it, and give each an object name by which it can be found. The
 * watch overloads tie a control's edit signal to changed(). Subclasses build their controls with
 * these helpers and implement load, store and relabel.
 */
#include "gui/rename/pages/RenameOptionPage.h"

#include "gui/common/RadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace varnelle {

RenameOptionPage::RenameOptionPage(const char *name, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
}

QLabel *RenameOptionPage::makeLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit *RenameOptionPage::makeEdit(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QSpinBox *RenameOptionPage::makeSpin(const char *name, int min, int max, int value)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(name));
    // The range is set before the value so the value is clamped into it: makeSpin(name, 0, 255,
    // 300) would start at 255.
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setAccelerated(true);
    return spin;
}

QGridLayout *RenameOptionPage::makeGrid()
{
    // Constructed with the page as parent, the grid becomes the page's layout, so a page calls
    // this once.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return grid;
}

QPushButton *RenameOptionPage::makeMoreButton()
{
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("ButtonAdditionalOptions"));
    return button;
}

QPushButton *RenameOptionPage::makeBackButton()
{
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("ButtonBack"));
    return button;
}

void RenameOptionPage::watch(QLineEdit *edit)
{
    // textChanged also fires on setText, so a load() that changes the text emits changed() as
    // well.
    connect(edit, &QLineEdit::textChanged, this, &RenameOptionPage::changed);
}

void RenameOptionPage::watch(QSpinBox *spin)
{
    connect(spin, &QSpinBox::valueChanged, this, &RenameOptionPage::changed);
}

void RenameOptionPage::watch(RadioGroup *group)
{
    connect(group, &RadioGroup::itemChanged, this, &RenameOptionPage::changed);
}

} // namespace varnelle
