/*
 * Tests MoveToTrash against the trash layout: a files folder holds the trashed item, and an info
 * folder holds a .trashinfo file with the percent-encoded original Path and a DeletionDate. The
 * fixture points XDG_DATA_HOME at a folder that does not exist yet, so each test starts without a
 * home trash. Work files live in a work subfolder reached through w. Tests on a scratch mount
 * cover the per-user .Trash-uid folder at the top of that file system, the fallback to the home
 * trash, and a read-only file system.
 */
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"

#include <QDir>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

// Each test gets its own data folder, so the home trash starts missing.
struct TrashTest : ::testing::Test
{
    QTemporaryDir tmp;
    QByteArray oldData;
    QString trash;
    void SetUp() override
    {
        // Saved so that TearDown can put the environment back for later tests in the same process.
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (tmp.path() + "/data/not-yet").toUtf8());
        trash = tmp.path() + "/data/not-yet/Trash";
        ASSERT_TRUE(QDir().mkdir(tmp.path() + "/work"));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldData); }
    QString w(const QString &name) const { return tmp.path() + "/work/" + name; }

    // Splits each line at its first '='. Lines without '=', or that start with it, such as the
    // header, are skipped, and the header is checked separately as the first line.
    static QMap<QString, QString> info(const QString &file)
    {
        QMap<QString, QString> out;
        for (const QByteArray &line : readFile(file).split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                out.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
        }
        EXPECT_TRUE(readFile(file).startsWith("[Trash Info]\n"));
        return out;
    }
};

TEST_F(TrashTest, FilesAndFoldersGoToTheHomeTrash)
{
    ASSERT_TRUE(writeFile(w("a.txt"), "first"));
    QString err;
    ASSERT_TRUE(MoveToTrash(w("a.txt"), &err)) << err.toStdString();
    EXPECT_FALSE(exists(w("a.txt")));
    EXPECT_EQ(readFile(trash + "/files/a.txt"), "first");
    const auto i = info(trash + "/info/a.txt.trashinfo");
    EXPECT_EQ(i.value("Path"), QString(QUrl::toPercentEncoding(w("a.txt"), "/")));
    // DeletionDate carries no time zone and is read as local time. The 60-second allowance covers
    // a slow run.
    const QDateTime when = QDateTime::fromString(i.value("DeletionDate"), "yyyy-MM-ddTHH:mm:ss");
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 60);

    // the same name again gets a name of its own; nothing is replaced
    ASSERT_TRUE(writeFile(w("a.txt"), "second"));
    ASSERT_TRUE(MoveToTrash(w("a.txt"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(trash + "/files/a.txt"), "first");
    // The second a.txt is stored as a.2.txt, with the counter placed before the extension, and it
    // gets its own info file.
    EXPECT_EQ(readFile(trash + "/files/a.2.txt"), "second");
    EXPECT_TRUE(exists(trash + "/info/a.2.txt.trashinfo"));

    ASSERT_TRUE(ForceDirectories(w("dir/sub")));
    // A trailing slash must not stop a folder from being trashed, and the whole tree moves with
    // it.
    ASSERT_TRUE(MoveToTrash(w("dir/"), &err)) << err.toStdString();
    EXPECT_TRUE(DirectoryExists(trash + "/files/dir/sub"));
    EXPECT_FALSE(exists(w("dir")));
}

TEST_F(TrashTest, OddNamesArePercentEncoded)
{
    // w(QString()) ends in "/work/", so the raw bytes are the work folder followed by a name with
    // a byte that is not UTF-8. DecodePath turns that into the program's form.
    const QByteArray raw = EncodePath(w(QString())) + "50% off #1 \xff.txt";
    ASSERT_TRUE(writeBytes(raw, "x"));
    QString err;
    ASSERT_TRUE(MoveToTrash(DecodePath(raw), &err)) << err.toStdString();
    const QByteArray infoFile = EncodePath(trash) + "/info/50% off #1 \xff.txt.trashinfo";
    const QByteArray text = readBytes(infoFile);
    // In Path, % becomes %25, a space %20, # %23 and the non-UTF-8 byte %FF. The stored file and
    // info names keep the raw bytes.
    EXPECT_TRUE(text.contains("/work/50%25%20off%20%231%20%FF.txt\n")) << text.constData();
    EXPECT_EQ(readBytes(EncodePath(trash) + "/files/50% off #1 \xff.txt"), "x");
    ::unlink(infoFile.constData());
    ::unlink(QByteArray(EncodePath(trash) + "/files/50% off #1 \xff.txt").constData());
}

TEST_F(TrashTest, LongNamesFitBesideTheirInfoFile)
{
    // The stored name may be shortened, but it must remain a single file ending in .txt, with no
    // character cut in half, and Path must still record the full original name.
    const QString name = QString(120, QChar(0x00E9)) + ".txt";  // 244 bytes in UTF-8
    ASSERT_TRUE(writeFile(w(name), "long"));
    QString err;
    ASSERT_TRUE(MoveToTrash(w(name), &err)) << err.toStdString();
    EXPECT_FALSE(exists(w(name)));
    const QStringList files = QDir(trash + "/files").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith(".txt"));
    EXPECT_FALSE(files[0].contains(QChar(QChar::ReplacementCharacter))) << "cut between characters";
    EXPECT_EQ(info(trash + "/info/" + files[0] + ".trashinfo").value("Path"),
              QString(QUrl::toPercentEncoding(w(name), "/")));
}

