// Conflict marks before a run: each row's mark on real files.
#include "RenameTestSupport.h"

#include "core/common/RenameConflicts.h"

using namespace varnelle;
using namespace varnelle::test;

namespace {

using RenameConflicts = RenameFixture;

// All names are under root. "linked" is a symbolic link to the real folder "real". Marks come back
// in row order, one per row.
TEST_F(RenameConflicts, MarksEveryRowThatWillFail)
{
    MakeFiles({"a", "b", "c", "d", "taken", "file", "real/x"});
    ASSERT_TRUE(QFile::link(root + "real", root + "linked"));
    using C = RenameConflict;
    struct Case { const char *name; QStringList oldNames, newNames; QList<C> marks; };
    // Rows run in order: b→z frees "b" before a→b, but in a→b, b→c the name "b" is still taken
    // when a needs it. An unchanged a→a is None, while b→a then hits the "a" that stays. "sub/"
    // has an empty file name. A link does not count as a folder, a missing folder is fine, and 256
    // characters are too long while 255 are allowed.
    const Case cases[] = {
        {"same new name twice", {"a", "b"}, {"n", "n"}, {C::SameNewName, C::SameNewName}},
        {"an unchanged row is never marked", {"a", "b"}, {"a", "a"}, {C::None, C::TargetExists}},
        {"taken by a file that stays", {"a"}, {"taken"}, {C::TargetExists}},
        {"taken, but moved away earlier", {"b", "a"}, {"z", "b"}, {C::None, C::None}},
        {"taken, moved away only later (a chain)", {"a", "b"}, {"b", "c"}, {C::TargetExists, C::TargetExists}},
        {"no name", {"a"}, {"sub/"}, {C::EmptyName}},
        {"a file as folder part", {"a"}, {"file/x"}, {C::NotAFolder}},
        {"a link as folder part", {"a"}, {"linked/y"}, {C::NotAFolder}},
        {"a missing folder is made by the run", {"a"}, {"new/deeper/y"}, {C::None}},
        {"a real subfolder", {"a"}, {"real/y"}, {C::None}},
        {"too long", {"a"}, {QString(256, u'n')}, {C::TooLong}},
        {"long, but allowed", {"a"}, {QString(255, u'n')}, {C::None}},
    };
    for (const Case &c : cases) {
        QStringList oldNames, newNames;
        for (const QString &n : c.oldNames)
            oldNames.append(root + n);
        for (const QString &n : c.newNames)
            newNames.append(root + n);
        // The whole list of marks is compared, so a mark on the wrong row fails as well.
        EXPECT_EQ(FindRenameConflicts(oldNames, newNames), c.marks) << c.name;
    }
}

TEST_F(RenameConflicts, CountsReasonsAndWords)
{
    const QList<RenameConflict> marks{RenameConflict::None, RenameConflict::TargetExists, RenameConflict::TooLong};
    // Only marks other than None are counted: 2 of these 3.
    EXPECT_EQ(CountConflicts(marks), 2);
    EXPECT_EQ(RenameConflictText(RenameConflict::TargetExists, lgEnglish), "name already taken");
    EXPECT_EQ(RenameConflictText(RenameConflict::TargetExists, lgGerman), "Name schon vergeben");
    EXPECT_STREQ(RenameConflictWord(RenameConflict::SameNewName), "same-name");
    EXPECT_TRUE(RenameConflictText(RenameConflict::None, lgEnglish).isEmpty());
    JobControl cancelled;
    cancelled.cancel();
    // A cancelled job yields an empty list rather than one mark per row.
    EXPECT_TRUE(FindRenameConflicts({root + "a"}, {root + "b"}, &cancelled).isEmpty());
}

} // namespace
