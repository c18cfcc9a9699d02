/*
 * Tests reading and writing the program settings in the user-scope QSettings store under the
 * "V2.00/" group. The fixture deletes that group before and after every test, so each Read starts
 * from defaults unless a test seeds values. Raw writes values straight through QSettings,
 * bypassing TSettings, to model files left by other writers. The tests then check defaults, values
 * derived at load time and the rejection of wrong types. They also check the round trip through
 * Write and the separate writers for language, panel widths and hidden tools.
 */
#include "core/shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    // The assert makes a stale group from an earlier run fail the test at once rather than change
    // what Read returns. TearDown cleans up again without asserting.
    void SetUp() override { ASSERT_TRUE(TSettings::DeleteKey()); }
    void TearDown() override { TSettings::DeleteKey(); }

    // Values as another program (or a hand-edited file) left them.
    static void Raw(const QString &key, const QVariant &value)
    {
        // Same organization, application and group as the checks below use; sync writes to disk
        // before TSettings opens its own QSettings.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
        s.setValue("V2.00/" + key, value);
        s.sync();
    }

    QTemporaryDir programFolder;
};

} // namespace

TEST_F(SettingsTest, NoKeyGivesDefaults)
{
    const TSettings s = TSettings::Read();
    EXPECT_EQ(s.workingFolder, TSettings::DefaultWorkingDirectory());
    EXPECT_EQ(s.ProtocolPath(), TSettings::DefaultWorkingDirectory() + "Protokoll.txt");
    EXPECT_EQ(s.leftStartFolder, "");
    EXPECT_EQ(s.rightStartFolder, "");
    EXPECT_EQ(s.startValue, 1);
    EXPECT_EQ(s.Language(), lgGerman);
    EXPECT_TRUE(s.askLanguage);
    EXPECT_EQ(s.DateFormat(), dfDDMMYYYY);
    EXPECT_EQ(s.TimeFormat(), tf24Hours);
    EXPECT_FALSE(s.showHidden);
    EXPECT_FALSE(s.showHiddenTools);
    EXPECT_TRUE(s.thumbsLeft);
    EXPECT_FALSE(s.thumbsRight);
    EXPECT_EQ(s.thumbHintSize, 350);
    EXPECT_EQ(s.thumbHintOpacity, 255);
    EXPECT_FALSE(s.storageCompressed);
    EXPECT_FALSE(s.hideCaptions);
    EXPECT_TRUE(s.useExifThumbnail);
    EXPECT_FALSE(s.thumbnailDetails);
    EXPECT_FALSE(s.saveThumbnails);
    EXPECT_TRUE(s.loadAllThumbsAtOnce);
    EXPECT_EQ(s.CacheStorageType(), 0);
    // The default width and height are both 12.
    EXPECT_EQ(s.thumbWidth * 10, 120);
    EXPECT_EQ(s.thumbHeight * 10, 120);
}

TEST_F(SettingsTest, WorkingFolderDefaultsToTheUsersDataFolder)
{
    const TSettings s = TSettings::Read();
    // The default is a subfolder of the generic data location with a trailing slash, and Read
    // creates it.
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Varnelle/";
    EXPECT_EQ(s.workingFolder, expected);
    EXPECT_TRUE(QDir(expected).exists());
}

