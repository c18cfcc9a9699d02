#pragma once
// Beside the layer tabs: rename, move or copy, the destination folder, where the files come from
// (selection, recursive walk, file list), logical sorting and the preview toggle.

#include "gui/rename/pages/RenameOptionPage.h"

#include <memory>

class QCheckBox;

namespace varnelle {

class TBalloonHint;

class TargetPanel : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit TargetPanel(QWidget *parent = nullptr);
    ~TargetPanel() override;

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    QCheckBox *recursiveBox() const { return m_recursive; }
    QCheckBox *fileListBox() const { return m_fileList; }
    QCheckBox *logicalSortingBox() const { return m_logicalSorting; }
    QPushButton *previewButton() const { return m_preview; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RadioGroup *m_renameMode;
    QLabel *m_destinationLabel;
    QLineEdit *m_destination;
    QCheckBox *m_recursive, *m_fileList, *m_logicalSorting;
    QPushButton *m_preview;
    /// A top-level window, so no widget parent: owned here alone.
    std::unique_ptr<TBalloonHint> m_balloon;
    TLanguage m_language = lgGerman;
};

} // namespace varnelle
