// Masks and the preparation of target folders.
#include "core/common/ExcludeMask.h"
#include "core/common/NameMask.h"
#include "core/common/SimpleMaskMatch.h"
#include "core/common/TargetSearch.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(SearchMasks, SimpleMaskMatch)
{
    struct Case { const char *text, *mask; bool match; };
    const Case cases[] = {
        {"abc", "abc", true},
        {"abc", "ABC", true},          // a-z compare without case
        {"abc", "a?c", true},
        {"abc", "a*", true},
        {"abc", "*x", true},           // a "*" swallows the rest; what follows is not looked at
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"ab", "ab*?*", true},         // the text ended: only "*" and "?" may remain
        {"", "", true},
        {"", "*", true},
        {"a", "", false},
        {"äbc", "Äbc", false},         // only a-z fold
    };
    for (const Case &c : cases)
        EXPECT_EQ(SimpleMaskMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.mask)), c.match)
            << c.text << " / " << c.mask;
}

TEST(SearchMasks, NameMask)
{
    struct Case { const char *mask, *name; bool match; };
    const Case cases[] = {
        {"*", "anything", true},
        {"*.*", "noext", true},
        {"*.txt", "a.txt", true},
        {"*.txt", "A.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"*.TXT", "b.txt", true},
        {"a?c", "abc", true},
        {"a?c", "aäc", true},          // "?" is one character, not one byte
        {"a?c", "abbc", false},
        {"*b*", "abc", true},
        {"*.", "noext", true},         // a trailing "." asks for names without extension
        {"*.", "has.ext", false},
        {"ä*", "Äpfel", true},         // non-ASCII masks compare case-folded
        {"ä*", "apfel", false},
        {".*", ".hidden", true},
    };
    for (const Case &c : cases) {
        const QByteArray name(c.name);
        EXPECT_EQ(NameMask(QString::fromUtf8(c.mask)).matches(name.constData(), size_t(name.size())), c.match)
            << c.mask << " / " << c.name;
    }
}

TEST(SearchMasks, ExcludeMask)
{
    struct Case { const char *mask, *folder, *name; bool match; };
    const Case cases[] = {
        {"/Temp/", "/home/u/temp/", "a.txt", true},       // folder part: the end of the folder
        {"/Temp/", "/home/u/temp/sub/", "a.txt", false},
        {"/Temp/", "/home/u/mytemp/", "a.txt", false},
        {"*.tmp", "/x/", "a.tmp", true},
        {"*.tmp", "/x/", "a.tmpx", false},
        {"a", "/x/", "a.txt", true},                       // no extension in the mask: base only
        {"a", "/x/", "ab.txt", false},
        {"*.*", "/x/", "noext", true},                     // "." stands for a missing extension
        {"*.", "/x/", "noext", true},
        {"*.", "/x/", "has.ext", false},
        {"/Temp/*.bak", "/d/Temp/", "x.bak", true},
        {"/Temp/*.bak", "/d/Temp/", "x.txt", false},
        {"/Temp/*.bak", "/d/Other/", "x.bak", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExcludeMask(QString::fromUtf8(c.mask)).matches(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  c.match)
            << c.mask << " / " << c.folder << c.name;
}

TEST(SearchMasks, PrepareTargets)
{
    TSearchCriteria c;
    c.files.fileName = QStringLiteral(" *.txt; *.TXT ;;a.doc");
    c.files.location = QStringLiteral("</data;/music; /data/");
    c.files.minLevel = 2;
    c.files.maxLevel = 3;
    c.files.included = {QStringLiteral(">/music/*.mp3"), QStringLiteral("<rel/x*")};
    c.files.excluded = {QStringLiteral("*.bak")};
    c.content.setPhrase(QStringLiteral("x"));
    c.attribute.attributes |= ffDirectory;
    const TTargetSearch s = TTargetSearch::prepare(c);

    EXPECT_EQ(SplitSearchList(c.files.fileName, Qt::CaseInsensitive), (QStringList{"*.txt", "a.doc"}));
    ASSERT_EQ(s.folders.size(), 3u);
    // Included entries come first; a folder named again is reused, its masks accumulate and the
    // later entry's settings win.
    EXPECT_EQ(s.folders[0].folderPath, QStringLiteral("/music/"));
    EXPECT_EQ(s.folders[0].fileMasks, (QStringList{"*.mp3", "*.txt", "a.doc"}));
    EXPECT_TRUE(s.folders[0].includeSubfolders);
    EXPECT_EQ(s.folders[1].folderPath, QDir::currentPath() + QStringLiteral("/rel/"));
    EXPECT_FALSE(s.folders[1].includeSubfolders);
    EXPECT_EQ(s.folders[2].folderPath, QStringLiteral("/data/"));
    EXPECT_EQ(s.folders[2].fileMasks, (QStringList{"*.txt", "a.doc"}));  // the same masks again add nothing
    EXPECT_TRUE(s.folders[2].includeSubfolders);   // "/data/" without prefix came last
    EXPECT_EQ(s.folders[2].minDepth, 2);
    EXPECT_EQ(s.folders[2].maxDepth, 3);
    EXPECT_EQ(s.excludeMasks, QStringList{"*.bak"});
    EXPECT_EQ(s.attribute.attributes & ffDirectory, 0u);  // a phrase never matches folders
}
