#include "core/common/FolderWalk.h"

#include "core/common/Allgemein.h"
#include "core/common/Job.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"

#include <vector>

namespace varnelle {

namespace {

// Linked folders can form cycles; a walk that follows them stops at this depth.
constexpr int MaxDepth = 256;

bool HasAttribute(const QString &path, quint32 bits)
{
    const auto attributes = platform::GetFileAttributes(path);
    return attributes && (*attributes & bits);
}

} // namespace

bool FolderWalk::run(const QString &folder, JobControl *control, const Visit &visit) const
{
    if (folder.isEmpty())
        return !(control && control->cancelled());
    return walk(IncludeTrailingPathDelimiter(folder), control, visit, 0);
}

QStringList FolderWalk::collect(const QString &folder, JobControl *control) const
{
    QStringList out;
    if (!run(folder, control, [&out](const QString &path, bool) { out.append(path); }))
        out.clear();
    return out;
}

bool FolderWalk::walk(const QString &folder, JobControl *control, const Visit &visit, int depth) const
{
    if (control) {
        if (control->cancelled())
            return false;
        control->setStep(folder);  // the owner's poll shows where the walk is
    }
    const Options &o = m_options;
    std::vector<platform::DirEntry> entries;
    if (!platform::ListDirectory(folder, &entries, !o.files))
        return true;  // an unreadable folder ends its own listing only
    if (o.files) {
        for (const platform::DirEntry &e : entries) {
            if (e.isDir || !e.isFile() || !MatchesMask(e.name, o.mask))
                continue;
            const QString path = folder + e.name;
            if (!o.systemFiles && HasAttribute(path, platform::faSystem))
                continue;
            visit(path, false);
        }
    }
    for (const platform::DirEntry &e : entries) {
        if (!e.isDir || (e.isLink && !o.linkedFolders) || (!o.dotFolders && e.name.startsWith(u'.')))
            continue;
        if (e.isLink && depth >= MaxDepth)
            continue;
        const QString sub = folder + e.name + u'/';
        if (!o.attributeHiddenFolders && HasAttribute(sub, platform::faHidden | platform::faSystem))
            continue;
        if (o.enter && !o.enter(sub))
            continue;
        if (o.folders)
            visit(sub, true);
        if (!walk(sub, control, visit, depth + 1))
            return false;
    }
    return true;
}

} // namespace varnelle
