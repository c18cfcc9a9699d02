#pragma once
// TFileJpegTester's engine: finds JPEG files that end without their end-of-image marker and
// copies or moves them, under numbered names, into a folder of invalid files. A move writes an
// undo record owned by "JpegMove"; UndoJpegMove() reverts only such a record.

#include "core/common/Allgemein.h"
#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/common/Job.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace varnelle {

/// The owner id of the record a move run writes.
inline constexpr const char *JpegMoveOwner = "JpegMove";

enum class InvalidFileAction : quint8 { Copy, Move };

/// Why a file could not be tested, or an invalid file could not be copied or moved.
enum class JpegTestReason : quint8 { None, ReadFailed, FolderFailed, CopyFailed, MoveFailed, RecordFailed, RecordBusy };

/// Live counters of a test or reduce run, readable from any thread while the job works.
struct JpegCounters
{
    std::atomic<qint64> filesToTest{0};
    std::atomic<qint64> value{0};   ///< invalid files found so far, or bytes saved so far
};

/// The completeness test on a file: reads only the tail it needs, in one or two reads.
Expected<bool, QString> IsJpegComplete(const QString &path);

struct JpegTestParams
{
    QStringList files;
    QString destination;      ///< the invalid folder goes below it
    QString protocolPath;     ///< the undo record; written by a move run, emptied by a copy run
    InvalidFileAction action = InvalidFileAction::Copy;
    TLanguage language = lgEnglish;
    std::shared_ptr<JpegCounters> counters;   ///< optional
};

struct JpegTestReport : ItemReport<JpegTestReason>
{
    QString invalidFolder;   ///< with trailing "/"
    qint64 tested = 0;
    qint64 invalid = 0;      ///< items lists every invalid file and what became of it
};

/// The folder for invalid files below a destination: destination + "/Invalid/" (German "Defekt").
QString InvalidFolder(const QString &destination, TLanguage language);
/// The name an invalid file gets: word + number with `width` digits + "_" + its own name.
QString InvalidName(const QString &fileName, int number, int width, TLanguage language);

JpegTestReport SearchInvalidJpegs(const JpegTestParams &params, JobControl &control);

enum class JpegUndoError : quint8 { NoRecord, NotOurs, Busy };
enum class JpegUndoReason : quint8 { None, MoveFailed };
using JpegUndoReport = ItemReport<JpegUndoReason>;

/// Moves every file of a "JpegMove" record back to its old path, never replacing; a failing
/// move is skipped. A record of another owner, or one another run holds, is left alone.
Expected<JpegUndoReport, JpegUndoError> UndoJpegMove(const QString &protocolPath, JobControl &control);

} // namespace varnelle
