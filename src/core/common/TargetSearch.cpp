#include "core/common/TargetSearch.h"

#include "core/platform/FolderMoves.h"
#include "core/platform/PathNames.h"


namespace varnelle {

namespace {

QString targetPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    QString p = platform::AbsolutePath(path);
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

// Takes a "<" (no subfolders) or ">" (subfolders) off the entry; without one, the default.
bool takePrefix(QString *entry, bool subfolders)
{
    if (entry->startsWith(u'<')) {
        entry->remove(0, 1);
        return false;
    }
    if (entry->startsWith(u'>')) {
        entry->remove(0, 1);
        return true;
    }
    return subfolders;
}

/// The target folders with their identities, so that one folder named two ways is one target.
struct Targets
{
    std::vector<TTargetFolder> *folders;
    std::vector<platform::FolderId> ids;
};

TTargetFolder &findOrCreate(Targets *t, const QString &path, const TFileCriteria &files, bool subfolders)
{
    const QString p = targetPath(path);
    std::vector<TTargetFolder> &folders = *t->folders;
    auto it = std::find_if(folders.begin(), folders.end(), [&](const TTargetFolder &f) { return f.folderPath == p; });
    if (it == folders.end()) {
        // a link to a folder, or a path through one, names the same folder
        const platform::FolderId id = p.isEmpty() ? platform::FolderId{} : platform::FolderIdentity(p);
        const auto same = id.valid() ? std::find(t->ids.begin(), t->ids.end(), id) : t->ids.end();
        if (same != t->ids.end()) {
            it = folders.begin() + (same - t->ids.begin());
        } else {
            folders.push_back({});
            t->ids.push_back(id);
            it = folders.end() - 1;
            it->folderPath = p;
        }
    }
    it->includeSubfolders = subfolders;
    it->minDepth = files.minLevel;
    it->maxDepth = files.maxLevel;
    return *it;
}

/// Adds the masks a folder does not have yet: the same mask twice would list its files twice.
void addMasks(TTargetFolder *folder, const QStringList &masks)
{
    for (const QString &mask : masks)
        if (!folder->fileMasks.contains(mask, Qt::CaseInsensitive))
            folder->fileMasks << mask;
}

} // namespace

QStringList SplitSearchList(const QString &text, Qt::CaseSensitivity repeats)
{
    QStringList out;
    for (const QString &part : text.split(u';')) {
        const QString t = part.trimmed();
        if (!t.isEmpty() && !out.contains(t, repeats))
            out << t;
    }
    return out;
}

TTargetSearch TTargetSearch::prepare(const TSearchCriteria &criteria)
{
    TTargetSearch s;
    s.attribute = criteria.attribute;
    s.timeStamp = criteria.timeStamp;
    s.size = criteria.size;
    s.content = criteria.content;
    if (s.content.phraseLength() > 0)
        s.attribute.attributes &= ~quint32(ffDirectory);
    const TFileCriteria &files = criteria.files;
    s.excludeMasks = files.excluded;
    Targets targets{&s.folders, {}};
    for (QString entry : files.included) {
        const bool sub = takePrefix(&entry, files.subfolders);
        const qsizetype slash = entry.lastIndexOf(u'/');
        TTargetFolder &f = findOrCreate(&targets, entry.left(slash + 1), files, sub);
        addMasks(&f, {entry.mid(slash + 1)});
    }
    const QStringList masks = SplitSearchList(files.fileName, Qt::CaseInsensitive);
    // Folder names differ by case on this file system, so only exact repeats are dropped.
    for (QString location : SplitSearchList(files.location, Qt::CaseSensitive)) {
        const bool sub = takePrefix(&location, files.subfolders);
        TTargetFolder &f = findOrCreate(&targets, location, files, sub);
        addMasks(&f, masks);
    }
    return s;
}

} // namespace varnelle
