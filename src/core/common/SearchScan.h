#pragma once
// The walk of a prepared search: every target folder in order, each folder's files mask by mask
// (the last mask first) and then its subfolders. A folder is read once and its entries kept for
// all masks. Entries are tested by attributes, size, time stamps, exclusion masks and content,
// in that order, and only what a test needs is read: a search by name alone never stats a file.
// Links to folders are reported but not entered, so a walk cannot loop.

#include "core/common/ExcludeMask.h"
#include "core/common/PhraseSearch.h"
#include "core/common/SearchSink.h"
#include "core/common/TargetSearch.h"

#include <atomic>
#include <vector>

namespace varnelle {

class JobControl;
class NameMask;
namespace platform { class FastDir; struct EntryStat; }

class SearchScan
{
public:
    /// control: polled between entries; a cancelled control ends the scan quickly.
    SearchScan(const TTargetSearch &search, SearchSink *sink, const JobControl *control);
    ~SearchScan();

    /// Read size, attributes and time stamps of every match, even when no criterion needs them.
    void setFullDetails(bool full) { m_full = full; }

    /// Runs on the calling thread until done or cancelled.
    void run();

    quint32 foldersSearched() const { return m_folders.load(std::memory_order_relaxed); }
    quint32 filesFound() const { return m_files.load(std::memory_order_relaxed); }
    quint16 depth() const { return m_depth; }

private:
    struct Folder;
    void scanFolder(platform::FastDir &dir, const QByteArray &pathBytes, const QString &path);
    void scanFiles(const Folder &folder);
    void scanSubfolders(const Folder &folder);
    bool test(const Folder &folder, const char *name, size_t length, int kind, FoundFile *out);
    bool testAttributes(const Folder &folder, const char *name, size_t length, bool isFolder,
                        const platform::EntryStat *st, FoundFile *out) const;
    bool testTimes(const Folder &folder, const char *name, const platform::EntryStat &st, FoundFile *out) const;
    bool testContent(const Folder &folder, const char *name, bool regular);
    bool cancelled() const;

    const TTargetSearch &m_search;
    SearchSink *m_sink;
    const JobControl *m_control;
    const TTargetFolder *m_active = nullptr;
    std::vector<NameMask> m_masks;
    std::vector<ExcludeMask> m_excludes;
    PhraseSearch m_phrase;
    quint32 m_neededBits = 0;   ///< attribute bits the test must know
    bool m_full = false;
    quint16 m_depth = 0;
    std::atomic<quint32> m_folders{0};
    std::atomic<quint32> m_files{0};
};

} // namespace varnelle
