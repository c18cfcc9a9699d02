#pragma once
// One settings page of the rename tool: it shows the fields of one option (or one layer) and
// moves them between the controls and the settings record.

#include "core/rename/RenameSettings.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnelle {

class RadioGroup;

class RenameOptionPage : public QWidget
{
    Q_OBJECT
public:
    /// `name` is the page's object name (the design's page name, kept for tests).
    explicit RenameOptionPage(const char *name, QWidget *parent = nullptr);

    /// Shows the values of `settings` in the controls.
    virtual void load(const TRenameSettings &settings) = 0;
    /// Writes the controls' values into the page's fields of `settings`, no others.
    virtual void store(TRenameSettings &settings) const = 0;
    /// Sets captions and hints; every radio group starts again at its first item.
    virtual void relabel(TLanguage language) = 0;

Q_SIGNALS:
    /// A value the names depend on changed.
    void changed();

protected:
    QLabel *makeLabel(const char *name);
    QLineEdit *makeEdit(const char *name);
    QSpinBox *makeSpin(const char *name, int min, int max, int value);
    /// The page's grid with the tight spacing the small pages need.
    QGridLayout *makeGrid();
    /// "Additional options" / "<< Back": switch between the first and the second page where both
    /// do not fit beside each other; the tool connects and shows them.
    QPushButton *makeMoreButton();
    QPushButton *makeBackButton();
    /// Emits changed() on every edit of these controls.
    void watch(QLineEdit *edit);
    void watch(QSpinBox *spin);
    void watch(RadioGroup *group);
};

} // namespace varnelle
