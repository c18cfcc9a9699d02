#pragma once
// The hints of a tool's controls also in the window's status line.

class QWidget;

namespace varnelle {

/// Copies every tooltip under `root` (root included) to the status tip; call after relabelling.
void CopyHintsToStatusTips(QWidget *root);

} // namespace varnelle