TEST_F(TrashTest, Errors)
{
    QString err;
    EXPECT_FALSE(MoveToTrash(w("missing"), &err));
    EXPECT_TRUE(err.contains("missing")) << err.toStdString();
    EXPECT_FALSE(MoveToTrash(QString(), &err));
    ASSERT_TRUE(writeFile(w("a"), "x"));
    ASSERT_TRUE(MoveToTrash(w("a")));
    // An item already inside the trash's files folder is refused and stays where it is.
    EXPECT_FALSE(MoveToTrash(trash + "/files/a", &err)) << "already in the trash";
    EXPECT_EQ(readFile(trash + "/files/a"), "x");
}

TEST_F(TrashTest, OtherFileSystemUsesItsOwnTrash)
{
    VARNELLE_SCRATCH_MOUNT(other);
    ASSERT_TRUE(ForceDirectories(other.path() + "/sub"));
    ASSERT_TRUE(writeFile(other.path() + "/sub/f", "data"));
    QString err;
    ASSERT_TRUE(MoveToTrash(other.path() + "/sub/f", &err)) << err.toStdString();
    // On another file system the trash is .Trash- followed by the real user id at its top, and
    // Path is relative to that top, here sub/f.
    const QString own = other.path() + "/.Trash-" + QString::number(::getuid());
    EXPECT_EQ(readFile(own + "/files/f"), "data");
    EXPECT_EQ(info(own + "/info/f.trashinfo").value("Path"), "sub/f") << "relative to the top folder";
    EXPECT_FALSE(exists(other.path() + "/sub/f"));
}

TEST_F(TrashTest, WithoutATrashThereTheHomeTrashTakesACopy)
{
    VARNELLE_SCRATCH_MOUNT(other);
    // a file where the trash folder would go makes that trash unusable
    ASSERT_TRUE(writeFile(other.path() + "/.Trash-" + QString::number(::getuid()), ""));
    ASSERT_TRUE(writeFile(other.path() + "/f", "data"));
    QString err;
    ASSERT_TRUE(MoveToTrash(other.path() + "/f", &err)) << err.toStdString();
    EXPECT_EQ(readFile(trash + "/files/f"), "data");
    EXPECT_FALSE(exists(other.path() + "/f"));
    EXPECT_EQ(info(trash + "/info/f.trashinfo").value("Path"),
              QString(QUrl::toPercentEncoding(other.path() + "/f", "/")));
}

TEST_F(TrashTest, ReadOnlyFileSystemKeepsTheFile)
{
    VARNELLE_SCRATCH_MOUNT(other);
    ASSERT_TRUE(writeFile(other.path() + "/f", "data"));
    // Remounting read-only after writing leaves the file readable but not removable. MoveToTrash
    // must fail with a message and leave nothing in the home trash.
    ASSERT_EQ(::mount(nullptr, other.path().toUtf8().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    QString err;
    EXPECT_FALSE(MoveToTrash(other.path() + "/f", &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(readFile(other.path() + "/f"), "data");
    EXPECT_FALSE(exists(trash + "/files/f"));
    EXPECT_FALSE(exists(trash + "/info/f.trashinfo"));
}

} // namespace
