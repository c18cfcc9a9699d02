// The font page on the system's DejaVu fonts: names, the sample in the font, and registering
// font files from outside the system font folder one at a time.
#include "gui/info/FileHeaderFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

const QString Dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

void ShowAndWait(TFontTTFInfo &page, const QString &path)
{
    QSignalSpy shown(&page, &TFontTTFInfo::shown);
    page.setFilename(path);
    ASSERT_TRUE(shown.wait(5000)) << path.toStdString();
}

TEST(FontPage, SystemFontShowsItsNamesAndSampleWithoutRegistration)
{
    if (!QFile::exists(Dejavu + "DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "DejaVu fonts missing";
    TFontTTFInfo page;
    page.setLanguage(lgEnglish);
    ShowAndWait(page, Dejavu + "DejaVuSans-Bold.ttf");
    EXPECT_EQ(page.value("Name")->text(), "DejaVu Sans ");
    EXPECT_EQ(page.value("Style")->text(), "Bold ");
    EXPECT_EQ(page.value("FullName")->text(), "DejaVu Sans Bold ");
    EXPECT_FALSE(page.value("Copyright")->text().isEmpty());
    EXPECT_TRUE(page.value("Sample")->text().startsWith("ab cd ef"));
    EXPECT_EQ(page.value("Sample")->font().family(), "DejaVu Sans");
    EXPECT_EQ(page.value("Sample")->font().pointSize(), 14);
    EXPECT_EQ(page.registeredFontId(), -1);
}

TEST(FontPage, UserFontsAreRegisteredOneAtATime)
{
    if (!QFile::exists(Dejavu + "DejaVuSerif.ttf"))
        GTEST_SKIP() << "DejaVu fonts missing";
    QTemporaryDir dir;
    const QString a = dir.filePath("a.ttf"), b = dir.filePath("b.ttf");
    ASSERT_TRUE(QFile::copy(Dejavu + "DejaVuSerif.ttf", a));
    ASSERT_TRUE(QFile::copy(Dejavu + "DejaVuSansMono.ttf", b));
    TFontTTFInfo page;
    ShowAndWait(page, a);
    const int idA = page.registeredFontId();
    ASSERT_GE(idA, 0);
    EXPECT_EQ(page.registeredPath(), a);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(idA), QStringList({"DejaVu Serif"}));

    // A goes as soon as B is asked for, before B is read and registered (which may reuse A's id).
    QSignalSpy shown(&page, &TFontTTFInfo::shown);
    page.setFilename(b);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(idA).isEmpty());
    EXPECT_EQ(page.registeredFontId(), -1);
    ASSERT_TRUE(shown.wait(5000));
    const int idB = page.registeredFontId();
    ASSERT_GE(idB, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(idB), QStringList({"DejaVu Sans Mono"}));
    EXPECT_EQ(page.value("Sample")->font().family(), "DejaVu Sans Mono");

    // A system font after a user font: the user font goes, nothing is registered.
    ShowAndWait(page, Dejavu + "DejaVuSans.ttf");
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(idB).isEmpty());
    EXPECT_EQ(page.registeredFontId(), -1);
}

TEST(FontPage, FileWithoutAFullNameShowsAnEmptyPage)
{
    QTemporaryDir dir;
    const QString fake = dir.filePath("fake.ttf");
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200, '\x01'));
    f.close();
    TFontTTFInfo page;
    ShowAndWait(page, fake);
    for (const char *name : {"Copyright", "Name", "Style", "FullName", "Sample"})
        EXPECT_TRUE(page.value(name)->text().isEmpty()) << name;
    EXPECT_EQ(page.registeredFontId(), -1);
}

} // namespace
} // namespace varnelle
