// Sorting on a real disk: collection from a selection or a recursive search, the run through the
// shared move run (unique names, never replacing, an exact record) and its undo.
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/common/UndoService.h"
#include "core/rename/RenameTask.h"
#include "core/shell/UndoTools.h"
#include "core/sort/SortRun.h"
#include "core/sort/SortSources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

class SortRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path() + u'/';
        record = root + QStringLiteral("work/Protokoll.txt");
        QDir().mkpath(root + QStringLiteral("work"));
    }
    void write(const QString &rel, qsizetype size = 10)
    {
        QDir().mkpath(QFileInfo(root + rel).path());
        QFile f(root + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    bool exists(const QString &rel) const { return QFileInfo::exists(root + rel); }
    QStringList recordLines() const
    {
        QStringList lines;
        ProtocolFile::ForEachLine(record, [&](const QString &l) {
            lines << l;
            return true;
        });
        return lines;
    }
    SortPlan plan(const TSortParams &p, const QStringList &rels)
    {
        QList<SortFile> files;
        for (const QString &r : rels)
            files << ReadSortFile(root + r);
        auto planned = PlanSort(p, files);
        EXPECT_TRUE(planned);
        return planned ? *planned : SortPlan();
    }

    QTemporaryDir m_dir;
    QString root;
    QString record;
    JobControl control;
};

} // namespace

TEST_F(SortRunTest, SameNamesBecomeUniqueAndUndoPutsThemBack)
{
    write("a/x.txt");
    write("b/x.txt");
    write("b/y.TXT");
    TSortParams p;
    p.criterion = scFileType;
    p.root = root + QStringLiteral("out/");
    const SortPlan sp = plan(p, {"a/x.txt", "b/x.txt", "b/y.TXT"});
    EXPECT_TRUE(CreateSortFolders(sp).isEmpty());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("out/txt")).isDir());

    const RenameRunReport report = ApplySort(record, saMove, sp, control);
    ASSERT_FALSE(report.stopped);
    EXPECT_EQ(report.items.done(), 3);
    EXPECT_TRUE(report.undoPossible);
    EXPECT_TRUE(exists("out/txt/x.txt"));
    EXPECT_TRUE(exists("out/txt/x_1.txt"));
    EXPECT_TRUE(exists("out/txt/y.TXT"));
    EXPECT_EQ(ReadProtocolOwner(record), QLatin1String(SortProtocolOwner));
    // exactly the moves made, source then destination
    EXPECT_EQ(recordLines(), QStringList({root + "a/x.txt", root + "out/txt/x.txt", root + "b/x.txt",
                                          root + "out/txt/x_1.txt", root + "b/y.TXT", root + "out/txt/y.TXT"}));

    // the rename tool's undo leaves a sorting record alone
    const RenameUndoReport refused = UndoRename(record, control);
    ASSERT_TRUE(refused.refused);
    EXPECT_TRUE(exists("out/txt/x_1.txt"));

    const RenameUndoReport undone = UndoSort(record, control);
    EXPECT_FALSE(undone.refused);
    EXPECT_EQ(undone.items.failed(), 0);
    EXPECT_TRUE(exists("a/x.txt") && exists("b/x.txt") && exists("b/y.TXT"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("out/txt")).isDir());  // folders made by the sort stay
}

TEST_F(SortRunTest, CopyLeavesTheSourcesAndAnEmptyRecord)
{
    write("s/a.bin", 1500);
    write("s/b.bin", 3000);
    write("out/1024/a.bin", 1);  // taken: the copy gets a numbered name, nothing is replaced
    QFile old(record);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("/old\n/pair\n");
    old.close();
    TSortParams p;
    p.criterion = scFileSize;
    p.minSize = 1024;
    p.maxSize = 2048;
    p.root = root + QStringLiteral("out/");
    const SortPlan sp = plan(p, {"s/a.bin", "s/b.bin"});
    const RenameRunReport report = ApplySort(record, saCopy, sp, control);
    EXPECT_FALSE(report.undoPossible);
    ASSERT_EQ(report.items.items.size(), 1u);  // b.bin stays and is not handed to the run
    EXPECT_TRUE(exists("s/a.bin") && exists("s/b.bin"));
    EXPECT_EQ(QFileInfo(root + QStringLiteral("out/1024/a.bin")).size(), 1);
    EXPECT_EQ(QFileInfo(root + QStringLiteral("out/1024/a_1.bin")).size(), 1500);
    EXPECT_EQ(QFileInfo(record).size(), 0);
    EXPECT_TRUE(ReadProtocolOwner(record).isEmpty());
}

