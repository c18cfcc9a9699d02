#pragma once
// The MP3 layer's page: the form of the new names, the tag editor of the current file, and the
// buttons of the bulk tag writer, the sort by artist and the adjustments panel.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class MP3TagEditor;

class MP3Page : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit MP3Page(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    MP3TagEditor *editor() const { return m_editor; }
    /// The show/hide toggle of the adjustments panel.
    QPushButton *adjustmentsButton() const { return m_adjustments; }
    QPushButton *setTagsButton() const { return m_setTags; }
    QPushButton *sortButton() const { return m_sort; }

private:
    void adjustmentsToggled(bool down);

    TLanguage m_language = lgGerman;
    RadioGroup *m_form;
    MP3TagEditor *m_editor;
    QPushButton *m_setTags, *m_sort, *m_adjustments;
};

} // namespace varnelle
