// Names that are not UTF-8 in the writers of icons, templates, folder renames and undo records: the
// named file or folder is the one read or changed, and the name that a decoding would make of it
// (each undecodable byte as U+FFFD), lying next to it, stays as it was.
#include "core/common/Job.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/folders/FolderRenameRun.h"
#include "core/folders/FolderTree.h"
#include "core/icons/IconExtraction.h"
#include "core/platform/PathNames.h"
#include "support/ForeignNames.h"
#include "core/rename/UniqueNamePlan.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnelle;

using namespace varnelle::test;

namespace {

/// Every entry below path with the content of each file, in name order: a folder's whole state.
std::map<QByteArray, QByteArray> snapshot(const QByteArray &path)
{
    std::map<QByteArray, QByteArray> all;
    struct stat st;
    // A path that does not exist yields an empty map.
    if (::lstat(path.constData(), &st) != 0)
        return all;
    if (!S_ISDIR(st.st_mode)) {
        all[{}] = get(path);
        return all;
    }
    // Folders get a marker as content, so a folder replaced by a file shows up as a change.
    all[{}] = "(folder)";
    if (DIR *dir = ::opendir(path.constData())) {
        while (const dirent *e = ::readdir(dir)) {
            const QByteArray name = e->d_name;
            if (name == "." || name == "..")
                continue;
            // Child keys gain '/' plus the child's name, so file b in folder a is keyed '/a/b'.
            for (const auto &[below, content] : snapshot(path + '/' + name))
                all['/' + name + below] = content;
        }
        ::closedir(dir);
    }
    return all;
}

IconBitmap redPixel()
{
    IconBitmap icon;
    icon.width = icon.height = 1;
    icon.colour = {0xFFFF0000u};
    icon.mask = {0};
    return icon;
}

// Files makes both names files, and Folders both folders with decoy files in the decoded one.
// SpellingOnly makes only the decoded folder, so a writer that decodes the name would hit an
// existing entry.
enum class Layout { Files, Folders, SpellingOnly };

struct Case
{
    const char *name;
    Layout layout;
    /// Works on the foreign name (its decoded form) and says what it saw or made.
    std::function<QByteArray(const QString &selected, const QByteArray &selectedBytes)> act;
    QByteArray expected;
};

} // namespace

