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
    void SetUp() override { ASSERT_TRUE(TSettings::DeleteKey()); }
    void TearDown() override { TSettings::DeleteKey(); }

    // Values as another program (or a hand-edited file) left them.
    static void Raw(const QString &key, const QVariant &value)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
        s.setValue("V2.00/" + key, value);
        s.sync();
    }

    QTemporaryDir programFolder;
};

} // namespace

TEST_F(SettingsTest, NoKeyGivesDefaults)
{
    const TSettings s = TSettings::Read(programFolder.path());
    EXPECT_EQ(s.Arbeitsverzeichnis, programFolder.path() + "/");
    EXPECT_EQ(s.ProtocolPath(), programFolder.path() + "/Protokoll.txt");
    EXPECT_EQ(s.StartverzeichnisLinks, "");
    EXPECT_EQ(s.StartverzeichnisRechts, "");
    EXPECT_EQ(s.Startwert, 1);
    EXPECT_EQ(s.Language(), lgGerman);
    EXPECT_TRUE(s.Sprachwahl);
    EXPECT_EQ(s.DateFormat(), dfDDMMYYYY);
    EXPECT_EQ(s.TimeFormat(), tf24Hours);
    EXPECT_FALSE(s.ShowHidden);
    EXPECT_TRUE(s.ThumbLinks);
    EXPECT_FALSE(s.ThumbRechts);
    EXPECT_EQ(s.ThumbHintSize, 350);
    EXPECT_EQ(s.ThumbTransparenz, 255);
    EXPECT_FALSE(s.StorageCompressed);
    EXPECT_FALSE(s.HideCaptions);
    EXPECT_TRUE(s.UseExifThumbnail);
    EXPECT_FALSE(s.ThumbnailDetails);
    EXPECT_FALSE(s.SaveThumbnails);
    EXPECT_TRUE(s.LoadAllThumbsAtOnce);
    EXPECT_EQ(s.CacheStorageType(), 0);
    EXPECT_EQ(s.ThumbBreite * 10, 120);
    EXPECT_EQ(s.ThumbHoehe * 10, 120);
}

TEST_F(SettingsTest, UnusableProgramFolderFallsBackToTheUsersDataFolder)
{
    const TSettings s = TSettings::Read("/no/such/program/folder");
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Varnelle/";
    EXPECT_EQ(s.Arbeitsverzeichnis, expected);
    EXPECT_TRUE(QDir(expected).exists());
}

