#pragma once
// The inner loop of the move run: pairs are written to the undo record ahead of their moves, a
// batch at a time (one write call for many files), and the moves are made relative to folders
// opened once. A pair whose move fails is taken back out of the record; a record that cannot be
// written ends the run before anything else moves.

#include "core/common/ProtocolFile.h"
#include "core/common/Job.h"
#include "core/common/MoveRunTypes.h"

#include <QHash>
#include <memory>
#include <vector>

namespace varnelle {

class MoveBatch
{
public:
    /// `pins` may be null: folders are then taken as they are when the run opens them.
    MoveBatch(const MoveRunOptions &options, ProtocolFile &record, const FolderPins *pins);
    ~MoveBatch();
    MoveBatch(const MoveBatch &) = delete;
    MoveBatch &operator=(const MoveBatch &) = delete;

    /// Moves oldNames[i] to report.newNames[i] in list order and fills report.items; stops between
    /// files on a cancel and at once when the record cannot be written (report.stopped).
    void run(const QStringList &oldNames, RenameRunReport &report, JobControl &control);

private:
    struct Folder;
    struct Pending;
    using FolderRef = std::shared_ptr<Folder>;

    bool prepare(RenameItemResult &r, Pending &p);
    bool prepareTarget(RenameItemResult &r, const QString &ownFolder, Pending &p);
    FolderRef sourceFolder(const QString &folder, int *osError);
    FolderRef folderBelow(const FolderRef &own, const QString &ownFolder, const QString &folder);
    FolderRef folderByPath(const QString &folder, int *osError);
    bool isOwnRecord(const QString &path, const Folder &folder, QStringView leaf) const;
    void flush(std::vector<Pending> &batch, RenameRunReport &report, JobControl &control);
    bool moveOne(Pending &p, RenameItemResult &r);
    bool writeFrom(std::vector<Pending> &batch, size_t first);
    void stopRun(RenameRunReport &report, qsizetype firstNotDone);

    const MoveRunOptions &m_options;
    ProtocolFile &m_record;
    const FolderPins *m_pins;
    QHash<QString, FolderRef> m_sources;
    QHash<QString, FolderRef> m_targets;
    QString m_recordName;
    platform::FolderId m_recordFolder;
    QString m_lastSourceFolder;
    FolderRef m_lastSource;
    bool m_stopped = false;
};

} // namespace varnelle
