#pragma once
// The values of the move run: its options, the folders it pins, and its reports.

#include "core/common/ItemReport.h"
#include "core/common/RenameCheck.h"
#include "core/platform/FolderMoves.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace varnelle {

/// The folders of the gathered files ("/dir/" with the slash) and what they were then: a run
/// refuses a folder that was swapped for another (or for a link) since.
using FolderPins = QHash<QString, platform::FolderId>;

/// Why one file of a run did not go where the plan said.
enum class RenameFailure : quint8 {
    None,
    RecordNotWritten,   ///< its pair could not be written to the undo record: the file was left
    MoveFailed,         ///< the move failed (target taken, no rights, …); its pair is taken back out
    UnrecordableName,   ///< a line break in the old or new path: the record could not hold the pair
    FolderChanged,      ///< the file's folder is gone or was swapped since gathering
    CopyFailed,         ///< a copy failed; not reported to the user
    LinkedFolder,       ///< the new name leads through a linked subfolder of the file's folder
    OwnRecord,          ///< the file is the undo record (or its side files): never moved by a run
    Unexpected,         ///< any other error in the step
};
using RenameItemResult = ItemResult<RenameFailure>;

struct RenameRunReport
{
    /// One entry per planned file, in run order: Done, Skipped (name unchanged) or Failed.
    ItemReport<RenameFailure> items;
    QStringList newNames;       ///< the names really used (the MP3 layer makes them unique)
    bool undoPossible = false;  ///< false for a copy run
    /// True once the run replaced the old record: every run that starts does, also one that moves
    /// nothing (its record is empty then, and an undo has nothing to revert).
    bool recordReplaced = false;
    /// Set when the run could not start (another run holds the record: nothing was changed) or
    /// was ended because the record could not be written (items holds what happened before).
    std::optional<RenameCheck> stopped;
};

enum class RenameUndoFailure : quint8 {
    None,
    MoveFailed,     ///< the file is not at its new path, or the old path is taken
    UnsafePath,     ///< not an absolute path, or one with ".." components: never touched
};
using RenameUndoItem = ItemResult<RenameUndoFailure>;

struct RenameUndoReport
{
    /// One entry per complete pair, in the record's order; paths are kept for the pairs that were
    /// not reverted (a reverted pair's entry has none, so a big record costs little memory).
    ItemReport<RenameUndoFailure> items;
    /// Set when there is no record of this owner (NoOwnRecord), it belongs to another tool
    /// (check.detail = its owner), is no sane record (RecordUnreadable) or another run holds it:
    /// nothing was moved.
    std::optional<RenameCheck> refused;
};

struct MoveRunOptions
{
    QString protocolPath;        ///< the undo record (its lock and owner side file sit beside it)
    QString owner;               ///< the record's owner, named once when the run starts
    bool copy = false;           ///< copy instead of move: nothing to undo, the record stays empty
    bool makeUnique = false;     ///< a taken new name gets the first free numbered name at run time
    /// A new name may lead into subfolders of the file's own folder, but never through a link.
    bool refuseLinkedSubfolders = true;
    /// The folders of oldNames as they were when the files were gathered (PinFolders); a folder
    /// swapped since is refused. Null: the folders are taken as the run finds them.
    std::shared_ptr<const FolderPins> folders;
};

} // namespace varnelle
