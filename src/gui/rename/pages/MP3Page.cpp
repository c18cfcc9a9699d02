/*
 * Builds the MP3 layer's page: a four-item radio group for the form of new names, a tag editor,
 * and a column of three buttons. Only the name form is loaded and stored, and the editor and
 * buttons are handed out through accessors for other code to connect. relabel stores the language
 * because the adjustments button's text depends on its checked state. adjustmentsToggled runs on
 * every toggle and at the end of relabel; it picks the Show or Hide text and enables the set-tags
 * button only while the toggle is down.
 */
#include "gui/rename/pages/MP3Page.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingMP3Strings.h"
#include "gui/rename/MP3TagEditor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelle {

namespace S = MP3Strings;

MP3Page::MP3Page(QWidget *parent) : RenameOptionPage("TabMP3", parent)
{
    auto *grid = makeGrid();
    m_form = new RadioGroup(QStringLiteral("RadioGroupRenameTo"), 4, 1, this);
    m_editor = new MP3TagEditor(this);
    auto *buttons = new QVBoxLayout;
    // Creates a named push button and stacks it in the button column in call order.
    auto button = [this, buttons](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_setTags = button("ButtonSetID3Tags");
    m_setTags->setEnabled(false);  // only while the adjustments panel is shown
    m_sort = button("ButtonSort");
    m_adjustments = button("ButtonShowAdjustments");
    m_adjustments->setCheckable(true);
    buttons->addStretch(1);
    grid->addWidget(m_form, 0, 0, Qt::AlignTop);
    grid->addWidget(m_editor, 0, 1);
    grid->addLayout(buttons, 0, 2);
    grid->setColumnStretch(1, 1);

    watch(m_form);
    connect(m_adjustments, &QPushButton::toggled, this, &MP3Page::adjustmentsToggled);
}

void MP3Page::load(const TRenameSettings &s) { m_form->setItemIndex(s.MP3NameForm); }

void MP3Page::store(TRenameSettings &s) const
{
    // Any negative item index is clamped to 0, so the first name form is stored.
    s.MP3NameForm = TMP3NameForm(std::max(0, m_form->itemIndex()));
}

void MP3Page::relabel(TLanguage l)
{
    // Stored for adjustmentsToggled, which the toggle signal also calls and which receives no
    // language.
    m_language = l;
    m_form->setTexts(S::RenameTo, S::NameForms, l);
    m_form->setHint(LangStr(S::RenameToHint, l));
    m_editor->setLanguage(l);
    m_setTags->setText(LangStr(S::SetTags, l));
    m_setTags->setToolTip(LangStr(S::SetTagsHint, l));
    m_sort->setText(LangStr(S::Sort, l));
    m_sort->setToolTip(LangStr(S::SortHint, l));
    // Applies the button's text in the new language without changing its checked state.
    adjustmentsToggled(m_adjustments->isChecked());
}

void MP3Page::adjustmentsToggled(bool down)
{
    m_adjustments->setText(LangStr(down ? S::HideAdjustments : S::ShowAdjustments, m_language));
    m_adjustments->setToolTip(m_adjustments->text());
    m_setTags->setEnabled(down);
}

} // namespace varnelle