TEST(ForeignNames, TheNamedFileChangesAndItsDecodedSpellingStays)
{
    JobControl control;
    // A template with one node, A, which the writer must store as 'A' followed by CR LF.
    const FolderNodes template_ = {{QStringLiteral("A"), {}}};
    const std::vector<Case> cases = {
        {"icon saved into the folder", Layout::Folders,
         [&](const QString &sel, const QByteArray &bytes) -> QByteArray {
             const IconSaveReport r = SaveIcons({redPixel()}, sel + u'/', IconFormat::Icon, control);
             // The file is read back under the raw bytes, proving it landed in the foreign folder.
             return QByteArray::number(r.done()) + ' ' + get(bytes + "/0.ico").left(4).toHex();
         },
         "1 00000100"},
        {"bitmap saved into the folder", Layout::Folders,
         [&](const QString &sel, const QByteArray &bytes) -> QByteArray {
             const IconSaveReport r = SaveIcons({redPixel()}, sel + u'/', IconFormat::Bitmap, control);
             return QByteArray::number(r.done()) + ' ' + get(bytes + "/0.bmp").left(2);
         },
         "1 BM"},
        {"icon folder made with the name", Layout::SpellingOnly,
         [&](const QString &sel, const QByteArray &bytes) -> QByteArray {
             // Neither the foreign folder nor sub exists yet; both must be made under the raw
             // name.
             SaveIcons({redPixel()}, sel + QStringLiteral("/sub/"), IconFormat::Icon, control);
             return get(bytes + "/sub/0.ico").left(4).toHex();
         },
         "00000100"},
        {"unique name plan sees the name free", Layout::SpellingOnly,
         [&](const QString &sel, const QByteArray &) -> QByteArray { return QByteArray(PathTaken(sel) ? "taken" : "free"); },
         "free"},
        {"unique name plan sees the name taken", Layout::Files,
         [&](const QString &sel, const QByteArray &) -> QByteArray { return QByteArray(PathTaken(sel) ? "taken" : "free"); },
         "taken"},
        {"template written", Layout::Files,
         [&](const QString &sel, const QByteArray &bytes) -> QByteArray {
             const bool written = WriteOrdFile(sel, template_);
             // On failure the prefix marks the mismatch while still showing the file's content.
             return QByteArray(written ? "" : "failed ") + get(bytes);
         },
         "A\r\n"},
        {"template read", Layout::Files,
         [&](const QString &sel, const QByteArray &) -> QByteArray {
             const OrdReadResult r = ReadOrdFile(sel);
             // The foreign file holds 'selected' and the spelling holds 'spelling', so the first
             // node shows which file was read.
             return r.nodes.empty() ? QByteArray("(none)") : r.nodes.front().name.toUtf8();
         },
         "selected"},
        {"undo record, its owner and its undo in the folder", Layout::Folders,
         [&](const QString &sel, const QByteArray &bytes) -> QByteArray {
             const QByteArray folder = bytes + "/f";
             EXPECT_EQ(::mkdir(folder.constData(), 0755), 0);
             // Folder f is renamed to g with a record and then undone. The expectation is one
             // rename, the record with both raw paths, the owner tag, one undo and f back in
             // place.
             FolderRenamePlan plan;
             plan.oldNames = {sel + QStringLiteral("/f")};
             plan.newNames = {sel + QStringLiteral("/g")};
             const QString record = sel + QStringLiteral("/P.txt");
             const FolderRenameReport run = ApplyFolderRename(plan, record, control);
             const QByteArray seen = QByteArray::number(run.items.done()) + ' ' + get(bytes + "/P.txt") + ' '
                                     + ReadProtocolOwner(record).toUtf8() + ' ';
             const FolderRenameReport undo = UndoFolderRename(record, control);
             struct stat st;
             const bool back = ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
             return seen + QByteArray::number(undo.items.done()) + (back ? " back" : " gone");
         },
         "1 " + Foreign + "/f\r\n" + Foreign + "/g\r\n" + " " + FolderRenameOwner + " 1 back"},
        {"record written and read back", Layout::Folders,
         [&](const QString &sel, const QByteArray &) -> QByteArray {
             const QString record = sel + QStringLiteral("/R.txt");
             QStringList lines;
             // Read runs only after Write succeeds; otherwise lines stays empty.
             const bool ok = ProtocolFile::Write(record, {sel, QStringLiteral("x")}) && ProtocolFile::Read(record, &lines);
             return QByteArray(ok ? "" : "failed ") + platform::EncodePath(lines.join(u'|'));
         },
         Foreign + "|x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
        const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {"-rf", tmp.path()}); });
        const QByteArray d = platform::EncodePath(tmp.path());
        const QByteArray selected = d + '/' + Foreign;
        const QByteArray spelling = d + '/' + Spelling;
        switch (c.layout) {
        case Layout::Files:
            put(selected, "selected\r\n");
            put(spelling, "spelling\r\n");
            break;
        case Layout::Folders:
            ASSERT_EQ(::mkdir(selected.constData(), 0755), 0);
            ASSERT_EQ(::mkdir(spelling.constData(), 0755), 0);
            put(spelling + "/0.ico", "spelling");
            put(spelling + "/0.bmp", "spelling");
            put(spelling + "/P.txt", "spelling");
            break;
        case Layout::SpellingOnly:
            ASSERT_EQ(::mkdir(spelling.constData(), 0755), 0);
            break;
        }
        const auto before = snapshot(spelling);
        const QString name = platform::DecodePath(selected);
        // The decoded name must really contain replacement characters, or the case would not test
        // a foreign name.
        ASSERT_TRUE(platform::HasUndecodableBytes(name));
        QByteArray expected = c.expected;
        // Expectations name the entry by its bare bytes; replacing those bytes with the full path
        // keeps the temporary folder out of the table.
        expected.replace(Foreign, selected);  // paths inside the expectation are under the folder
        EXPECT_EQ(c.act(name, selected), expected);
        // The decoded spelling's whole tree must be unchanged, proving that no writer touched it.
        EXPECT_EQ(snapshot(spelling), before);
    }
}
