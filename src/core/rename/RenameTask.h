#pragma once
// The file rename tool as a job: a plan (gather + compute, no writes, no questions), what the user
// confirms, the run (moves / copies in list order with the write-ahead undo record) and the undo,
// each handing back values. Texts are made from the values where they are shown.

#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/common/ItemSelection.h"
#include "core/common/Job.h"
#include "core/platform/FolderMoves.h"
#include "core/rename/RenameCheck.h"
#include "core/rename/RenameSettings.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace varnelle {

/// Copied on the user-interface thread; the job never touches a widget.
struct RenameSource
{
    QList<ExplorerItem> selection;         ///< selected items of the bound list, display order
    QString currentFolder;                 ///< the folder the list shows (the recursive walk's start)
    std::optional<QStringList> fileList;   ///< the explicit file list's paths when one is attached

    /// The selection and folder of a list (call on the list's thread); no file list.
    static RenameSource FromSelection(const ItemSelection &selection);
};

/// The folders of the gathered files ("/dir/" with the slash) and what they were then: a run
/// refuses a folder that was swapped for another (or for a link) since.
using FolderPins = QHash<QString, platform::FolderId>;
/// Pins the folders of the given paths (one check per folder).
std::shared_ptr<const FolderPins> PinFolders(const QStringList &paths);

struct RenamePlan
{
    QStringList oldNames;    ///< full paths, in run order
    QStringList newNames;    ///< full paths, same length
    QString scanRoot;        ///< the folder a recursive walk started in (trailing "/"), else empty
    int lastNumberEnding = -1;   ///< the number of the last file of a number-index plan, else -1
    /// Messages met on the way that did not end the command, in the order they are shown.
    QList<RenameCheck> notices;
    /// The folders of oldNames as they were gathered.
    std::shared_ptr<const FolderPins> folders;
};

/// Gathers (selection, recursive walk or file list) and computes the new names; no writes, no
/// questions. Cancellable: the recursive walk checks `control` at every folder. Any thread.
Expected<RenamePlan, RenameCheck> PlanRename(const TRenameSettings &settings, const RenameSource &source,
                                             JobControl &control);

/// The question asked between plan and run (a warning with Yes and No).
QString RenameConfirmText(const TRenameSettings &settings, TLanguage language);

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

/// The run: moves or copies in list order; each pair is written to the record before its move (and
/// taken out again when the move fails); the record and then its owner ("FileRename") are
/// replaced when the run starts. One run or undo holds the record at a time. A cancel stops between files. Any thread.
RenameRunReport ApplyRename(const TRenameSettings &settings, const RenamePlan &plan, JobControl &control);

/// A failure the user is told about (a failed copy is not).
bool IsReportedFailure(const RenameItemResult &item);
/// The text shown for a reported failure.
QString RenameFailureText(const RenameItemResult &item, TLanguage language);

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

/// The record's owner the rename tool writes.
inline constexpr const char *RenameProtocolOwner = "FileRename";

/// Reverts the pairs of the record in the reverse order of the run; refuses a record of another
/// tool. Any thread.
RenameUndoReport UndoRename(const QString &protocolPath, JobControl &control);
/// One text for the pairs an undo could not revert (their count and the first of them); empty
/// when every pair was reverted.
QString RenameUndoFailureText(const RenameUndoReport &report, TLanguage language);

/// The localized text of a check (the same texts as the tool always showed).
QString RenameCheckText(const RenameCheck &check, TLanguage language);

} // namespace varnelle
