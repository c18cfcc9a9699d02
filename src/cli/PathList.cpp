/*
 * Works out whether each path in a long list names a file, a folder or nothing. ReadPathList
 * splits a list file into paths and, before decoding them, may start StartPrefetch listing the
 * first path's folder on another thread. KindsOf then counts the paths per folder and reads each
 * folder holding ListingThreshold paths or more into a FolderNames table, taking the prefetched
 * listing when its folder matches. It looks up the remaining paths one at a time. FolderNames
 * keeps kernel-byte names in one pool indexed by an open-addressing table of slots, so callers
 * must pass names as bytes, which NameBytes produces.
 */
#include "cli/PathList.h"

#include "cli/CliOptions.h"
#include "cli/ToolArgs.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/PathNames.h"

#include <QHash>

#include <cstring>
#include <system_error>

namespace varnelle::cli {

namespace {

// From this many paths in one folder, listing it beats looking at each path.
constexpr int ListingThreshold = 32;

/// The kernel bytes of a name in scratch: ASCII (nearly every name) without a new string.
std::string_view NameBytes(QStringView name, std::string &scratch)
{
    // Each UTF-16 unit is copied as one byte while all units are ORed into any; "a.txt" stays
    // below 0x80 and keeps this copy, while "ä.txt" (0xE4) is re-encoded through EncodePath.
    scratch.resize(size_t(name.size()));
    char16_t any = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        any |= name[i].unicode();
        scratch[size_t(i)] = char(name[i].unicode());
    }
    if (any >= 0x80) {
        const QByteArray bytes = platform::EncodePath(name);
        scratch.assign(bytes.constData(), size_t(bytes.size()));
    }
    // The view points into scratch and holds only until scratch is next changed.
    return scratch;
}

/// Lists the folder of a long list's first path on a second thread, when that path is absolute
/// and clean (as the paths are matched later) and the list holds enough paths to list a folder.
void StartPrefetch(const QByteArray &all, char separator, FolderPrefetch *prefetch)
{
    const char *const begin = all.constData();
    const char *const end = begin + all.size();
    const char *firstEnd = nullptr;
    int count = 0;
    // Counts separated entries, stopping at ListingThreshold so a long list is not scanned through
    // here, and notes where the first entry ends.
    for (const char *p = begin; p < end && count < ListingThreshold; ++count) {
        const auto *sep = static_cast<const char *>(std::memchr(p, separator, size_t(end - p)));
        if (!firstEnd)
            firstEnd = sep ? sep : end;
        p = sep ? sep + 1 : end;
    }
    // firstEnd is null only for an empty list; under 32 entries, no folder is listed ahead.
    if (count < ListingThreshold || !firstEnd)
        return;
    const QString first = platform::DecodePath(QByteArrayView(begin, firstEnd - begin));
    // KindsOf matches this folder against the paths' folder prefixes as text, so a path that is
    // not clean and absolute could never match.
    if (!IsCleanAbsolute(first))
        return;
    // The folder keeps its trailing '/': for "/m/a.mp3" it is "/m/".
    const QString folder = first.left(platform::LeafStart(first));
    // std::async with launch::async throws std::system_error when no thread can be started; the
    // future then stays invalid.
    try {
        *prefetch = std::async(std::launch::async, [folder] {
            auto names = std::make_unique<FolderNames>();
            // An unreadable folder yields nullptr, which KindsOf treats like no prefetch.
            return names->read(folder) ? std::move(names) : nullptr;
        });
    } catch (const std::system_error &) {
        // no thread to be had: the folder is listed when the paths are matched
    }
}

} // namespace

// Names are pooled first and hashed afterwards through offsets, so growth of the pool does not
// matter. The table is the smallest power of two, from 16, holding twice the entries: 20 names
// give 64 slots. This keeps at most half of the slots full.
bool FolderNames::read(const QString &folder)
{
    m_folder = folder;
    std::vector<Slot> entries;
    // A failed listing still tables the names it got; only the returned value tells the caller.
    const bool read = platform::ForEachEntryType(folder, [&](QByteArrayView name, bool isFolder) {
        entries.push_back({0, quint32(m_pool.size()), quint32(name.size()), isFolder});
        m_pool.append(name.data(), size_t(name.size()));
    });
    size_t size = 16;
    while (size < entries.size() * 2)
        size *= 2;
    m_slots.assign(size, Slot());
    for (Slot &e : entries) {
        e.hash = hashOf(std::string_view(m_pool).substr(e.offset, e.length));
        // The low bits of the hash pick the slot, and collisions move on to the next slot,
        // wrapping around at the end.
        size_t i = e.hash & (size - 1);
        while (m_slots[i].length != 0)  // names in a folder differ: no duplicate to find
            i = (i + 1) & (size - 1);
        m_slots[i] = e;
    }
    return read;
}

