#pragma once
// TFileAttributes' engine: collect the targets, change them (run as a Job), revert the record.
// The record of a run is written ahead of the changes it undoes; its owner is "FileAttributes"
// or "FolderAttributes", and the undo reverts only records of those two owners.

#include "core/attributes/AttributeSettings.h"
#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/common/ItemSelection.h"
#include "core/common/Job.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace varnelle {

inline constexpr const char *FileAttributesOwner = "FileAttributes";
inline constexpr const char *FolderAttributesOwner = "FolderAttributes";

/// The owner id a run of this kind writes beside the record.
QString AttributesOwner(TUseAttrFor useFor);
bool IsAttributesOwner(const QString &owner);

enum class AttributeCheckCode : quint8 {
    NoFileMarked, NoFileFound, NoFolderMarked, RecordBusy, RecordNotWritten, RecordOfOtherTool
};

/// A check that ended the command; detail is the record's path or the other tool's id.
struct AttributeCheck
{
    AttributeCheckCode code = AttributeCheckCode::NoFileMarked;
    QString detail;
};

/// Where targets come from: the list's selected items in display order and the folder it shows.
struct AttributeSource
{
    QList<ExplorerItem> selection;
    QString currentFolder;
};

/// The targets in run order: the selected files (".zip" folders count as files) or folders, or a
/// walk below the shown folder (files) or below the first selected item (folders). Walks run on
/// the calling thread; an empty result is the check to show. A cancelled walk gives an empty list.
Expected<QStringList, AttributeCheck> CollectAttributeTargets(const TAttributeSettings &settings,
                                                              const AttributeSource &source, JobControl &control);

enum class AttributeFailure : quint8 { None, ReadFailed, InvalidDate, TimesFailed, AttributesFailed, Unrecordable };

struct AttributeRunReport
{
    ItemReport<AttributeFailure> items;  ///< one per target reached; paths only where not done
    std::optional<AttributeCheck> stopped;  ///< the record could not be written: nothing more changed
};

/// Writes the record (owner, mode line, then each target's old values ahead of its change) and
/// changes the targets in order. Cancel stops between targets; what was changed stays recorded.
AttributeRunReport ApplyAttributes(const TAttributeSettings &settings, const QStringList &targets, JobControl &control);

enum class AttributeUndoFailure : quint8 { None, UnsafePath, TimesFailed, AttributesFailed };

struct AttributeUndoReport
{
    ItemReport<AttributeUndoFailure> items;  ///< paths only where not restored
    bool unreadable = false;                 ///< no record, or no mode line: nothing restored
    bool brokenRecord = false;               ///< the walk ended at a line that could not be read
};

/// Restores the targets of the record in reverse order: times first, then the attribute word.
/// Refused for a record of another tool, or while a run holds the record. A finished undo
/// empties the record, so it cannot be applied twice.
Expected<AttributeUndoReport, AttributeCheck> UndoAttributes(const QString &protocolPath, JobControl &control);

} // namespace varnelle
