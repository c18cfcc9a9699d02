#pragma once
// The second page of the counter options: extension case, where the index goes, and what
// "Complete Name" does with the existing names.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class CounterExtrasPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit CounterExtrasPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    /// "Complete Name" shows the existing-names choice in place of the index place.
    void setCompleteName(bool completeName);
    TExistingNames existingNames() const;

Q_SIGNALS:
    void existingNamesChanged();

private:
    RadioGroup *m_extensionCase, *m_insertIndex, *m_existingNames;
};

} // namespace varnelle