platform::EntryKind FolderNames::kindOf(std::string_view name) const
{
    // A FolderNames that was never read has no slots, and every name then counts as None.
    if (m_slots.empty())
        return platform::EntryKind::None;
    const quint64 hash = hashOf(name);
    const size_t mask = m_slots.size() - 1;
    // A probe ends at the first empty slot, which exists because the table is at most half full. A
    // hit needs the same hash, the same length and the same bytes.
    for (size_t i = hash & mask; m_slots[i].length != 0; i = (i + 1) & mask) {
        const Slot &s = m_slots[i];
        if (s.hash == hash && s.length == name.size() && std::string_view(m_pool).substr(s.offset, s.length) == name)
            return s.isFolder ? platform::EntryKind::Folder : platform::EntryKind::File;
    }
    return platform::EntryKind::None;
}

bool ReadPathList(const QString &file, bool nulSeparated, QStringList *paths, FolderPrefetch *prefetch,
                  QString *error)
{
    QByteArray all;
    // The whole file is read before splitting, so the prefetch can run while the paths are
    // decoded.
    if (!ReadListFile(file, &all)) {
        *error = QStringLiteral("cannot read the list %1").arg(platform::DisplayPath(file));
        return false;
    }
    const char separator = nulSeparated ? '\0' : '\n';
    // A prefetch from an earlier list is kept, so at most one folder is listed ahead at a time.
    if (!prefetch->valid())
        StartPrefetch(all, separator, prefetch);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(separator, start);
        if (end < 0)
            end = all.size();
        // Empty entries are dropped, and a last entry without a separator is kept: "a\n\nb" gives
        // "a" and "b".
        if (end > start)
            paths->append(platform::DecodePath(QByteArrayView(all.constData() + start, end - start)));
        start = end + 1;
    }
    return true;
}

std::vector<platform::EntryKind> KindsOf(const QStringList &paths, const std::vector<qsizetype> &leafAt,
                                         FolderPrefetch *prefetch)
{
    // The views point into paths, which must stay unchanged while the hashes are in use.
    const auto folderOf = [&](qsizetype i) { return QStringView(paths.at(i)).left(leafAt[size_t(i)]); };

    QHash<QStringView, int> perFolder;
    for (qsizetype i = 0; i < paths.size(); ++i)
        ++perFolder[folderOf(i)];
    // get() leaves the future invalid, so a prefetched listing is used at most once.
    std::unique_ptr<FolderNames> early = prefetch->valid() ? prefetch->get() : nullptr;
    QHash<QStringView, std::shared_ptr<FolderNames>> listed;
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it) {
        if (it.value() < ListingThreshold)
            continue;
        if (early && early->folder() == it.key()) {
            listed.insert(it.key(), std::move(early));
            continue;
        }
        auto names = std::make_shared<FolderNames>();
        // A folder that cannot be read stays out of listed, and its paths get one query each.
        if (names->read(it.key().toString()))
            listed.insert(it.key(), std::move(names));  // else its paths are looked at one by one
    }

    std::vector<platform::EntryKind> kinds(size_t(paths.size()));
    std::string scratch;
    QStringView lastFolder;
    FolderNames *known = nullptr;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QStringView folder = folderOf(i);
        if (i == 0 || folder != lastFolder) {  // paths of one folder mostly come together
            lastFolder = folder;
            // listed.value gives a null pointer for a folder that was not listed, so known is null
            // and the path is queried alone.
            known = listed.value(folder).get();
        }
        const QString &path = paths.at(i);
        if (known) {
            kinds[size_t(i)] = known->kindOf(NameBytes(QStringView(path).mid(leafAt[size_t(i)]), scratch));
            continue;
        }
        // The first query does not follow links; a link then counts as a Folder when it points to
        // one and as a File otherwise.
        platform::EntryKind kind = platform::EntryKindOf(path, false);
        if (kind == platform::EntryKind::Link)
            kind = platform::EntryKindOf(path, true) == platform::EntryKind::Folder ? platform::EntryKind::Folder
                                                                                     : platform::EntryKind::File;
        kinds[size_t(i)] = kind;
    }
    return kinds;
}

} // namespace varnelle::cli
