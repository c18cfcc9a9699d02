#pragma once
// Pieces the clean-up panels share: the gradient column at their left with its progress bar,
// Abort button and status line.

#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace varnelle {

class TGradientFill;
class TSimpleProgressBar;

/// A push button found by its object name.
QPushButton *NamedButton(QWidget *parent, const char *name);

struct CleanupColumn
{
    TGradientFill *panel = nullptr;  ///< white to grey, 215 pixels wide
    QGridLayout *grid = nullptr;     ///< two columns: captions and right-aligned values
    TSimpleProgressBar *progress = nullptr;
    QPushButton *abort = nullptr;    ///< calls onAbort
    QLabel *status = nullptr;
};

/// The column with its progress bar, Abort button and status line made but not yet placed in
/// the grid: each panel orders its rows itself.
CleanupColumn MakeCleanupColumn(QWidget *parent, std::function<void()> onAbort);

} // namespace varnelle
