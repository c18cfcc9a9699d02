#pragma once
// The list of tools whose runs can be undone: each registers its owner ids with its undo.

namespace varnelle {

/// Registers every tool's undo with UndoService; the window and the command line call it once at
/// start (calling it again changes nothing).
void RegisterUndoTools();

} // namespace varnelle
