/*
 * Walks each prepared target folder depth first. For every folder it asks the sink what to skip,
 * tests each listed entry against every name mask, and reports matches to the sink. A folder's
 * listing is read once into a Folder, whose entry list and name pool serve both the file pass and
 * the subfolder pass. Tests run cheapest first and touch the disk only as the criteria require: a
 * stat, the stored attribute bits and the creation time are each read only when needed. Depth, the
 * active target and the masks are per-target state that run resets; the folder and match counters
 * are atomics read with relaxed order.
 */
#include "core/common/SearchScan.h"

#include "core/common/Job.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "core/platform/PathNames.h"
#include "core/common/DateWithinBounds.h"
#include "core/common/NameMask.h"

#include <QDateTime>

namespace varnelle {

using platform::EntryKind;
using platform::EntryStat;
using platform::FastDir;
using platform::RawEntry;

// The listing of one folder, kept for both the file and the subfolder pass; names lie back to back
// in pool and each entry points into it by offset.
struct SearchScan::Folder
{
    FastDir *dir;
    const QByteArray *pathBytes;
    const QString *path;
    std::vector<RawEntry> entries;
    std::string pool;

    const char *name(const RawEntry &e) const { return pool.data() + e.nameOffset; }
    // The path bytes always end in "/", so appending a name gives the entry's full path.
    QByteArray entryPath(const char *n) const { return *pathBytes + n; }
};

namespace {

QString decode(const char *name, size_t length)
{
    return platform::DecodePath(QByteArray::fromRawData(name, qsizetype(length)));
}

// Nanoseconds become milliseconds rounded down, not toward zero, so times before 1970 land in the
// right millisecond: -1,500,000 ns gives -1 ms with remainder -500,000, then -2 ms.
double localTDateTime(qint64 ns)
{
    qint64 ms = ns / 1000000;
    if (ns % 1000000 < 0)
        --ms;
    return platform::ToTDateTime(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime));
}

} // namespace

SearchScan::SearchScan(const TTargetSearch &search, SearchSink *sink, const JobControl *control)
    : m_search(search), m_sink(sink), m_control(control), m_phrase(search.content)
{
    for (const QString &mask : search.excludeMasks)
        m_excludes.emplace_back(mask);
    // Without ExactMatch a bit inside the allowed set can never reject an entry: it need not be read.
    const quint32 set = search.attribute.attributes & kSearchAttributeMask;
    // Example: with set = Hidden and no ExactMatch, Hidden may be on or off, so only the other
    // searchable bits must be known; with ExactMatch every bit must be.
    m_neededBits = search.attribute.exactMatch ? kSearchAttributeMask : (~set & kSearchAttributeMask);
}

SearchScan::~SearchScan() = default;

// Without a control the scan cannot be cancelled.
bool SearchScan::cancelled() const
{
    return m_control && m_control->cancelled();
}

void SearchScan::run()
{
    for (const TTargetFolder &target : m_search.folders) {
        if (cancelled())
            break;
        // Reset per target: depth counts from zero, so the target folder itself is scanned at
        // depth 1, and the masks are rebuilt from this target's own list.
        m_depth = 0;
        m_active = &target;
        m_masks.clear();
        for (const QString &mask : target.fileMasks)
            m_masks.emplace_back(mask);
        FastDir dir;
        const QByteArray bytes = platform::EncodePath(target.folderPath);
        // The open result is not checked here: scanFolder still counts the folder and asks the
        // sink before it returns on the closed dir.
        dir.open(bytes);
        scanFolder(dir, bytes, target.folderPath);
    }
    m_active = nullptr;
}

