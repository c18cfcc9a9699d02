/*
 * Builds the "External Renaming Function" page: an editable combo box naming the library, a
 * read-only text area for its description, and a button that asks for that description. The page
 * does not fetch the description itself. The button emits descriptionRequested, and the handler
 * passes the text back through setDescription. setLibraries refills the box but keeps the typed
 * name, and DllName is the only setting loaded and stored.
 */
#include "gui/rename/pages/ExternalPage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace varnelle {

namespace S = FileRenamingStrings;

ExternalPage::ExternalPage(QWidget *parent) : RenameOptionPage("ExterneUmbenenung", parent)
{
    QGridLayout *grid = makeGrid();
    m_libraryLabel = makeLabel("LabelExternalDll");
    m_library = new QComboBox(this);
    m_library->setObjectName(QStringLiteral("ComboExternalDll"));
    m_library->setEditable(true);
    // Typed names are not added to the list, which holds only what setLibraries supplies.
    m_library->setInsertPolicy(QComboBox::NoInsert);
    m_library->setMinimumContentsLength(10);
    m_descriptionLabel = makeLabel("LabelDescription");
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("MemoDescription"));
    m_description->setReadOnly(true);
    // The vertical bar is always shown, so the area's width does not shift when the text grows
    // long.
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_showDescription = new QPushButton(this);
    m_showDescription->setObjectName(QStringLiteral("ButtonShowDescription"));
    grid->addWidget(m_libraryLabel, 0, 0, 1, 2);
    grid->addWidget(m_library, 1, 0);
    grid->addWidget(m_showDescription, 1, 1);
    grid->addWidget(m_descriptionLabel, 2, 0, 1, 2);
    grid->addWidget(m_description, 3, 0, 1, 2);
    // Column 0 takes the extra width, so the box grows and the button keeps its size.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);

    connect(m_library, &QComboBox::currentTextChanged, this, &RenameOptionPage::changed);
    connect(m_showDescription, &QPushButton::clicked, this, &ExternalPage::descriptionRequested);
}

void ExternalPage::setLibraries(const QStringList &names)
{
    const QString text = m_library->currentText();
    // Keeps clear and addItems from emitting currentTextChanged, and so changed, during the
    // refill.
    const QSignalBlocker block(m_library);
    m_library->clear();
    m_library->addItems(names);
    // With no entry selected, the saved text goes back into the edit field, so a new list leaves
    // the typed name in place even when the name is not in the list.
    m_library->setCurrentIndex(-1);
    m_library->setEditText(text);
}

void ExternalPage::setDescription(const QString &text) { m_description->setPlainText(text); }

void ExternalPage::load(const TRenameSettings &s) { m_library->setEditText(s.DllName); }

void ExternalPage::store(TRenameSettings &s) const { s.DllName = m_library->currentText(); }

void ExternalPage::relabel(TLanguage l)
{
    m_libraryLabel->setText(LangStr(S::ExternalDll, l));
    m_descriptionLabel->setText(LangStr(S::FunctionDescription, l));
    m_showDescription->setText(LangStr(S::ShowDescription, l));
}

} // namespace varnelle