// A folder made for the run that nothing went into goes again at the end; one that was there
// before, or that got a file, stays.
TEST_F(SortRunTest, FoldersTheRunMadeAndLeftEmptyAreRemoved)
{
    write("s/a.txt");
    write("s/b.jpg");
    write("s/c.png");
    QDir().mkpath(root + QStringLiteral("out/png"));  // the user's own, empty
    TSortParams p;
    p.criterion = scFileType;
    p.root = root + QStringLiteral("out/");
    const SortPlan sp = plan(p, {"s/a.txt", "s/b.jpg", "s/c.png"});
    QStringList created;
    EXPECT_TRUE(CreateSortFolders(sp, &created).isEmpty());
    EXPECT_EQ(created, (QStringList{root + "out/txt", root + "out/jpg"}));
    QFile::remove(root + QStringLiteral("s/b.jpg"));  // gone before the run: nothing moves into jpg
    QFile::remove(root + QStringLiteral("s/c.png"));
    const RenameRunReport report = ApplySort(record, saMove, sp, control, created);
    EXPECT_EQ(report.items.done(), 1);
    EXPECT_TRUE(exists("out/txt/a.txt"));
    EXPECT_FALSE(exists("out/jpg"));
    EXPECT_TRUE(exists("out/png")) << "not made by the run";
}

TEST_F(SortRunTest, CollectsSelectionOrRecursiveSearch)
{
    write("s/a.txt", 7);
    write("s/b.jpg");
    write("s/sub/c.txt");
    write("s/pack.zip");
    QDir().mkpath(root + QStringLiteral("s/folder"));

    SortSource selection;
    auto item = [&](const QString &rel, bool folder) {
        return ExplorerItem{root + rel, QFileInfo(rel).fileName(), true, folder};
    };
    selection.selection = {item("s/a.txt", false), item("s/folder", true), item("s/pack.zip", true)};
    const auto picked = CollectSortFiles(selection, control);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 2);
    EXPECT_EQ(picked->at(0).path, root + "s/a.txt");
    EXPECT_EQ(picked->at(0).size, 7);
    EXPECT_EQ(picked->at(1).path, root + "s/pack.zip");

    selection.selection = {item("s/folder", true)};
    const auto none = CollectSortFiles(selection, control);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().code, SortCheckCode::NoFileMarked);

    SortSource recursive;
    recursive.recursive = true;
    recursive.currentFolder = root + QStringLiteral("s");
    recursive.filterText = QStringLiteral("*.txt|*.zip");
    const auto found = CollectSortFiles(recursive, control);
    ASSERT_TRUE(found);
    QStringList paths;
    for (const SortFile &f : *found) {
        paths << f.path.mid(root.size());
        EXPECT_NE(f.modifiedMs, SortFile::kUnknown);
    }
    paths.sort();
    EXPECT_EQ(paths, QStringList({"s/a.txt", "s/pack.zip", "s/sub/c.txt"}));

    recursive.filterText = QStringLiteral("*.none");
    const auto nothing = CollectSortFiles(recursive, control);
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().code, SortCheckCode::NoFileFound);
}

// A sort that finds nothing to move still replaces the record: an undo after it says there is
// nothing to undo and never moves the files of the sort before it back.
TEST_F(SortRunTest, ASortThatMovesNothingLeavesNothingToUndo)
{
    RegisterUndoTools();
    write("a/x.txt");
    TSortParams p;
    p.criterion = scFileType;
    p.root = root + QStringLiteral("out/");
    CreateSortFolders(plan(p, {"a/x.txt"}));
    ASSERT_EQ(ApplySort(record, saMove, plan(p, {"a/x.txt"}), control).items.done(), 1);
    ASSERT_TRUE(exists("out/txt/x.txt"));

    // the file is where this sort would put it: nothing moves
    const RenameRunReport nothing = ApplySort(record, saMove, plan(p, {"out/txt/x.txt"}), control);
    EXPECT_FALSE(nothing.stopped);
    EXPECT_TRUE(nothing.items.items.empty());
    EXPECT_TRUE(recordLines().isEmpty());
    EXPECT_EQ(UndoSort(record, control).items.items.size(), 0u);
    const UndoReport undo = UndoService::undo(record, control, lgEnglish);
    EXPECT_EQ(undo.outcome, UndoOutcome::NothingToUndo);
    ASSERT_EQ(undo.messages.size(), 1);
    EXPECT_EQ(undo.messages[0].text, "There is nothing to undo.");
    EXPECT_TRUE(exists("out/txt/x.txt"));
    EXPECT_FALSE(exists("a/x.txt"));
}
