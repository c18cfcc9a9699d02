// FIFOs among the files of the clean-up engines and the shared copy: skipped or refused, never
// waited on.
#include "CleanupTestFiles.h"
#include "core/cleanup/FileCompare.h"
#include "core/cleanup/FileDuplicates.h"
#include "core/cleanup/FileJpegTester.h"
#include "core/cleanup/JpegReducer.h"
#include "core/platform/FileOps.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

TEST(Fifos, AreSkippedOrRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/empty1", "");
    writeFile(d + "/empty2", "");
    writeFile(d + "/good.jpg", jpegStream(jfif()));
    // The FIFO gets a .jpg name, so the *.jpg pattern below matches it by name.
    const QString pipe = makeFifo(d + "/pipe.jpg");

    const struct
    {
        const char *name;
        std::function<bool()> work;   ///< true when the engine did what it should
    } cases[] = {
        {"duplicates below a folder leave the FIFO out",
         [&] {
             JobControl control;
             // Three files are tested: empty1, empty2 and good.jpg. The two empty files form the
             // one group, and the FIFO is neither counted nor reported unreadable.
             const DuplicateReport r = FindDuplicates({{d}, {}, nullptr}, control);
             return r.filesToTest == 3 && r.groups.size() == 1 && r.groups[0].size() == 2 && r.unreadable.isEmpty();
         }},
        {"duplicates of listed files leave the FIFO out",
         [&] {
             JobControl control;
             // Named outright, the FIFO still joins no group, and empty1 alone makes none.
             const DuplicateReport r = GroupDuplicates({pipe, d + "/empty1"}, control);
             return r.groups.empty() && r.unreadable.isEmpty();
         }},
        {"the JPEG files of a folder leave the FIFO out",
         [&] {
             JobControl control;
             const QStringList files = CollectFiles({d}, "*.jpg", control);
             JpegTestParams params;
             params.files = files;
             params.destination = d + "/out";
             const JpegTestReport r = SearchInvalidJpegs(params, control);
             // good.jpg is tested and found complete, so the report has no items.
             return files == QStringList{d + "/good.jpg"} && r.tested == 1 && r.items.empty();
         }},
        {"a FIFO named for the JPEG test cannot be read",
         [&] { return !IsJpegComplete(pipe).hasValue(); }},
        {"a FIFO named for the byte compare cannot be read",
         [&] { return !TFileCompare::sameContent(pipe, d + "/empty1").hasValue(); }},
        {"a FIFO named for reducing cannot be read",
         [&] {
             JpegReduceParams params;
             params.files = {pipe};
             // One option is chosen so the run has work to do; the FIFO must end as a single
             // ReadFailed item.
             params.options.linkedEntries = true;
             JobControl control;
             const JpegReduceReport r = ReduceJpegs(params, control);
             return r.items.size() == 1 && r.items[0].reason == JpegReduceReason::ReadFailed;
         }},
        {"a FIFO is not copied",
         [&] { return !platform::CopyNoReplace(pipe, d + "/copy.jpg") && !QFileInfo::exists(d + "/copy.jpg"); }},
    };
    for (const auto &c : cases) {
        // ok starts false and is set only when the work returns.
        bool ok = false;
        // Each case runs inside endsWithoutBlocking with the FIFO's path. The two expectations
        // together pass only for a run that ended and gave the right result.
        EXPECT_TRUE(endsWithoutBlocking({pipe}, [&] { ok = c.work(); })) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}
