#pragma once
// "External Renaming Function": the rename library to use and its description.

#include "gui/rename/pages/RenameOptionPage.h"

#include <QStringList>

class QComboBox;
class QPlainTextEdit;

namespace varnelle {

class ExternalPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit ExternalPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    /// The libraries offered in the box; the typed text stays.
    void setLibraries(const QStringList &names);
    void setDescription(const QString &text);

Q_SIGNALS:
    /// "Show Description Of Function" was clicked.
    void descriptionRequested();

private:
    QLabel *m_libraryLabel, *m_descriptionLabel;
    QComboBox *m_library;
    QPlainTextEdit *m_description;
    QPushButton *m_showDescription;
};

} // namespace varnelle