TEST_F(SettingsTest, DerivedRulesAtLoad)
{
    Raw("Arbeitsverzeichnis", "/srv/work");
    Raw("StartverzeichnisLinks", "/home/a");
    Raw("StartverzeichnisRechts", "/home/b/");
    Raw("Protokolldatei", "");
    Raw("ThumbTransparenz", 300);
    const TSettings s = TSettings::Read(programFolder.path());
    EXPECT_EQ(s.Arbeitsverzeichnis, "/srv/work/");
    EXPECT_EQ(s.DllListPath(), "/srv/work/DLL_Liste.txt");
    EXPECT_EQ(s.StartverzeichnisLinks, "/home/a/");
    EXPECT_EQ(s.StartverzeichnisRechts, "/home/b/");
    EXPECT_EQ(s.Protokolldatei, "Protokoll.txt");
    EXPECT_EQ(s.ThumbTransparenz, 300 & 0xFF);

    // Numbers outside the listed values change nothing; the receivers keep their defaults.
    struct Case { int sprache, datum, zeit, storage; TLanguage language; std::optional<TDateFormat> date;
                  std::optional<TTimeFormat> time; std::optional<int> cache; };
    const Case cases[] = {
        {0, 0, 0, 0, lgGerman, dfDDMMYYYY, tf24Hours, 0},
        {1, 1, 1, 1, lgEnglish, dfMMDDYYYY, tf12Hours, 1},
        {7, 2, -1, 3, lgGerman, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        Raw("Sprache", c.sprache);
        Raw("Datum", c.datum);
        Raw("Zeit", c.zeit);
        Raw("StorageType", c.storage);
        const TSettings t = TSettings::Read(programFolder.path());
        SCOPED_TRACE(c.sprache);
        EXPECT_EQ(t.Language(), c.language);
        EXPECT_EQ(t.DateFormat(), c.date);
        EXPECT_EQ(t.TimeFormat(), c.time);
        EXPECT_EQ(t.CacheStorageType(), c.cache);
    }
}

TEST_F(SettingsTest, WrongTypesGiveDefaults)
{
    Raw("Startwert", "abc");
    Raw("ThumbHintSize", "99999999999");
    Raw("ThumbBreite", true);
    Raw("ShowHidden", "maybe");
    Raw("ThumbLinks", "0");        // a Boolean kept as a number
    Raw("Sprachwahl", "false");
    Raw("UseExifThumbnail", "nope");
    Raw("Arbeitsverzeichnis", QStringList{"a", "b"});
    const TSettings s = TSettings::Read(programFolder.path());
    EXPECT_EQ(s.Startwert, 1);
    EXPECT_EQ(s.ThumbHintSize, 350);
    EXPECT_EQ(s.ThumbBreite, 12);
    EXPECT_FALSE(s.ShowHidden);
    EXPECT_FALSE(s.ThumbLinks);
    EXPECT_FALSE(s.Sprachwahl);
    EXPECT_TRUE(s.UseExifThumbnail);
    EXPECT_EQ(s.Arbeitsverzeichnis, programFolder.path() + "/");
}

TEST_F(SettingsTest, WriteReadRoundTripInTheUsersConfigFolder)
{
    TSettings s = TSettings::Read(programFolder.path());
    s.Arbeitsverzeichnis = "/w, with comma/";
    s.StartverzeichnisLinks = "/l/";
    s.StartverzeichnisRechts = "/r/Übung/";
    s.Protokolldatei = "undo.txt";
    s.Startwert = -5;
    s.Datum = 1;
    s.Zeit = 1;
    s.ShowHidden = true;
    s.ThumbLinks = false;
    s.ThumbRechts = true;
    s.ThumbHintSize = 750;
    s.ThumbTransparenz = 0x1FF;  // only the low byte is stored
    s.StorageCompressed = s.HideCaptions = s.ThumbnailDetails = s.SaveThumbnails = true;
    s.UseExifThumbnail = s.LoadAllThumbsAtOnce = false;
    s.StorageType = 1;
    s.ThumbBreite = 2;
    s.ThumbHoehe = 50;
    ASSERT_TRUE(s.Write());
    // The options dialog writes neither the language values nor the panel widths.
    ASSERT_TRUE(TSettings::WriteLanguage(1, false));
    ASSERT_TRUE(TSettings::WritePanelWidths(210, 180));

    const TSettings r = TSettings::Read(programFolder.path());
    EXPECT_EQ(r.Arbeitsverzeichnis, s.Arbeitsverzeichnis);
    EXPECT_EQ(r.StartverzeichnisLinks, s.StartverzeichnisLinks);
    EXPECT_EQ(r.StartverzeichnisRechts, s.StartverzeichnisRechts);
    EXPECT_EQ(r.Protokolldatei, "undo.txt");
    EXPECT_EQ(r.Startwert, -5);
    EXPECT_EQ(r.Language(), lgEnglish);
    EXPECT_FALSE(r.Sprachwahl);
    EXPECT_EQ(r.DateFormat(), dfMMDDYYYY);
    EXPECT_EQ(r.TimeFormat(), tf12Hours);
    EXPECT_TRUE(r.ShowHidden);
    EXPECT_FALSE(r.ThumbLinks);
    EXPECT_TRUE(r.ThumbRechts);
    EXPECT_EQ(r.ThumbHintSize, 750);
    EXPECT_EQ(r.ThumbTransparenz, 0xFF);
    EXPECT_TRUE(r.StorageCompressed && r.HideCaptions && r.ThumbnailDetails && r.SaveThumbnails);
    EXPECT_FALSE(r.UseExifThumbnail || r.LoadAllThumbsAtOnce);
    EXPECT_EQ(r.StorageType, 1);
    EXPECT_EQ(r.ThumbBreite, 2);
    EXPECT_EQ(r.ThumbHoehe, 50);

    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + "/Helmwick/Varnelle.conf";
    ASSERT_TRUE(QFile::exists(file));
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("V2.00/PanelExplorerL02").toInt(), 210);
    EXPECT_EQ(raw.value("V2.00/PanelExplorerR02").toInt(), 180);
}

TEST_F(SettingsTest, DeleteKeyRemovesTheGroupOnly)
{
    Raw("Startwert", 9);
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
        s.setValue("Other/Keep", 1);
    }
    ASSERT_TRUE(TSettings::DeleteKey());
    EXPECT_EQ(TSettings::Read(programFolder.path()).Startwert, 1);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    EXPECT_FALSE(s.childGroups().contains("V2.00"));
    EXPECT_EQ(s.value("Other/Keep").toInt(), 1);
    s.remove("Other");
}