void SearchScan::scanFolder(FastDir &dir, const QByteArray &pathBytes, const QString &path)
{
    // Raises m_depth for this folder and lowers it again on every return, the early ones included.
    struct DepthGuard
    {
        quint16 &d;
        explicit DepthGuard(quint16 &depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(m_depth);
    m_folders.fetch_add(1, std::memory_order_relaxed);
    // A cancelled scan skips the whole folder without asking the sink.
    const TFolderIgnore ignore = cancelled() ? fiThisAndSubfolders : m_sink->folderChange(path, m_depth);
    // Files are listed only at depth minDepth or deeper; with minDepth 2 the target folder (depth
    // 1) shows no files, but its subfolders do.
    const bool files = (ignore == fiNone || ignore == fiJustSubfolders) && m_depth >= m_active->minDepth;
    // maxDepth 0 means no limit; with maxDepth 2 the target (depth 1) enters its subfolders, and
    // those at depth 2 enter none.
    const bool subfolders = m_active->includeSubfolders && (ignore == fiNone || ignore == fiJustThis)
                            && (m_active->maxDepth == 0 || m_depth < m_active->maxDepth);
    // The folder has already been counted and reported even when it is skipped here or could not
    // be opened.
    if ((!files && !subfolders) || !dir.isOpen())
        return;
    Folder folder{&dir, &pathBytes, &path, {}, {}};
    dir.readAll(&folder.entries, &folder.pool);
    if (files)
        scanFiles(folder);
    if (subfolders && !cancelled())
        scanSubfolders(folder);
}

void SearchScan::scanFiles(const Folder &folder)
{
    // Masks form the outer loop and entries the inner one, so an entry matching two masks is
    // tested and reported once per mask.
    for (auto mask = m_masks.rbegin(); mask != m_masks.rend(); ++mask) {
        for (const RawEntry &e : folder.entries) {
            if (cancelled())
                return;
            const char *name = folder.name(e);
            if (!mask->matches(name, e.nameLength))
                continue;
            FoundFile found;
            if (test(folder, name, e.nameLength, int(e.kind), &found)) {
                m_files.fetch_add(1, std::memory_order_relaxed);
                m_sink->fileMatch(found);
            }
        }
    }
}

void SearchScan::scanSubfolders(const Folder &folder)
{
    for (const RawEntry &e : folder.entries) {
        if (cancelled())
            return;
        // Unknown kinds are tried as well; openChild decides whether the entry is a real folder.
        if (e.kind != EntryKind::Folder && e.kind != EntryKind::Unknown)
            continue;
        const char *name = folder.name(e);
        FastDir child;
        if (!folder.dir->openChild(name, &child))
            continue;  // not a folder, a link, or no permission
        // Child paths keep the trailing "/" that entryPath and the sink's folder text rely on.
        const QByteArray bytes = *folder.pathBytes + name + '/';
        scanFolder(child, bytes, *folder.path + decode(name, e.nameLength) + u'/');
    }
}

bool SearchScan::test(const Folder &folder, const char *name, size_t length, int kindValue, FoundFile *out)
{
    const auto kind = EntryKind(kindValue);
    const TDateTimeCriteria &times = m_search.timeStamp;
    // A stat is needed for size, for modified and accessed times, for the read-only bit (taken
    // from writable), for the real kind of links and unknown entries, and for content when the
    // listing does not say File; creation time is read apart from stat.
    const bool needStat = m_full || m_search.size.any() || times.modified() || times.accessed()
                          || (m_neededBits & ffReadonly) || kind == EntryKind::Link
                          || kind == EntryKind::Unknown
                          || (m_phrase.active() && kind != EntryKind::File);
    EntryStat st;
    if (needStat && !folder.dir->stat(name, &st))
        return false;  // vanished since the listing
    // Without a stat, the listing's kind is taken as it is.
    const bool isFolder = needStat ? st.isFolder : kind == EntryKind::Folder;
    if (!testAttributes(folder, name, length, isFolder, needStat ? &st : nullptr, out))
        return false;
    if (needStat) {
        out->size = qint64(st.size);
        out->modifiedNs = st.modifiedNs;
        out->accessedNs = st.accessedNs;
        const TSizeCriteria &size = m_search.size;
        // Bounds are inclusive and 0 disables one: with min 100 and max 0, a 50-byte file is
        // rejected and a 100-byte file is kept.
        if ((size.min != 0 && quint64(st.size) < size.min) || (size.max != 0 && quint64(st.size) > size.max))
            return false;
    }
    // st is read here only for modified and accessed times, and those forced the stat above, so an
    // unfilled st is never used.
    if ((times.any() || m_full) && !testTimes(folder, name, st, out))
        return false;
    // Name and folder are decoded only now, after the cheaper tests, because the exclusion masks
    // compare text.
    out->name = decode(name, length);
    out->folder = *folder.path;
    // Any exclusion mask that matches rejects the entry.
    for (auto ex = m_excludes.rbegin(); ex != m_excludes.rend(); ++ex) {
        if (ex->matches(out->folder, out->name))
            return false;
    }
    // Content comes last because it opens and reads the file.
    if (m_phrase.active())
        return testContent(folder, name, needStat ? st.isFile : kind == EntryKind::File);
    return true;
}

bool SearchScan::testAttributes(const Folder &folder, const char *name, size_t length, bool isFolder,
                                const EntryStat *st, FoundFile *out) const
{
    out->isFolder = isFolder;
    quint32 bits = isFolder ? quint32(ffDirectory) : 0;
    // A name starting with "." counts as hidden without reading the stored bits.
    const bool dotName = length > 0 && name[0] == '.';
    if (dotName)
        bits |= ffHidden;
    // Read-only is known only with a stat; test stats whenever m_neededBits holds that bit.
    if (st && !st->writable)
        bits |= ffReadonly;
    // System and archive, and hidden for other names, live in an extended attribute.
    const quint32 stored = ffSystem | ffArchive | (dotName ? 0 : quint32(ffHidden));
    // The extended attribute is read only when a bit it holds can decide the test, or for full
    // details.
    if ((m_neededBits & stored) || m_full)
        bits |= platform::StoredDosBits(folder.entryPath(name)) & (ffHidden | ffSystem | ffArchive);
    out->attributes = bits;
    const quint32 set = m_search.attribute.attributes & kSearchAttributeMask;
    // Example with set = Hidden|Readonly: without ExactMatch a hidden writable file passes and a
    // system file fails; with ExactMatch only an entry with exactly those bits passes.
    if (m_search.attribute.exactMatch)
        return bits == set;
    return (bits & ~set) == 0;
}

bool SearchScan::testTimes(const Folder &folder, const char *name, const EntryStat &st, FoundFile *out) const
{
    const TDateTimeCriteria &t = m_search.timeStamp;
    // Creation time is read only for a created bound or for full details; an entry without one
    // fails a created bound.
    if (t.created() || m_full) {
        const std::optional<qint64> created = platform::CreationTimeNs(folder.entryPath(name));
        if (created)
            out->createdNs = *created;
        if (t.created()
            && (!created || !DateWithinBounds(localTDateTime(*created), t.createdBefore, t.createdAfter)))
            return false;
    }
    if (t.modified() && !DateWithinBounds(localTDateTime(st.modifiedNs), t.modifiedBefore, t.modifiedAfter))
        return false;
    if (t.accessed() && !DateWithinBounds(localTDateTime(st.accessedNs), t.accessedBefore, t.accessedAfter))
        return false;
    return true;
}

bool SearchScan::testContent(const Folder &folder, const char *name, bool regular)
{
    if (!regular)
        return false;  // a folder, device or FIFO holds no text to search
    // The file is opened through the folder's handle and closed again whatever the search found; a
    // file that cannot be opened is no match.
    const int fd = folder.dir->openFile(name);
    if (fd < 0)
        return false;
    const bool found = m_phrase.containsPhrase(fd, m_control);
    platform::CloseFd(fd);
    return found;
}

} // namespace varnelle
