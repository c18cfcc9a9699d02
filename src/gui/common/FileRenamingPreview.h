#pragma once
// Old and new file names side by side, fed by the rename tools while their preview is on.

#include "core/common/Allgemein.h"
#include "core/common/Job.h"
#include "core/common/RenameConflicts.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QSpinBox;
class QTableView;
class QToolButton;
class QLabel;

namespace varnelle {

class TGradientFill;
class PreviewNamesModel;

class TFilenamePreview : public QWidget
{
    Q_OBJECT
public:
    explicit TFilenamePreview(QWidget *parent = nullptr);
    ~TFilenamePreview() override;

    /// Full paths before renaming; setting copies the list (cheap: implicitly shared).
    QStringList FileNamesOld() const { return FFileNamesOld; }
    void setFileNamesOld(const QStringList &names) { FFileNamesOld = names; }
    /// Full paths after renaming, index-aligned with FileNamesOld.
    QStringList FileNamesNew() const { return FFileNamesNew; }
    void setFileNamesNew(const QStringList &names) { FFileNamesNew = names; }

    /// German and English relabel; any other language keeps the captions last set.
    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language);

    /// Shows the file names (without folder) of both lists when they are equally long; lists of
    /// different lengths leave the grid as it is. O(1) in the number of names: the grid reads the
    /// names when it paints the visible rows. The rows whose new name will not work are marked
    /// shortly after (checked on a worker): coloured, with a reason, counted in the title bar.
    void ShowNames();
    /// Resets the grid to the header and one empty row and empties both lists.
    void ClearPreview();
    /// Shows why no names can be computed (a regular expression that does not compile, a rule
    /// not yet complete) in the title bar and the problem column, until the next ShowNames or
    /// ClearPreview.
    void ShowPatternError(const QString &text);
    QString PatternError() const { return FPatternError; }

    /// Grid rows below the header (an empty grid has one empty row).
    int RowCount() const;
    /// Text of a grid cell below the header: column 0 old name, 1 new name.
    QString CellText(int row, int column) const;
    /// Column header captions.
    QString ColumnCaption(int column) const;
    QString Title() const;
    int ColumnWidth(int column) const;
    /// Marked rows of the names shown (0 until the check has ended) and the title bar's count text.
    int ConflictCount() const { return FConflictCount; }
    QString ConflictText() const;
    /// The mark of a row (None until the check has ended).
    RenameConflict Conflict(int row) const;

    QTableView *grid() const { return FGrid; }
    QSpinBox *columnWidthBox() const { return FWidthBox; }
    QToolButton *backButton() const { return FBackButton; }

Q_SIGNALS:
    /// The back button was clicked.
    void OnBackBtnClick();
    /// The conflict marks of the names last shown are in place.
    void MarksShown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidth(int width);
    void startMarks();
    void marksEnded();
    void showConflictCount();

    QStringList FFileNamesOld;
    QStringList FFileNamesNew;
    TLanguage FLanguage = lgGerman;

    TGradientFill *FTitleBar = nullptr;
    QLabel *FTitle = nullptr;
    QSpinBox *FWidthBox = nullptr;
    QToolButton *FBackButton = nullptr;
    QTableView *FGrid = nullptr;
    PreviewNamesModel *FModel = nullptr;
    QLabel *FConflicts = nullptr;
    int FConflictCount = 0;
    QString FPatternError;
    std::unique_ptr<Job<QList<RenameConflict>>> FMarkJob;
};

} // namespace varnelle