TEST_F(SettingsTest, DerivedRulesAtLoad)
{
    // Folder paths gain a trailing slash ("/srv/work" becomes "/srv/work/"; "/home/b/" is kept).
    // An empty protocol file name falls back to "Protokoll.txt", and opacity keeps only its low
    // byte: 300 & 0xFF = 44.
    Raw("Arbeitsverzeichnis", "/srv/work");
    Raw("StartverzeichnisLinks", "/home/a");
    Raw("StartverzeichnisRechts", "/home/b/");
    Raw("Protokolldatei", "");
    Raw("ThumbTransparenz", 300);
    const TSettings s = TSettings::Read();
    EXPECT_EQ(s.workingFolder, "/srv/work/");
    EXPECT_EQ(s.DllListPath(), "/srv/work/DLL_Liste.txt");
    EXPECT_EQ(s.leftStartFolder, "/home/a/");
    EXPECT_EQ(s.rightStartFolder, "/home/b/");
    EXPECT_EQ(s.protocolFile, "Protokoll.txt");
    EXPECT_EQ(s.thumbHintOpacity, 300 & 0xFF);

    // Numbers outside the listed values change nothing; the receivers keep their defaults.
    struct Case { int sprache, datum, zeit, storage; TLanguage language; std::optional<TDateFormat> date;
                  std::optional<TTimeFormat> time; std::optional<int> cache; };
    // Row three traces the fallbacks: language 7 gives lgGerman, while date 2, time -1 and storage
    // 3 give empty optionals.
    const Case cases[] = {
        {0, 0, 0, 0, lgGerman, dfDDMMYYYY, tf24Hours, 0},
        {1, 1, 1, 1, lgEnglish, dfMMDDYYYY, tf12Hours, 1},
        {7, 2, -1, 3, lgGerman, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        // All four keys are rewritten on each pass, so no row leaks into the next.
        Raw("Sprache", c.sprache);
        Raw("Datum", c.datum);
        Raw("Zeit", c.zeit);
        Raw("StorageType", c.storage);
        const TSettings t = TSettings::Read();
        // The language value differs in every row (0, 1, 7), so it labels a failure.
        SCOPED_TRACE(c.sprache);
        EXPECT_EQ(t.Language(), c.language);
        EXPECT_EQ(t.DateFormat(), c.date);
        EXPECT_EQ(t.TimeFormat(), c.time);
        EXPECT_EQ(t.CacheStorageType(), c.cache);
    }
}

TEST_F(SettingsTest, WrongTypesGiveDefaults)
{
    // "abc" is not a number, so the value stays 1.
    Raw("Startwert", "abc");
    // The number exceeds int range, giving 350.
    Raw("ThumbHintSize", "99999999999");
    // A Boolean is not accepted as the width, which stays 12.
    Raw("ThumbBreite", true);
    Raw("ShowHidden", "maybe");
    // Unlike "maybe" and "nope", "0" and "false" are read as Booleans, so thumbsLeft and
    // askLanguage turn false.
    Raw("ThumbLinks", "0");        // a Boolean kept as a number
    Raw("Sprachwahl", "false");
    Raw("UseExifThumbnail", "nope");
    Raw("Arbeitsverzeichnis", QStringList{"a", "b"});
    const TSettings s = TSettings::Read();
    EXPECT_EQ(s.startValue, 1);
    EXPECT_EQ(s.thumbHintSize, 350);
    EXPECT_EQ(s.thumbWidth, 12);
    EXPECT_FALSE(s.showHidden);
    EXPECT_FALSE(s.thumbsLeft);
    EXPECT_FALSE(s.askLanguage);
    EXPECT_TRUE(s.useExifThumbnail);
    EXPECT_EQ(s.workingFolder, TSettings::DefaultWorkingDirectory());
}

TEST_F(SettingsTest, WriteReadRoundTripInTheUsersConfigFolder)
{
    TSettings s = TSettings::Read();
    // The comma matters because QSettings' INI format treats an unquoted comma as a list
    // separator; the path must come back as one string.
    s.workingFolder = "/w, with comma/";
    s.leftStartFolder = "/l/";
    s.rightStartFolder = "/r/Übung/";
    s.protocolFile = "undo.txt";
    s.startValue = -5;
    s.dateFormatIndex = 1;
    s.timeFormatIndex = 1;
    s.showHidden = true;
    s.showHiddenTools = true;
    s.thumbsLeft = false;
    s.thumbsRight = true;
    s.thumbHintSize = 750;
    // 0x1FF is stored as 0xFF.
    s.thumbHintOpacity = 0x1FF;  // only the low byte is stored
    s.storageCompressed = s.hideCaptions = s.thumbnailDetails = s.saveThumbnails = true;
    s.useExifThumbnail = s.loadAllThumbsAtOnce = false;
    s.storageType = 1;
    s.thumbWidth = 2;
    s.thumbHeight = 50;
    ASSERT_TRUE(s.Write());
    // The options dialog writes neither the language values nor the panel widths.
    ASSERT_TRUE(TSettings::WriteLanguage(1, false));
    ASSERT_TRUE(TSettings::WritePanelWidths(210, 180));

    const TSettings r = TSettings::Read();
    EXPECT_EQ(r.workingFolder, s.workingFolder);
    EXPECT_EQ(r.leftStartFolder, s.leftStartFolder);
    EXPECT_EQ(r.rightStartFolder, s.rightStartFolder);
    EXPECT_EQ(r.protocolFile, "undo.txt");
    EXPECT_EQ(r.startValue, -5);
    EXPECT_EQ(r.Language(), lgEnglish);
    EXPECT_FALSE(r.askLanguage);
    EXPECT_EQ(r.DateFormat(), dfMMDDYYYY);
    EXPECT_EQ(r.TimeFormat(), tf12Hours);
    EXPECT_TRUE(r.showHidden);
    EXPECT_TRUE(r.showHiddenTools);
    EXPECT_FALSE(r.thumbsLeft);
    EXPECT_TRUE(r.thumbsRight);
    EXPECT_EQ(r.thumbHintSize, 750);
    EXPECT_EQ(r.thumbHintOpacity, 0xFF);
    EXPECT_TRUE(r.storageCompressed && r.hideCaptions && r.thumbnailDetails && r.saveThumbnails);
    EXPECT_FALSE(r.useExifThumbnail || r.loadAllThumbsAtOnce);
    EXPECT_EQ(r.storageType, 1);
    EXPECT_EQ(r.thumbWidth, 2);
    EXPECT_EQ(r.thumbHeight, 50);

    // The store is expected to be an INI file under the generic config location, read here
    // directly to see the raw panel-width keys.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + "/Helmwick/Varnelle.conf";
    ASSERT_TRUE(QFile::exists(file));
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("V2.00/PanelExplorerL02").toInt(), 210);
    EXPECT_EQ(raw.value("V2.00/PanelExplorerR02").toInt(), 180);
}

