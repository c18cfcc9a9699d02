#pragma once
// "File Extension": old and new extension from preset lists (plus the tool's own entries).

#include "gui/rename/pages/RenameOptionPage.h"

#include <QStringList>

class QCheckBox;
class QComboBox;

namespace varnelle {

class ExtensionPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit ExtensionPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    /// Extra entries after the built-in presets; the typed texts stay.
    void setAdditionalExtensions(const QStringList &extensions);

private:
    QLabel *m_oldLabel, *m_newLabel;
    QComboBox *m_old, *m_new;
    QCheckBox *m_all;
};

} // namespace varnelle
