// Every writer that must never lose a file, made to fail at the first, a middle and the last byte
// by a full disk or a short write: the old file survives, nothing is left behind, and the failure
// names the system's reason. No root needed (the tmpfs tests beside these use a real full disk).
#include "PlatformTestUtil.h"
#include "WriteFault.h"

#include "core/platform/FileOps.h"
#include "core/platform/FileRewrite.h"
#include "core/platform/PathNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

const QByteArray OldBytes(40, 'o');
const QByteArray NewBytes(100, 'n');

struct Writer
{
    const char *name;
    bool hardLink;  // the target has a second name, so it is written in place
    // writes NewBytes for the file dir/f (or dir/new); false with *error on failure
    std::function<bool(const QString &dir, QString *error)> write;
    const char *untouched;  // the name that must still hold OldBytes
    const char *absent;     // the name that must not exist afterwards, or nullptr
};

bool rewrite(const QString &dir, QString *error)
{
    return RewriteFile(dir + "/f", NewBytes, {}, error) == RewriteStatus::Done;
}

TEST(WriteFault, EveryWriterKeepsTheOldFileAndSaysWhy)
{
    const Writer writers[] = {
        {"rewrite, single link", false, rewrite, "f", nullptr},
        {"rewrite, two hard links", true, rewrite, "f", nullptr},
        {"new file", false, [](const QString &dir, QString *error) { return WriteNewFile(dir + "/new", NewBytes, error); },
         "f", "new"},
        {"copy (as a move across file systems makes)", false,
         [](const QString &dir, QString *error) {
             return writeFile(dir + "/src", NewBytes) && CopyNoReplace(dir + "/src", dir + "/new", error);
         },
         "f", "new"},
    };
    const qint64 failAts[] = {0, NewBytes.size() / 2, NewBytes.size() - 1};
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    for (const Writer &w : writers) {
        for (const WriteFault::Kind kind : {WriteFault::NoSpace, WriteFault::ShortWrite}) {
            for (const qint64 failAt : failAts) {
                const std::string what = std::string(w.name) + (kind == WriteFault::NoSpace ? ", no space" : ", short write")
                                         + " at byte " + std::to_string(failAt);
                QTemporaryDir tmp;
                const QString dir = tmp.path();
                ASSERT_TRUE(writeFile(dir + "/f", OldBytes)) << what;
                if (w.hardLink) {
                    ASSERT_EQ(::link((dir + "/f").toUtf8().constData(), (dir + "/g").toUtf8().constData()), 0);
                }
                QString error;
                bool ok = true;
                bool struck = false;
                {
                    WriteFault fault(failAt, kind);
                    ok = w.write(dir, &error);
                    struck = fault.struck();
                }
                EXPECT_FALSE(ok) << what;
                EXPECT_TRUE(struck) << what;
                EXPECT_TRUE(error.contains(noSpace)) << what << ": " << error.toStdString();
                EXPECT_EQ(readFile(dir + "/" + w.untouched), OldBytes) << what;
                if (w.hardLink) {
                    EXPECT_EQ(readFile(dir + "/g"), OldBytes) << what;
                }
                if (w.absent) {
                    EXPECT_FALSE(exists(dir + "/" + w.absent)) << what;
                }
                EXPECT_TRUE(QDir(dir).entryList({".varnelle-*"}, QDir::Files | QDir::Hidden).isEmpty()) << what;
                // with the fault gone, the same writer goes through
                QString again;
                EXPECT_TRUE(w.write(dir, &again)) << what << ": " << again.toStdString();
            }
        }
    }
}

} // namespace
