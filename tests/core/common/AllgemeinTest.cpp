/*
 * Exercises the path, text, mask and folder routines of the common library, partly through fixed
 * case tables and partly on real files in a temporary folder. Each table test loops over a local
 * Case array, passes each input to one routine and reports that input when a check fails. Folder
 * tests derive from FolderTest, whose QTemporaryDir gives each test a fresh tree that is removed
 * afterwards. Touch builds the files those tests need and creates missing parent folders first.
 * Links, hidden entries and platform attributes are then added to check which of them each routine
 * counts or skips.
 */
#include "core/common/Allgemein.h"
#include "core/common/FolderWalk.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

using namespace varnelle;

namespace {

// Creates the parent folders, then writes a file of `bytes` copies of 'x', truncating any existing
// file. ASSERT_TRUE inside a void helper only returns from Touch, so the calling test carries on
// after a failed open.
void Touch(const QString &path, int bytes = 0)
{
    // ExtractFilePath yields the folder with its trailing separator, so mkpath receives the folder
    // and never the file name.
    QDir().mkpath(ExtractFilePath(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(QByteArray(bytes, 'x'));
}

class FolderTest : public ::testing::Test
{
protected:
    // A fresh folder for every test instance, deleted together with the fixture.
    QTemporaryDir tmp;
    // The trailing separator lets tests append relative names directly, and it matches the folder
    // form that the routines themselves return.
    QString root() const { return tmp.path() + u'/'; }
};

} // namespace

TEST(PathRoutines, SplitAndJoin)
{
    // PathJoin adds a separator only when the folder lacks one, so both calls give the same path.
    EXPECT_EQ(PathJoin("/a/b/", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(PathJoin("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    // An empty path stays empty instead of turning into the root separator.
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
    // The root keeps its separator, because removing it would leave an empty string.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");

    // The extension runs from the last dot of the name. So '.bashrc' is all extension with an
    // empty base name, 'name.' has '.' as its extension, and 'archive.tar.gz' keeps '.tar' in its
    // base name.
    struct Case { const char *path, *folder, *name, *base, *ext; };
    const Case cases[] = {
        {"/m/song.mp3", "/m/", "song.mp3", "song", ".mp3"},
        {"/m/archive.tar.gz", "/m/", "archive.tar.gz", "archive.tar", ".gz"},
        {"/m.d/README", "/m.d/", "README", "README", ""},  // a dot in the folder is no extension
        {"/m/.bashrc", "/m/", ".bashrc", "", ".bashrc"},
        {"name.", "", "name.", "name", "."},
    };
    for (const Case &c : cases) {
        // Labels every failure inside the loop with the path being split.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractBaseName(c.path), c.base);
        EXPECT_EQ(ExtractFileExt(c.path), c.ext);
    }
    // The default working directory comes back in folder form, with a trailing separator.
    EXPECT_TRUE(DefaultWorkingDirectory().endsWith(u'/'));
}

TEST(TextRoutines, RemoveInvalidChars)
{
    // In the first row '=' is removed even from the folder part, while ':' and '?' are removed
    // from the name. Accented letters, spaces, '-' and '#' survive everywhere.
    struct Case { QString in, out; };
    const Case cases[] = {
        {"/Musik/A=B/Titel: 1?.mp3", "/Musik/AB/Titel 1.mp3"},
        // The folder part keeps what only names forbid ("!", ":", "§") and its separators.
        {"/a!b:c\u00A7/x*y|z<\">.txt", "/a!b:c\u00A7/xyz.txt"},
        {"/f/!\"$%&()*+,:;<=>?[\\]^`|\u00A7\u00B0\u00B4ok.txt", "/f/ok.txt"},
        {"plain name.txt", "plain name.txt"},
        {"/f/\u00C4rger-\u00E9t\u00E9 #1.txt", "/f/\u00C4rger-\u00E9t\u00E9 #1.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoveInvalidChars(c.in), c.out) << c.in.toStdString();
}

TEST(TextRoutines, FirstNumber)
{
    // The first run of ASCII digits in the base name is the result: 'img12b34' gives 12 and '007'
    // gives 7. A run too long for qint64 saturates at its maximum, and no digits give 0.
    struct Case { const char *in; qint64 value; };
    const Case cases[] = {
        {"/p/img12b34.jpg", 12},
        {"/p/007 song.mp3", 7},
        {"/p/none.mp3", 0},
        {"/p2/a.mp3", 0},          // digits of the folder do not count
        {"/p/track.mp3", 0},       // nor those of the extension
        {"/p/x.5.txt", 5},         // the base name is "x.5"
        {"/p/99999999999999999999999.txt", std::numeric_limits<qint64>::max()},
        {"\u0663\u0664 12", 12},   // only ASCII digits are digits
    };
    // fromUtf8 keeps the non-ASCII characters of the last row intact.
    for (const Case &c : cases)
        EXPECT_EQ(FirstNumber(QString::fromUtf8(c.in)), c.value) << c.in;
}

TEST(TextRoutines, ReplaceAll)
{
    // The search resumes after each inserted replacement, so 'aaaa' with 'aa'→'b' gives 'bb'. An
    // empty search text leaves the text unchanged, and an empty replacement deletes each match.
    struct Case { const char *text, *from, *to, *out; };
    const Case cases[] = {
        {"banana.txt", "a", "aa", "baanaanaa.txt"},  // inserted text is not searched again
        {"a.b.txt", ".", "_", "a_b_txt"},
        {"aaaa", "aa", "b", "bb"},                    // no overlapping matches
        {"Banana", "b", "x", "Banana"},               // case-sensitive
        {"ab", "abc", "x", "ab"},                     // text shorter than the series
        {"abc", "", "x", "abc"},
        {"abcabc", "bc", "", "aa"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.out) << c.text << " " << c.from;
}

TEST(TextRoutines, Latin1CaseMapping)
{
    // Every code up to U+00FF: partners exactly for the listed ranges, all others fixed.
    for (char32_t c = 0; c <= 0xFF; ++c) {
        // Partners lie exactly 32 apart: 'A' (65) maps to 'a' (97) and U+00C0 to U+00E0. U+00D7,
        // U+00DE and U+00DF fall outside the upper ranges, and U+00F7, U+00FE and U+00FF outside
        // the lower ones, so they must map to themselves.
        const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDD);
        const bool lower = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFD);
        EXPECT_EQ(LowerCaseLatin1(c), upper ? c + 32 : c) << int(c);
        EXPECT_EQ(UpperCaseLatin1(c), lower ? c - 32 : c) << int(c);
    }
    // U+00FF and U+00DF stay although Unicode has upper-case forms for them.
    EXPECT_EQ(UpperCaseLatin1(QString::fromUtf8("straße ÿ")), QString::fromUtf8("STRAßE ÿ"));
    // U+00DE has no partner here and '×' has no case, so only the three umlauts change.
    EXPECT_EQ(LowerCaseLatin1(QString::fromUtf8("ÄÖÜ×Þ")), QString::fromUtf8("äöü×Þ"));
    // Above U+00FF: Greek, Cyrillic and a character outside the BMP (Deseret).
    EXPECT_EQ(UpperCaseLatin1(QString::fromUtf8("σφ жи \U00010428")), QString::fromUtf8("ΣΦ ЖИ \U00010400"));
    EXPECT_EQ(LowerCaseLatin1(QString::fromUtf8("ΣΦ ЖИ \U00010400")), QString::fromUtf8("σφ жи \U00010428"));
    // Inversion swaps the case of each letter on its own. Characters without a partner, such as
    // 'ß' and digits, stay as they are.
    EXPECT_EQ(InvertCaseLatin1(QString::fromUtf8("ÄbC")), QString::fromUtf8("äBc"));
    EXPECT_EQ(InvertCaseLatin1(QString::fromUtf8("Ωmega ß1")), QString::fromUtf8("ωMEGA ß1"));
}

TEST(TextRoutines, MatchesMask)
{
    // Masks are matched case-insensitively against the whole name. '*' spans any run including
    // dots and may be empty, '?' needs exactly one character, and '*.*' also matches a name
    // without a dot.
    struct Case { const char *name, *mask; bool match; };
    const Case cases[] = {
        {"README", "*.*", true},    {"a.mp3", "*.MP3", true},  {"a.mp3x", "*.mp3", false},
        {"abc.txt", "a?c.*", true}, {"ac.txt", "a?c.*", false}, {"x.tar.gz", "*.gz", true},
        {"aXbXc", "*b*c", true},    {"abcd", "*b*c", false},   {"", "*", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST_F(FolderTest, UniqueFileNameSkipsTakenNames)
{
    // A free name comes back unchanged. Otherwise _1, _2 and so on are tried before the extension,
    // so with x.txt and x_1.txt present the answer is x_2.txt.
    EXPECT_EQ(UniqueFileName(root() + "x.txt"), root() + "x.txt");
    Touch(root() + "x.txt");
    Touch(root() + "x_1.txt");
    EXPECT_EQ(UniqueFileName(root() + "x.txt"), root() + "x_2.txt");
    // A folder or a dangling link takes a name as well; names without extension get a plain suffix.
    QDir().mkpath(root() + "y");
    // y_1 points at nothing, so a check that followed the link would find it free; the expected
    // y_2 shows it counts as taken.
    ASSERT_TRUE(QFile::link(root() + "missing", root() + "y_1"));
    EXPECT_EQ(UniqueFileName(root() + "y"), root() + "y_2");
}

TEST_F(FolderTest, NearestExistingFolder)
{
    QDir().mkpath(root() + "A");
    // The walk climbs to the first existing ancestor and returns it in folder form; with only A
    // present, A/B/C and A/B/C/ both give A/.
    EXPECT_EQ(NearestExistingFolder(root() + "A/B/C"), root() + "A/");
    EXPECT_EQ(NearestExistingFolder(root() + "A/B/C/"), root() + "A/");
    // The walk starts at the parent: an existing folder yields its parent.
    EXPECT_EQ(NearestExistingFolder(root() + "A/"), root());
    // The root is its own answer. A relative or empty path has no existing ancestor and yields an
    // empty string.
    EXPECT_EQ(NearestExistingFolder("/"), "/");
    EXPECT_EQ(NearestExistingFolder("relative/path"), "");
    EXPECT_EQ(NearestExistingFolder(""), "");
}

TEST_F(FolderTest, FolderSizeCountsHiddenFilesAndRecursesOnRequest)
{
    Touch(root() + "a.bin", 100);
    Touch(root() + ".hidden", 20);
    Touch(root() + "sub/b.bin", 1000);
    Touch(root() + "sub/deeper/c.bin", 5);
    Touch(root() + ".cache/d.bin", 7);
    ASSERT_TRUE(QFile::link(root() + "sub", root() + "loop"));        // a linked folder
    ASSERT_TRUE(QFile::link(root() + "a.bin", root() + "a-link.bin"));  // a linked file
    // Without recursion only files directly in root count: a.bin's 100 plus .hidden's 20 give 120,
    // and the linked file a-link.bin adds nothing.
    EXPECT_EQ(FolderSize(root(), false), 120u);
    // Recursion adds 1000, 5 and the dot folder's 7. The link loop to sub is not entered, or its
    // 1005 bytes would count twice. The path without a trailing separator works as well.
    EXPECT_EQ(FolderSize(tmp.path(), true), 120u + 1000u + 5u + 7u);
    // A missing folder sums to zero instead of failing.
    EXPECT_EQ(FolderSize(root() + "nothing-here", true), 0u);
}

TEST_F(FolderTest, ListSubfoldersDepthFirstWithoutDotFolders)
{
    QDir().mkpath(root() + "a/a1/a11");
    QDir().mkpath(root() + "b");
    QDir().mkpath(root() + ".git/objects");
    QDir().mkpath(root() + "a/.hidden");
    ASSERT_TRUE(QFile::link(root() + "a", root() + "c-link"));
    QStringList list;
    // The name after the last separator is dropped, so the listing starts at root itself.
    ListSubfolders(root() + "file-part-ignored.txt", list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), root());
    QStringList rest = list.mid(1);
    // Depth first: each folder directly before its own subfolders.
    ASSERT_EQ(rest.size(), 4);
    // Only the order within a's branch is fixed; b may come before or after it.
    const qsizetype a = rest.indexOf(root() + "a/");
    ASSERT_GE(a, 0);
    EXPECT_EQ(rest.value(a + 1), root() + "a/a1/");
    EXPECT_EQ(rest.value(a + 2), root() + "a/a1/a11/");
    EXPECT_TRUE(rest.contains(root() + "b/"));
}

TEST_F(FolderTest, FindFilesRecursive)
{
    Touch(root() + "one.MP3");
    Touch(root() + "two.mp3");
    Touch(root() + "skip.txt");
    Touch(root() + ".hidden.mp3");
    Touch(root() + "sub/three.mp3");
    Touch(root() + ".dot/four.mp3");
    Touch(root() + "system.mp3");
    // A name that is not valid UTF-8 is found and keeps its bytes.
    const QByteArray rawName = QFile::encodeName(root()) + "caf\xe9.mp3";
    ::close(::open(rawName.constData(), O_CREAT | O_WRONLY, 0644));
    QString error;
    // Where the file system refuses the attribute, system.mp3 is an ordinary file and is expected
    // in the result.
    const bool xattrs = platform::SetFileAttributes(root() + "system.mp3", platform::faSystem, &error);
    QStringList list;
    // The mask matches case-insensitively, so one.MP3 is found and hidden files are included, but
    // files inside the dot folder .dot are not.
    FindFilesRecursive(root() + "*.mp3", list);
    list.sort();
    // DecodePath gives the QString spelling under which the walk reports the raw name.
    QStringList expected = {platform::DecodePath(rawName), root() + ".hidden.mp3", root() + "one.MP3", root() + "sub/three.mp3",
                            root() + "two.mp3"};
    if (!xattrs)
        expected.append(root() + "system.mp3");
    expected.sort();
    EXPECT_EQ(list, expected);
    // Files of a folder come before those of its subfolders.
    list.clear();
    FindFilesRecursive(root() + "*.*", list);
    // Without sorting, the only file below a subfolder comes last, which shows that a folder's own
    // files precede its subfolders.
    EXPECT_EQ(list.last(), root() + "sub/three.mp3");
    ::unlink(rawName.constData());  // Qt cannot remove a name it cannot decode
}

TEST_F(FolderTest, DeleteToRecycleBinMovesIntoTheTrash)
{
    Touch(root() + "gone.txt", 3);
    // The file must leave its folder and appear in the trash's files folder. The 'gone*' pattern
    // also allows a suffixed name there.
    ASSERT_TRUE(DeleteToRecycleBin(root() + "gone.txt"));
    EXPECT_FALSE(QFile::exists(root() + "gone.txt"));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    EXPECT_FALSE(QDir(trash).entryList({"gone*"}, QDir::Files).isEmpty());
    // A missing source reports failure.
    EXPECT_FALSE(DeleteToRecycleBin(root() + "never-existed.txt"));
}

TEST(SystemRoutines, DriveReadyAndSystemFolders)
{
    // Existing mounted paths count as ready; an empty or nonexistent path does not.
    EXPECT_TRUE(DriveReady("/"));
    EXPECT_TRUE(DriveReady(QDir::tempPath()));
    EXPECT_FALSE(DriveReady(""));
    EXPECT_FALSE(DriveReady("/no/such/mount/here"));
    // SystemFolder() is in folder form, so 'bin/ls' can be appended directly.
    EXPECT_TRUE(InSystemFolder(SystemFolder() + "bin/ls"));
    EXPECT_FALSE(InSystemFolder(QDir::tempPath() + "/x"));
}
