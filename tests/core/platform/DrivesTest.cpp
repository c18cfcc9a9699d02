/*
 * Checks the drive list against the live mount table. The root file system must be listed with
 * consistent byte and cluster figures, and the list must be sorted and skip kernel pseudo file
 * systems. A freshly mounted tmpfs must appear with its own size, be found through paths and links
 * below it, and disappear after unmounting. The last two tests cover the answers for empty or
 * missing roots and how a volume UUID string becomes a 32-bit serial.
 */
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

// A linear search by exact root text. The returned pointer points into the list and is valid only
// while that list lives.
const DriveInfo *find(const QList<DriveInfo> &drives, const QString &root)
{
    for (const DriveInfo &d : drives)
        if (d.root == root)
            return &d;
    return nullptr;
}

TEST(DrivesTest, RootFileSystemIsListedWithFigures)
{
    const QList<DriveInfo> drives = ListDrives();
    ASSERT_FALSE(drives.isEmpty());
    const DriveInfo *root = find(drives, "/");
    ASSERT_NE(root, nullptr);
    EXPECT_GT(root->totalBytes, 0u);
    EXPECT_LE(root->freeBytes, root->totalBytes);
    // Bytes must equal clusters times sectors per cluster times bytes per sector, for both the
    // total and the free figures.
    EXPECT_EQ(root->totalClusters * root->sectorsPerCluster * root->bytesPerSector, root->totalBytes);
    EXPECT_EQ(root->freeClusters * root->sectorsPerCluster * root->bytesPerSector, root->freeBytes);
    EXPECT_FALSE(root->fileSystem.isEmpty());
    for (int i = 0; i < drives.size(); ++i) {
        const DriveInfo &d = drives[i];
        EXPECT_TRUE(d.root.endsWith('/')) << d.root.toStdString();
        for (const char *hidden : {"/proc/", "/sys/", "/dev/"})
            EXPECT_FALSE(d.root.startsWith(QString::fromLatin1(hidden))) << d.root.toStdString();
        EXPECT_NE(d.fileSystem, "proc");
        EXPECT_NE(d.fileSystem, "cgroup");
        // Strictly ascending roots prove the list is sorted and lists no mount point twice.
        if (i > 0) {
            EXPECT_LT(drives[i - 1].root, d.root) << "sorted, one entry per mount point";
        }
    }
    EXPECT_TRUE(DriveReady("/"));
    // A path that does not exist maps to the same root as its existing ancestor.
    EXPECT_EQ(DriveRootOf(QDir::tempPath()), DriveRootOf(QDir::tempPath() + "/no/such/file"));
}

TEST(DrivesTest, MountedTmpfsIsARamDriveOfItsOwn)
{
    // The mount point's name contains a space, which the kernel's mount table writes as an octal
    // escape.
    VARNELLE_SCRATCH_MOUNT(scratch, "tmpfs", "size=4m", "with space");
    const QString point = scratch.path();
    const QString parent = QFileInfo(point).path();
    const QString root = point + "/";

    const DriveInfo *d = nullptr;
    const QList<DriveInfo> drives = ListDrives();
    d = find(drives, root);
    ASSERT_NE(d, nullptr) << "octal escapes in the mount table are decoded";
    EXPECT_EQ(d->fileSystem, "tmpfs");
    EXPECT_EQ(d->type, dtRAMDisk);
    EXPECT_EQ(d->totalBytes, 4u * 1024 * 1024);

    ASSERT_TRUE(QDir().mkpath(point + "/sub"));
    EXPECT_EQ(DriveRootOf(point + "/sub/file.txt"), root);
    EXPECT_EQ(DriveRootOf(point), root);
    // "<point>x" shares the mount point's text as a prefix but lies on the parent drive.
    EXPECT_NE(DriveRootOf(point + "x"), root) << "a mount point is not a name prefix";
    // a link onto the drive names the drive it points to
    ASSERT_EQ(::symlink((point + "/sub").toUtf8().constData(), (parent + "/link").toUtf8().constData()), 0);
    // The link is followed before the root is chosen, so a path through it belongs to the tmpfs.
    EXPECT_EQ(DriveRootOf(parent + "/link/x"), root);

    DriveInfo info;
    QString err;
    ASSERT_TRUE(GetDriveInfo(point + "/sub", &info, &err)) << err.toStdString();
    EXPECT_EQ(info.root, root);
    EXPECT_EQ(info.totalBytes, 4u * 1024 * 1024);
    EXPECT_TRUE(DriveReady(root));

    ASSERT_TRUE(scratch.unmount());
    EXPECT_EQ(find(ListDrives(), root), nullptr);
    // After unmounting, the same folder belongs to the parent drive.
    EXPECT_NE(DriveRootOf(point), root);
}

TEST(DrivesTest, GoneDrivesAreNotReady)
{
    EXPECT_FALSE(DriveReady("/no/such/mount/point/"));
    EXPECT_FALSE(DriveReady(QString()));
    DriveInfo info;
    QString err;
    EXPECT_FALSE(GetDriveInfo(QString(), &info, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(info.totalBytes, 0u);
    // An empty path maps to "/".
    EXPECT_EQ(DriveRootOf(QString()), "/");
}

TEST(DrivesTest, SerialFromUuid)
{
    struct Case { const char *uuid; quint32 serial; };
    const Case cases[] = {
        {"1A2B-3C4D", 0x1A2B3C4D}, {"0000-0A0B", 0x0A0B}, {"0123456789ABCDEF", 0x89ABCDEF},
        {"3d9a9a36-3b9a-d5ee-0000-111122223333", 0x3d9a9a36}, {"not hex", 0}, {"", 0},
    };
    // Eight hex digits around a dash become one number, with leading zeros kept as zeros
    // (0000-0A0B gives 0x0A0B). Sixteen digits keep their last eight. A dashed 36-character UUID
    // keeps its first group. Text that is not hex, or empty text, gives 0.
    for (const Case &c : cases)
        EXPECT_EQ(SerialFromUuid(QString::fromLatin1(c.uuid)), c.serial) << c.uuid;
}

} // namespace
