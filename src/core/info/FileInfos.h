#pragma once
// The file information panel's data without widgets: name, size, attributes and the three time
// stamps of one path, writing the attribute box, and saving the time stamp box.

#include "core/common/Expected.h"
#include "core/platform/FileTimes.h"

#include <QString>
#include <functional>
#include <optional>

namespace varnelle {

struct FileInfoData
{
    QString name;            ///< the name part of the path
    bool shownAsFolder = true;  ///< a folder, a file with the system bit, or nothing found
    qint64 size = 0;         ///< bytes; 0 when shown as a folder
    std::optional<quint32> attributes;
    std::optional<platform::FileTimes> localTimes;  ///< converted to local time
};

/// The six fields of a time stamp row (the access row uses day, month and year only).
struct TimeStampRow
{
    int day = 1, month = 1, year = 1980, hour = 0, minute = 0, second = 0;
    bool operator==(const TimeStampRow &) const = default;
};

struct TimeStampRows
{
    TimeStampRow creation, lastWrite, lastAccess;
    bool operator==(const TimeStampRows &) const = default;
};

enum class TimeStampRowId : quint8 { Creation, LastWrite, LastAccess };

struct FileTimesFailure
{
    enum Reason : quint8 { EmptyName, ImpossibleDate, WriteFailed } reason;
    TimeStampRowId row = TimeStampRowId::Creation;  ///< for ImpossibleDate
    QString detail;  ///< the system's text for WriteFailed
};

struct AttributeFailure
{
    enum Reason : quint8 { NotAFile, WriteFailed } reason;
    QString detail;
};

class FileInfoEngine
{
public:
    /// Everything the panel shows for a path, read in one go (run it off the UI thread).
    static FileInfoData ReadFileInfo(const QString &path);

    /// The rows of a time stamp box: local times split into fields; 1.1.1980 00:00:00 for an
    /// empty name or times that cannot be read; the access row keeps its date only.
    static TimeStampRows RowsFor(const std::optional<platform::FileTimes> &localTimes);
    /// Creation and write times from their rows, access from its date at 00:00:00; nullopt and
    /// the row at fault for an impossible date (31 February).
    static Expected<platform::FileTimes, TimeStampRowId> ComposeTimes(const TimeStampRows &rows);
    /// Writes the rows to the path. An impossible date writes nothing. The read-only bit is
    /// cleared for the write only and restored afterwards, also when the write fails.
    static Expected<platform::FileTimes, FileTimesFailure> SaveFileTimes(const QString &path,
                                                                        const TimeStampRows &rows);

    /// Sets the file's attributes to exactly `bits` (read-only, archive, hidden, system); folders
    /// and missing paths are never changed.
    static Expected<quint32, AttributeFailure> WriteAttributes(const QString &path, quint32 bits);

    /// The label text for a name: whole when it fits `labelWidth`, else cut at the end and "..."
    /// appended; `width` gives each character's pixel width.
    static QString FitText(const QString &text, int labelWidth,
                           const std::function<int(QChar)> &width);
};

} // namespace varnelle
