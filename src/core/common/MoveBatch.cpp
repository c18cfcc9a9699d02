#include "core/common/MoveBatch.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"

#include <algorithm>
#include <cerrno>

namespace varnelle {

namespace {

// Pairs written ahead per write call: few enough that a failed move rewrites little, many enough
// that the record costs next to nothing beside the moves.
constexpr size_t BatchSize = 256;
// Open folders kept at once; a deep walk's folders are opened again when the cache is full.
constexpr qsizetype FolderCacheSize = 128;

} // namespace

struct MoveBatch::Folder
{
    platform::FolderHandle handle;
    QByteArray bytes;          // the folder as stored in the record, with the final "/"
    bool holdsRecord = false;  // the record's own folder (however it is spelled)
};

struct MoveBatch::Pending
{
    qsizetype index = 0;       // of the report's item
    FolderRef from, to;
    QByteArray fromLeaf, toLeaf;
    QByteArray lines;          // the pair as stored
    qint64 offset = 0;         // where the pair starts in the record
};

MoveBatch::MoveBatch(const MoveRunOptions &options, ProtocolFile &record, const FolderPins *pins)
    : m_options(options), m_record(record), m_pins(pins)
{
    const QString path = record.Path();
    m_recordName = path.mid(platform::LeafStart(path));
    m_recordFolder = platform::FolderIdentity(path.left(platform::LeafStart(path)));
}

MoveBatch::~MoveBatch() = default;

void MoveBatch::run(const QStringList &oldNames, RenameRunReport &report, JobControl &control)
{
    const qsizetype count = qMin(oldNames.size(), report.newNames.size());
    // a numbered free name is only known once the moves before it have happened
    const size_t batchSize = m_options.makeUnique ? 1 : BatchSize;
    std::vector<Pending> batch;
    batch.reserve(batchSize);
    qsizetype i = 0;
    while (i < count && !m_stopped && !report.items.cancelled) {
        batch.clear();
        while (i < count && batch.size() < batchSize) {
            if (control.cancelled()) {
                report.items.cancelled = true;
                break;
            }
            RenameItemResult r;
            r.path = oldNames.at(i);
            Pending p;
            bool pending = false;
            try {
                // a file that keeps its name is not "taken" by itself
                if (m_options.makeUnique && report.newNames.at(i) != r.path)
                    report.newNames[i] = UniqueFileName(report.newNames.at(i));
                r.target = report.newNames.at(i);
                pending = prepare(r, p);
            } catch (const std::exception &) {
                r.outcome = ItemOutcome::Failed;
                r.reason = RenameFailure::Unexpected;
            }
            p.index = qsizetype(report.items.items.size());
            report.items.items.push_back(std::move(r));
            if (pending)
                batch.push_back(std::move(p));
            else
                control.advance();
            ++i;
        }
        if (!batch.empty())
            flush(batch, report, control);
    }
}

bool MoveBatch::prepare(RenameItemResult &r, Pending &p)
{
    if (r.target == r.path) {
        r.outcome = ItemOutcome::Skipped;  // nothing to do for a file whose name does not change
        return false;
    }
    const auto failWith = [&r](RenameFailure reason, int osError = 0) {
        r.outcome = ItemOutcome::Failed;
        r.reason = reason;
        r.osError = osError;
        return false;
    };
    const qsizetype leafAt = platform::LeafStart(r.path);
    // files of one folder mostly come together: no new string or look-up for them
    if (!m_lastSource || QStringView(r.path).left(leafAt) != m_lastSourceFolder) {
        int osError = 0;
        m_lastSourceFolder = r.path.left(leafAt);
        m_lastSource = sourceFolder(m_lastSourceFolder, &osError);
        if (!m_lastSource) {
            m_lastSourceFolder.clear();
            return failWith(RenameFailure::FolderChanged, osError);
        }
    }
    const QString &folder = m_lastSourceFolder;
    FolderRef from = m_lastSource;
    if (isOwnRecord(r.path, *from, QStringView(r.path).mid(leafAt)))
        return failWith(RenameFailure::OwnRecord);
    p.from = std::move(from);
    if (!platform::EncodePath(QStringView(r.path).mid(leafAt), &p.fromLeaf))
        return failWith(RenameFailure::MoveFailed);
    if (!prepareTarget(r, folder, p))
        return failWith(r.reason, r.osError);
    if (p.fromLeaf.contains('\n') || p.fromLeaf.contains('\r') || p.toLeaf.contains('\n') ||
        p.toLeaf.contains('\r') || p.from->bytes.contains('\n') || p.to->bytes.contains('\n'))
        return failWith(RenameFailure::UnrecordableName);
    // one allocation for the pair: this runs for every file of a large batch
    const QByteArrayView parts[] = {p.from->bytes, p.fromLeaf, "\r\n", p.to->bytes, p.toLeaf, "\r\n"};
    qsizetype size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    p.lines.resize(size);
    char *out = p.lines.data();
    for (const QByteArrayView part : parts)
        out = std::copy(part.begin(), part.end(), out);
    return true;
}

/// The target's folder: the file's own, a real subfolder of it, or (moving elsewhere) any folder.
bool MoveBatch::prepareTarget(RenameItemResult &item, const QString &ownFolder, Pending &p)
{
    const RenameItemResult &r = item;
    const qsizetype leafAt = platform::LeafStart(r.target);
    if (leafAt == r.target.size() || !platform::EncodePath(QStringView(r.target).mid(leafAt), &p.toLeaf)) {
        item.reason = RenameFailure::MoveFailed;  // no name, or one the system cannot hold
        return false;
    }
    if (QStringView(r.target).left(leafAt) == ownFolder) {
        p.to = p.from;
        return true;
    }
    const QString folder = r.target.left(leafAt);
    if (m_options.refuseLinkedSubfolders && folder.startsWith(ownFolder)) {
        p.to = folderBelow(p.from, ownFolder, folder);
        if (!p.to) {
            item.reason = RenameFailure::LinkedFolder;
            return false;
        }
    } else {
        int osError = 0;
        p.to = folderByPath(folder, &osError);
        if (!p.to) {
            item.reason = RenameFailure::MoveFailed;
            item.osError = osError;
            return false;
        }
    }
    return true;
}

MoveBatch::FolderRef MoveBatch::sourceFolder(const QString &folder, int *osError)
{
    if (const FolderRef cached = m_sources.value(folder))
        return cached;
    if (m_sources.size() >= FolderCacheSize)
        m_sources.clear();
    auto f = std::make_shared<Folder>();
    const platform::FolderId pinned = m_pins ? m_pins->value(folder) : platform::FolderId{};
    if (!f->handle.open(folder, pinned)) {
        *osError = errno;
        return nullptr;
    }
    f->bytes = platform::EncodePath(folder);
    f->holdsRecord = m_recordFolder.valid() && f->handle.id() == m_recordFolder;
    m_sources.insert(folder, f);
    return f;
}

/// A subfolder of the file's folder, made where missing, reached without following any link.
MoveBatch::FolderRef MoveBatch::folderBelow(const FolderRef &own, const QString &ownFolder, const QString &folder)
{
    if (const FolderRef cached = m_targets.value(folder))
        return cached;
    if (m_targets.size() >= FolderCacheSize)
        m_targets.clear();
    auto f = std::make_shared<Folder>();
    if (!f->handle.openBelow(own->handle, QStringView(folder).mid(ownFolder.size()), true))
        return nullptr;
    f->bytes = platform::EncodePath(folder);
    m_targets.insert(folder, f);
    return f;
}

/// A destination folder as the user named it (made with all levels where missing).
MoveBatch::FolderRef MoveBatch::folderByPath(const QString &folder, int *osError)
{
    if (const FolderRef cached = m_targets.value(folder))
        return cached;
    if (m_targets.size() >= FolderCacheSize)
        m_targets.clear();
    auto f = std::make_shared<Folder>();
    platform::ForceDirectories(folder);
    if (!f->handle.open(folder)) {
        *osError = errno;
        return nullptr;
    }
    f->bytes = platform::EncodePath(folder);
    m_targets.insert(folder, f);
    return f;
}

/// The record, its side files and the folder holding it are never moved by a run.
bool MoveBatch::isOwnRecord(const QString &path, const Folder &folder, QStringView leaf) const
{
    const QString &record = m_record.Path();
    if (IsBelow(record, path))
        return true;
    if (!folder.holdsRecord || m_recordName.isEmpty())
        return false;
    if (leaf == m_recordName)
        return true;
    // "<record>.lock", "<record>.owner" and the record's temporary ".<record>.<n>.tmp"
    return (leaf.startsWith(m_recordName) && leaf.size() > m_recordName.size() && leaf.at(m_recordName.size()) == u'.') ||
           (leaf.startsWith(u'.') && leaf.mid(1).startsWith(m_recordName));
}

void MoveBatch::flush(std::vector<Pending> &batch, RenameRunReport &report, JobControl &control)
{
    if (!writeFrom(batch, 0)) {
        stopRun(report, batch.front().index);
        return;
    }
    for (size_t j = 0; j < batch.size(); ++j) {
        Pending &p = batch[j];
        if (control.cancelled()) {
            // pairs written ahead for files that will not move come back out
            m_record.TruncateTo(p.offset);
            report.items.cancelled = true;
            report.items.items.resize(size_t(p.index));
            return;
        }
        RenameItemResult &r = report.items.items[size_t(p.index)];
        const bool moved = moveOne(p, r);
        control.advance();
        if (moved)
            continue;
        // the failed file's pair goes, the pairs of the files still to move are written again
        if (!m_record.TruncateTo(p.offset) || !writeFrom(batch, j + 1)) {
            stopRun(report, j + 1 < batch.size() ? batch[j + 1].index : qsizetype(report.items.items.size()));
            return;
        }
    }
}

bool MoveBatch::moveOne(Pending &p, RenameItemResult &r)
{
    int err = platform::FolderHandle::moveNoReplace(p.from->handle, p.fromLeaf, p.to->handle, p.toLeaf);
    if (err == EXDEV || err == EINVAL || err == EEXIST) {
        // another file system below, no RENAME_NOREPLACE there, or a case-insensitive one where
        // only the spelling changes: the path-based move knows these cases
        QString error;
        err = platform::MoveNoReplace(r.path, r.target, &error) ? 0 : (err == EEXIST ? EEXIST : EIO);
    }
    if (err == 0)
        return true;
    r.outcome = ItemOutcome::Failed;
    r.reason = RenameFailure::MoveFailed;
    r.osError = err;
    return false;
}

/// Writes the pairs of batch[first..] with one call and notes where each starts. A failure ends
/// the run (the record was cut back to its last whole pair by the writer).
bool MoveBatch::writeFrom(std::vector<Pending> &batch, size_t first)
{
    if (first >= batch.size())
        return true;
    QByteArray bytes;
    qsizetype total = 0;
    for (size_t k = first; k < batch.size(); ++k)
        total += batch[k].lines.size();
    bytes.reserve(total);
    qint64 offset = m_record.Size();
    for (size_t k = first; k < batch.size(); ++k) {
        batch[k].offset = offset;
        offset += batch[k].lines.size();
        bytes.append(batch[k].lines);
    }
    return m_record.AppendEncoded(bytes);
}

void MoveBatch::stopRun(RenameRunReport &report, qsizetype firstNotDone)
{
    m_stopped = true;
    if (!report.stopped) {
        report.stopped = MakeRenameCheck(RenameCheckCode::RecordNotWritten);
        report.stopped->detail = m_record.Path();
        report.stopped->reason = m_record.ErrorString();
    }
    if (firstNotDone < qsizetype(report.items.items.size()))
        report.items.items.resize(size_t(firstNotDone));
}

} // namespace varnelle
