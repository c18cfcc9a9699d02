/*
 * Holds the file information panel's logic without widgets. It reads name, size, attributes and
 * local time stamps, and turns time stamps into editable rows and back. It writes times and
 * attributes and shortens names to fit a label. Rows hold local time; writes convert it to UTC
 * first.
 */
#include "core/info/FileInfos.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"

namespace varnelle {

using namespace platform;

namespace {

// Anything but a folder (links followed; a dangling link is nothing).
bool isExistingFile(const QString &path, DirEntry *entry)
{
    // A link entry that still reports as a link after stat has no target, so it counts as nothing.
    return StatEntry(path, entry) && !entry->isDir && entry->type != EntryKind::Link;
}

} // namespace

FileInfoData FileInfoEngine::ReadFileInfo(const QString &path)
{
    FileInfoData d;
    if (path.isEmpty())
        return d;
    const QString leaf = path.mid(LeafStart(path));
    // A path with nothing after its last separator is shown whole.
    d.name = leaf.isEmpty() ? path : leaf;
    d.attributes = GetFileAttributes(path);
    // Only ordinary files without the system bit show a size.
    DirEntry e;
    // An unreadable attribute word does not hide the size; only a readable system bit does.
    const bool file = isExistingFile(path, &e) && !(d.attributes && (*d.attributes & faSystem));
    d.shownAsFolder = !file;
    d.size = file ? e.size : 0;
    if (const auto t = GetFileTimes(path))
        d.localTimes = FileTimes{UtcToLocal(t->creation), UtcToLocal(t->lastWrite),
                                 UtcToLocal(t->lastAccess)};
    return d;
}

namespace {

TimeStampRow rowOf(const QDateTime &dt)
{
    // An invalid time becomes the default row, 1.1.1980 00:00:00.
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    return {d.day(), d.month(), d.year(), t.hour(), t.minute(), t.second()};
}

QDateTime compose(const TimeStampRow &r, bool withTime)
{
    const QDate d(r.year, r.month, r.day);
    // QDate accepts some out-of-range values through normalisation; check the fields survive.
    if (!d.isValid() || d.day() != r.day || d.month() != r.month)
        return {};
    const QTime t = withTime ? QTime(r.hour, r.minute, r.second) : QTime(0, 0);
    if (!t.isValid())
        return {};
    return QDateTime(d, t, Qt::LocalTime);
}

} // namespace

TimeStampRows FileInfoEngine::RowsFor(const std::optional<FileTimes> &t)
{
    TimeStampRows rows;
    if (!t)
        return rows;
    rows.creation = rowOf(t->creation);
    rows.lastWrite = rowOf(t->lastWrite);
    rows.lastAccess = rowOf(t->lastAccess);
    // The access row shows its date only, so its time is cleared and compares equal after a save.
    rows.lastAccess.hour = rows.lastAccess.minute = rows.lastAccess.second = 0;
    return rows;
}

Expected<FileTimes, TimeStampRowId> FileInfoEngine::ComposeTimes(const TimeStampRows &rows)
{
    // Access is composed at midnight, so stray time fields in its row are ignored.
    FileTimes t{compose(rows.creation, true), compose(rows.lastWrite, true),
                compose(rows.lastAccess, false)};
    // Rows are checked in order, so with several bad rows the first of creation, write and access
    // is reported.
    if (!t.creation.isValid())
        return unexpected(TimeStampRowId::Creation);
    if (!t.lastWrite.isValid())
        return unexpected(TimeStampRowId::LastWrite);
    if (!t.lastAccess.isValid())
        return unexpected(TimeStampRowId::LastAccess);
    return t;
}

Expected<FileTimes, FileTimesFailure> FileInfoEngine::SaveFileTimes(const QString &path,
                                                               const TimeStampRows &rows)
{
    if (path.isEmpty())
        return unexpected(FileTimesFailure{FileTimesFailure::EmptyName, {}, {}});
    const auto local = ComposeTimes(rows);
    if (!local)
        return unexpected(FileTimesFailure{FileTimesFailure::ImpossibleDate, local.error(), {}});
    // Rows are local time, while the platform writes UTC.
    const FileTimes utc{LocalToUtc(local->creation), LocalToUtc(local->lastWrite),
                        LocalToUtc(local->lastAccess)};
    // The creation time lives in an xattr, which needs write permission: lift read-only for the
    // write alone and put the remembered word back whatever happens.
    const std::optional<quint32> before = GetFileAttributes(path);
    const bool lift = before && (*before & faReadOnly);
    if (lift)
        SetFileAttributes(path, *before & ~quint32(faReadOnly));
    QString error;
    const bool ok = SetFileTimes(path, utc, &error);
    if (lift)
        SetFileAttributes(path, *before);
    if (!ok)
        return unexpected(FileTimesFailure{FileTimesFailure::WriteFailed, {}, error});
    // The composed local times are returned, so the caller can show what was written.
    return *local;
}

Expected<quint32, AttributeFailure> FileInfoEngine::WriteAttributes(const QString &path, quint32 bits)
{
    DirEntry e;
    if (path.isEmpty() || !isExistingFile(path, &e))
        return unexpected(AttributeFailure{AttributeFailure::NotAFile, {}});
    // Only these four bits can be set. Other bits passed in are dropped, and the returned word is
    // what was written.
    bits &= faReadOnly | faHidden | faSystem | faArchive;
    QString error;
    if (!SetFileAttributes(path, bits, &error))
        return unexpected(AttributeFailure{AttributeFailure::WriteFailed, error});
    return bits;
}

QString FileInfoEngine::FitText(const QString &text, int labelWidth,
                            const std::function<int(QChar)> &width)
{
    // The starting width counts one blank next to the text.
    int s = width(u' ');
    for (QChar c : text)
        s += width(c);
    if (labelWidth >= s)
        return text;
    // While cutting, room is kept for "..." and a blank.
    const int tail = 3 * width(u'.') + width(u' ');
    QString cut = text;
    // With 6-pixel letters, 3-pixel dots and a 6-pixel blank, "abcdef" at width 40 starts at s =
    // 42. The tail is 15, so "f", "e" and "d" are cut until 24 + 15 <= 40, giving "abc...".
    while (!cut.isEmpty() && labelWidth < s + tail) {
        s -= width(cut.back());
        cut.chop(1);
    }
    return cut + QStringLiteral("...");
}

} // namespace varnelle