// A settings file of an older version has no key for the hidden tools: it loads as it was, with
// the tools hidden; the menu's toggle writes that one key and nothing else.
TEST_F(SettingsTest, HiddenToolsKeyIsNewAndWrittenAlone)
{
    Raw("ShowHidden", true);
    Raw("StartverzeichnisLinks", "/old/");
    TSettings s = TSettings::Read();
    EXPECT_TRUE(s.showHidden);
    EXPECT_EQ(s.leftStartFolder, "/old/");
    // With no key for hidden tools in the store, Read falls back to false.
    EXPECT_FALSE(s.showHiddenTools);

    ASSERT_TRUE(TSettings::WriteHiddenTools(true));
    s = TSettings::Read();
    EXPECT_TRUE(s.showHiddenTools);
    EXPECT_TRUE(s.showHidden);
    EXPECT_EQ(s.leftStartFolder, "/old/");
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    EXPECT_EQ(raw.value("V2.00/ShowHiddenTools").toBool(), true);
    // The width key stays absent, so WriteHiddenTools wrote none of the other fields.
    EXPECT_FALSE(raw.contains("V2.00/ThumbBreite"));
}

TEST_F(SettingsTest, DeleteKeyRemovesTheGroupOnly)
{
    Raw("Startwert", 9);
    {
        // The scope ends this QSettings, whose destructor writes the value before DeleteKey opens
        // the store.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
        s.setValue("Other/Keep", 1);
    }
    ASSERT_TRUE(TSettings::DeleteKey());
    EXPECT_EQ(TSettings::Read().startValue, 1);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    EXPECT_FALSE(s.childGroups().contains("V2.00"));
    EXPECT_EQ(s.value("Other/Keep").toInt(), 1);
    // TearDown only removes "V2.00", so this test deletes its own outside group.
    s.remove("Other");
}
