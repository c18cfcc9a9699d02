/*
 * Builds the "File Extension" page: two editable combo boxes for the old and new extension, filled
 * with built-in presets, and a check box for all marked files. setAdditionalExtensions rebuilds
 * both lists from the presets plus the given entries, sorted without regard to case, and keeps the
 * text each box showed. The constructor calls it with an empty list to fill in the presets. Edits
 * in either box and toggles of the check box emit changed directly. load and store move the two
 * texts and the check state.
 */
#include "gui/rename/pages/ExtensionPage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace varnelle {

namespace S = FileRenamingStrings;

namespace {

/// The built-in entries of the two extension boxes.
const char *const ExtensionPresets[] = {"*.bak", "*.doc", "*.exe", "*.gif", "*.htm", "*.html",
                                        "*.jpeg", "*.jpg", "*.mp3", "*.mpeg", "*.mpg", "*.pas",
                                        "*.res", "*.tmp", "*.txt", "*.vqf", "*.zip"};

} // namespace

ExtensionPage::ExtensionPage(QWidget *parent) : RenameOptionPage("Dateiendung", parent)
{
    QGridLayout *grid = makeGrid();
    m_oldLabel = makeLabel("LabelOldExtension");
    m_newLabel = makeLabel("LabelNewExtension");
    m_old = new QComboBox(this);
    m_old->setObjectName(QStringLiteral("ComboOldExtension"));
    m_new = new QComboBox(this);
    m_new->setObjectName(QStringLiteral("ComboNewExtension"));
    for (QComboBox *box : {m_old, m_new}) {
        box->setEditable(true);
        // Typed text is never added to the list, so the lists hold only presets and given entries.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(8);
        // Because the boxes are editable, this fires on typing as well as on picking an entry.
        connect(box, &QComboBox::currentTextChanged, this, &RenameOptionPage::changed);
    }
    m_all = new QCheckBox(this);
    m_all->setObjectName(QStringLiteral("CheckAllExtensions"));
    connect(m_all, &QCheckBox::toggled, this, &RenameOptionPage::changed);
    grid->addWidget(m_oldLabel, 0, 0);
    grid->addWidget(m_old, 1, 0);
    grid->addWidget(m_newLabel, 0, 1);
    grid->addWidget(m_new, 1, 1);
    grid->addWidget(m_all, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    // An empty extra list fills both boxes with the presets alone.
    setAdditionalExtensions({});
}

void ExtensionPage::setAdditionalExtensions(const QStringList &extensions)
{
    QStringList entries;
    for (const char *preset : ExtensionPresets)
        entries << QString::fromLatin1(preset);
    entries += extensions;
    // Duplicates between presets and extras are kept. Sorting ignores case, so "*.TXT" lands next
    // to "*.txt".
    entries.sort(Qt::CaseInsensitive);
    for (QComboBox *box : {m_old, m_new}) {
        const QString text = box->currentText();
        // Blocks currentTextChanged while the list is rebuilt, so clearing and refilling do not
        // emit changed.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(entries);
        // No entry is selected and the saved text goes back into the edit field, so a refresh
        // never alters the chosen extension.
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

void ExtensionPage::load(const TRenameSettings &s)
{
    m_old->setEditText(s.OldExtension);
    m_new->setEditText(s.NewExtension);
    m_all->setChecked(s.ChangeAllExtensions);
}

void ExtensionPage::store(TRenameSettings &s) const
{
    s.OldExtension = m_old->currentText();
    s.NewExtension = m_new->currentText();
    s.ChangeAllExtensions = m_all->isChecked();
}

void ExtensionPage::relabel(TLanguage l)
{
    m_oldLabel->setText(LangStr(S::OldExtension, l));
    m_newLabel->setText(LangStr(S::NewExtension, l));
    m_all->setText(LangStr(S::AllMarkedFiles, l));
}

} // namespace varnelle
