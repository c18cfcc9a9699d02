/*
 * Checks that DynamicLibrary loads a shared object from an explicit path, resolves symbols only
 * while loaded, and can load again after unloading. It also checks that every unusable path fails
 * with an error text and leaves the object unloaded. The system zlib serves as a real library, and
 * the load test is skipped when none of the known paths holds it.
 */
#include "PlatformTestUtil.h"

#include "core/platform/DynamicLibrary.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace varnelle::platform;

namespace {

// zlib is always there: Qt itself needs it.
QString systemLibrary()
{
    // Tries fixed absolute paths in order and returns the first that is a regular file, so the
    // test never depends on a library search.
    for (const char *p : {"/usr/lib/x86_64-linux-gnu/libz.so.1", "/lib/x86_64-linux-gnu/libz.so.1",
                          "/usr/lib/aarch64-linux-gnu/libz.so.1", "/usr/lib/libz.so.1"})
        if (QFileInfo(QString::fromLatin1(p)).isFile())
            return QString::fromLatin1(p);
    // An empty result makes the caller skip instead of fail.
    return {};
}

TEST(DynamicLibraryTest, LoadResolveUnload)
{
    const QString path = systemLibrary();
    if (path.isEmpty())
        GTEST_SKIP() << "no zlib shared object found";
    DynamicLibrary lib;
    EXPECT_FALSE(lib.IsLoaded());
    // Resolving before any load yields null rather than failing.
    EXPECT_EQ(lib.Resolve("zlibVersion"), nullptr);
    QString err;
    ASSERT_TRUE(lib.Load(path, &err)) << err.toStdString();
    EXPECT_TRUE(lib.IsLoaded());
    using Version = const char *(*)();
    auto version = reinterpret_cast<Version>(lib.Resolve("zlibVersion"));
    ASSERT_NE(version, nullptr);
    // zlibVersion returns a C string; only its first character is checked, so any 1.x release
    // passes.
    EXPECT_EQ(version()[0], '1');
    EXPECT_EQ(lib.Resolve("no_such_symbol_here"), nullptr);
    lib.Unload();
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_EQ(lib.Resolve("zlibVersion"), nullptr);
    // loading again after unloading works (libraries are loaded per computation)
    EXPECT_TRUE(lib.Load(path));
}

TEST(DynamicLibraryTest, BadFilesGiveErrors)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(varnelle::test::writeFile(tmp.path() + "/fake.so", "not an ELF file"));
    // An empty file with zlib's name; the bare-name case below must still fail, so the loader may
    // not pick up this file or the system copy by name.
    ASSERT_TRUE(varnelle::test::writeFile(tmp.path() + "/libz.so.1", ""));
    // Covers bytes that are no shared object, a missing file, a bare name, a folder, an empty
    // path, and a lone surrogate with no plain UTF-8 form.
    const QString cases[] = {
        tmp.path() + "/fake.so",
        tmp.path() + "/missing.so",
        "libz.so.1",  // a bare name must not be found on the library path
        tmp.path(),
        QString(),
        tmp.path() + "/bad" + QChar(char16_t(0xDCFF)) + ".so",
    };
    // A fresh object per case, so one case's state cannot hide another's failure.
    for (const QString &path : cases) {
        DynamicLibrary lib;
        QString err;
        EXPECT_FALSE(lib.Load(path, &err)) << path.toStdString();
        EXPECT_FALSE(err.isEmpty()) << path.toStdString();
        EXPECT_FALSE(lib.IsLoaded());
    }
}

} // namespace
