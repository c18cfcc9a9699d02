// The bitmap and JPEG pages: header values, the palette box, the EXIF listing, the IPTC rows,
// the tag picker and writing a picture through the save dialog's questions.
#include "support/ScriptedMessageSink.h"

#include "core/info/InfoTexts.h"
#include "core/info/IptcReader.h"
#include "core/info/PictureSave.h"
#include "gui/info/FileHeaderDialogs.h"
#include "gui/info/FileHeaderGraphic.h"
#include "gui/info/FileHeaderIPTCTagPick.h"
#include "gui/info/IptcPage.h"
#include "gui/info/JPEGInfo.h"
#include "gui/info/JpegGeneralPage.h"
#include "gui/info/PaletteBox.h"
#include "../../core/info/PictureTestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

namespace varnelle {
namespace {

// Writes the given bytes as a file in dir and returns its path; a failed write is reported without
// stopping the test.
QString Make(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(test::WriteFile(path, bytes));
    return path;
}

/// A real JPEG (QImage-encoded) with IPTC fields added by exiv2, as another program would.
QString IptcPicture(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(path, "JPEG"));
    // Opens the saved JPEG and reads its metadata so the write keeps it, then adds four IPTC
    // fields and one EXIF field.
    auto picture = Exiv2::ImageFactory::open(path.toStdString());
    picture->readMetadata();
    picture->iptcData()["Iptc.Application2.Headline"] = "Harbour at dawn";
    picture->iptcData()["Iptc.Application2.City"] = "Kiel";
    // Date and time are set in exiv2's ISO form; the IPTC page shows them as 'Feb-29-2024 13:55:01
    // '.
    picture->iptcData()["Iptc.Application2.DateCreated"] = "2024-02-29";
    picture->iptcData()["Iptc.Application2.TimeCreated"] = "13:55:01+00:00";
    picture->exifData()["Exif.Image.Make"] = "Acme";
    picture->writeMetadata();
    return path;
}

TEST(BitmapPage, ShowsTheHeaderAndTheGridOfThePalette)
{
    QTemporaryDir dir;
    TBitmapInfo page;
    page.setLanguage(lgEnglish);
    QSignalSpy shown(&page, &TBitmapInfo::shown);
    // One file per depth; a 24-bit file has no colour table, yet the palette box reports 256
    // entries, and MaxColors is 2 to the power of the bits: 2^24 = 16777216.
    const struct { int bits; int paletteSize; const char *maxColors; } cases[] = {
        {1, 2, "2 "}, {4, 16, "16 "}, {8, 256, "256 "}, {24, 256, "16777216 "}};
    for (const auto &c : cases) {
        const QString path = Make(dir, QStringLiteral("b%1.bmp").arg(c.bits), test::Bitmap(10, 7, c.bits));
        page.setFilename(path);
        // The spy is reused across cases; each wait takes the next shown signal.
        ASSERT_TRUE(shown.wait(5000)) << c.bits;
        EXPECT_EQ(page.value("Width")->text(), "10 ");
        EXPECT_EQ(page.value("Height")->text(), "7 ");
        EXPECT_EQ(page.value("BitsPerPixel")->text(), QString::number(c.bits) + ' ');
        EXPECT_EQ(page.value("MaxColors")->text(), c.maxColors);
        EXPECT_EQ(page.value("HeaderVersion")->text(), "3 ");
        EXPECT_EQ(page.value("Horizontal")->text(), "2835 ");
        EXPECT_EQ(page.value("Vertical")->text(), "3780 ");
        EXPECT_EQ(page.paletteBox()->paletteSize(), c.paletteSize) << c.bits;
    }
    // The 4-bit palette: entry i holds blue i, green 2i, red 3i; hovering cell (2,3) shows entry 6.
    page.setFilename(dir.filePath("b4.bmp"));
    ASSERT_TRUE(shown.wait(5000));
    // Cells are 36 pixels apart after a 3-pixel margin; 10 pixels in puts the point inside column
    // 2, row 1, which with four cells a row is entry 1 × 4 + 2 = 6.
    QMouseEvent move(QEvent::MouseMove, QPointF(3 + 2 * 36 + 10, 3 + 1 * 36 + 10), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page.paletteBox(), &move);
    EXPECT_EQ(page.value("RGB")->text(), "R: 18  G: 12  B: 6");
    // x = 3 + 36 is the line between the first two columns: no entry is there, so the RGB row is
    // emptied.
    QMouseEvent onLine(QEvent::MouseMove, QPointF(3 + 36, 20), QPointF(), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(page.paletteBox(), &onLine);
    EXPECT_TRUE(page.value("RGB")->text().isEmpty());
    // The drawn grid: the cell of entry 6 holds its colour.
    const QImage drawn = page.paletteBox()->grab().toImage();
    EXPECT_EQ(QColor(drawn.pixel(3 + 2 * 36 + 10, 3 + 36 + 10)), QColor(18, 12, 6));
    // Lines between the cells are drawn black.
    EXPECT_EQ(QColor(drawn.pixel(3 + 36, 20)), QColor(Qt::black));

    page.setLanguage(lgGerman);
    // The group box titles follow the language.
    EXPECT_EQ(page.findChild<QGroupBox *>()->title(), QString::fromUtf8("Abmessungen [Pixel]"));
}

TEST(JpegPage, GeneralPageShowsResolutionUnitAndThumbnailOnlyWhenPresent)
{
    QTemporaryDir dir;
    TJPEGInfo page;
    page.setLanguage(lgEnglish);
    QSignalSpy shown(&page, &TJPEGInfo::headerShown);
    JpegGeneralPage *g = page.generalPage();
    // Unit 1 labels the resolution in dpi; the last two Jfif arguments give an 8 × 6 thumbnail,
    // and Com adds the comment.
    page.setFilename(Make(dir, "dpi.jpg", test::Jpeg({test::Jfif(1, 72, 72, 8, 6), test::Sof0(640, 480),
                                                       test::Com("hello"), test::Scan()})));
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(g->resolutionGroup()->title(), "Resolution [dpi]");
    EXPECT_EQ(g->value("Horizontal")->text(), "72 ");
    EXPECT_EQ(g->value("Vertical")->text(), "72 ");
    EXPECT_EQ(g->value("Width")->text(), "640 ");
    EXPECT_EQ(g->value("Height")->text(), "480 ");
    EXPECT_EQ(g->value("Components")->text(), "3 ");
    EXPECT_EQ(g->value("JFIFVersion")->text(), "1.2 ");
    EXPECT_EQ(g->value("Comment")->text(), "hello");
    EXPECT_TRUE(g->thumbnailGroup()->isEnabled());
    EXPECT_EQ(g->value("ThumbWidth")->text(), "8 ");
    EXPECT_EQ(g->value("ThumbHeight")->text(), "6 ");

    // Unit 0 and no thumbnail: empty brackets, greyed group keeping its values.
    page.setFilename(Make(dir, "plain.jpg", test::Jpeg({test::Jfif(0, 1, 1), test::Sof0(5, 4), test::Scan()})));
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(g->resolutionGroup()->title(), "Resolution []");
    EXPECT_FALSE(g->thumbnailGroup()->isEnabled());
    EXPECT_EQ(g->value("ThumbWidth")->text(), "8 ");

    // An Exif-only file shows zeros.
    QByteArray exifOnly = test::Jpeg({test::Segment(0xE1, QByteArray("Exif\0\0", 6)), test::Sof0(9, 9), test::Scan()});
    page.setFilename(Make(dir, "exif.jpg", exifOnly));
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(g->value("Width")->text(), "0 ");
    EXPECT_EQ(g->value("Horizontal")->text(), "0 ");
    // Without a JFIF segment the version field is empty rather than 0.
    EXPECT_TRUE(g->value("JFIFVersion")->text().isEmpty());

    page.setLanguage(lgGerman);
    // Re-translation keeps the empty unit of the last file.
    EXPECT_EQ(g->resolutionGroup()->title(), QString::fromUtf8("Auflösung []"));
}

TEST(JpegPage, ExifAndIptcPagesAreBuiltWhenTheirButtonIsDown)
{
    QTemporaryDir dir;
    const QString path = IptcPicture(dir, "iptc.jpg");
    TJPEGInfo page;
    page.setLanguage(lgEnglish);
    QSignalSpy shown(&page, &TJPEGInfo::headerShown);
    // The EXIF listing and the IPTC page report completion through their own signals, separate
    // from headerShown.
    QSignalSpy listed(&page, &TJPEGInfo::exifBuilt);
    QSignalSpy built(page.iptcPage(), &IptcPage::built);
    page.setFilename(path);
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_TRUE(page.exifMemo()->toPlainText().isEmpty());  // not built while "General" is down

    // Pressing the EXIF sub-page button starts the listing; exifBuilt says it is done.
    QTest::mouseClick(page.subPageButton(TJPEGInfo::ExifPage), Qt::LeftButton);
    ASSERT_TRUE(listed.wait(5000));
    const QString listing = page.exifMemo()->toPlainText();
    EXPECT_TRUE(listing.contains("ErrStr = <none>")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("Acme"));
    // The EXIF listing also notes that the file has an IPTC segment.
    EXPECT_TRUE(listing.contains("IPTC Segment Available!"));
    EXPECT_FALSE(listing.contains("Section count"));
    // Toggling verbose rebuilds the listing with the section count added.
    QTest::mouseClick(page.verboseBox(), Qt::LeftButton);
    ASSERT_TRUE(listed.wait(5000));
    EXPECT_TRUE(page.exifMemo()->toPlainText().contains("Section count = "));

    // The IPTC rows are also built only on pressing their button.
    QTest::mouseClick(page.subPageButton(TJPEGInfo::IptcSubPage), Qt::LeftButton);
    ASSERT_TRUE(built.wait(5000));
    IptcPage *iptc = page.iptcPage();
    QStringList labels;
    for (QLabel *l : iptc->rowLabels())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Image Headline"));
    EXPECT_TRUE(labels.contains("City"));
    EXPECT_EQ(iptc->leftHeader()->text(), " Harbour at dawn");
    // Date created and time created combine into one header text in month-day-year form.
    EXPECT_EQ(iptc->rightHeader()->text(), "Feb-29-2024 13:55:01 ");
    EXPECT_TRUE(iptc->writeButton()->isEnabled());
    // The row index is found by its label, and the same index picks the edit.
    const int city = int(labels.indexOf("City"));
    EXPECT_EQ(iptc->rowEdits()[city]->text(), "Kiel");
    EXPECT_EQ(iptc->rowEdits()[city]->maxLength(), 32);

    // The labels follow the language; a picture without IPTC data says so.
    page.setLanguage(lgGerman);
    EXPECT_EQ(iptc->rowLabels()[city]->text(), "Stadt");
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::white);
    ASSERT_TRUE(plain.save(dir.filePath("plain.jpg"), "JPEG"));
    page.setFilename(dir.filePath("plain.jpg"));
    // The IPTC sub-page is still down, so showing another file rebuilds the page at once.
    ASSERT_TRUE(built.wait(5000));
    EXPECT_EQ(iptc->leftHeader()->text(), " Es wurde keine IPTC Information gefunden.");
    // No rows are built for a picture without IPTC data.
    EXPECT_TRUE(iptc->rowEdits().isEmpty());
}

TEST(TagPicker, ListsSplitByWhatThePictureHasAndOkAddsAndRemoves)
{
    const int city = IptcFieldIndex(QStringLiteral("City"));
    const int keywords = IptcFieldIndex(QStringLiteral("Keywords"));
    const int skip = IptcFieldIndex(QStringLiteral("SKIP"));
    // The SKIP entry is not a tag one can choose: it is in neither list, so the two lists together
    // hold every field but one.
    const std::vector<IptcEntry> entries = {{skip, "2"}, {city, "Kiel"}, {keywords, "sea"}};
    TTagPickDlg dialog(entries, lgEnglish);
    EXPECT_EQ(dialog.usedTags(), QStringList({"City", "Keywords"}));
    EXPECT_EQ(dialog.availableList()->count() + dialog.usedList()->count(), int(IptcFields().size()) - 1);
    EXPECT_TRUE(dialog.availableList()->findItems("SKIP", Qt::MatchExactly).isEmpty());

    // Move "City" left: focus stays on the right list with the entry at its place selected.
    dialog.show();
    // With City selected at row 0, '<' moves it to the available list; Keywords moves up to row 0
    // and is selected in its place.
    dialog.usedList()->item(0)->setSelected(true);
    QTest::mouseClick(dialog.button("<"), Qt::LeftButton);
    EXPECT_EQ(dialog.usedTags(), QStringList({"Keywords"}));
    EXPECT_TRUE(dialog.usedList()->item(0)->isSelected());
    // Button states follow what each list holds: with nothing used, '<' is off and '>>' on; after
    // '>>', '>' is off.
    QTest::mouseClick(dialog.button("<<"), Qt::LeftButton);
    EXPECT_TRUE(dialog.usedTags().isEmpty());
    EXPECT_FALSE(dialog.button("<")->isEnabled());
    EXPECT_TRUE(dialog.button(">>")->isEnabled());
    QTest::mouseClick(dialog.button(">>"), Qt::LeftButton);
    EXPECT_FALSE(dialog.button(">")->isEnabled());

    // OK: chosen tags added empty after the existing ones, the others removed, values kept.
    const auto out = TTagPickDlg::ApplyChoice(entries, {"Keywords", "Urgency"});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (IptcEntry{skip, "2"}));
    EXPECT_EQ(out[1], (IptcEntry{keywords, "sea"}));
    EXPECT_EQ(out[2], (IptcEntry{IptcFieldIndex(QStringLiteral("Urgency")), QString()}));
}

TEST(SavePicture, QuestionsRepeatTheDialogUntilANameIsAccepted)
{
    QTemporaryDir dir;
    const QString source = Make(dir, "pic.jpg", "x");
    Make(dir, "taken.jpg", "y");
    test::ScriptedMessageSink sink;
    // Each showing of the dialog takes the next name; "" aborts when the script runs out.
    QStringList names;
    // Counts how often the dialog was shown; returning false stands for the user cancelling it.
    int shown = 0;
    auto show = [&](QString &folder, QString &name) {
        ++shown;
        if (names.isEmpty())
            return false;
        // The dialog hands back the folder with a trailing slash and the next scripted name.
        folder = dir.path() + '/';
        name = names.takeFirst();
        return true;
    };
    // An existing name, No: the dialog again; a new name then saves without a further question.
    names = {"taken.jpg", "fresh.jpg"};
    sink.Answer(mrNo);
    auto choice = IptcPage::AskTarget(source, show, &sink, lgEnglish);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->target, dir.filePath("fresh.jpg"));
    EXPECT_FALSE(choice->overwrite);
    // shown is 2: taken.jpg rejected, fresh.jpg accepted.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sink.Texts(), QStringList({LangStr(InfoTexts::OverwriteQuestion, lgEnglish)}));

    // Yes to overwriting accepts; an empty name with No cancels; Abort cancels.
    sink.Clear();
    names = {"taken.jpg"};
    sink.Answer(mrYes);
    choice = IptcPage::AskTarget(source, show, &sink, lgEnglish);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->overwrite);
    // An empty name makes AskTarget ask whether to enter a name; No ends without a target.
    names = {""};
    sink.Answer(mrNo);
    EXPECT_FALSE(IptcPage::AskTarget(source, show, &sink, lgGerman));
    EXPECT_EQ(sink.LastText(), LangStr(InfoTexts::NameEmptyQuestion, lgGerman));
    names = {""};
    sink.Answer(mrYes);  // enter a name now: the dialog again, then aborted
    // Yes reopens the dialog, whose script is now empty, so the third showing cancels.
    EXPECT_FALSE(IptcPage::AskTarget(source, show, &sink, lgGerman));
}

TEST(SavePicture, WriteTagsWritesTheEditedRowsIntoANewPicture)
{
    QTemporaryDir dir;
    const QString path = IptcPicture(dir, "iptc.jpg");
    test::ScriptedMessageSink sink;
    IptcPage page;
    page.setLanguage(lgEnglish);
    page.setMessageSink(&sink);
    QSignalSpy built(&page, &IptcPage::built);
    QSignalSpy written(&page, &IptcPage::written);
    page.build(path);
    ASSERT_TRUE(built.wait(5000));
    // Keeps these five tags as rows and removes the others from the page's entries.
    page.applyChoice({"City", "ImageHeadline", "Keywords", "DateCreated", "TimeCreated"});
    // Each edit's 'tag' property is its index into data().entries, which is how the Keywords row
    // is found.
    for (QLineEdit *edit : page.rowEdits())
        if (page.data().entries[size_t(edit->property("tag").toInt())].field == IptcFieldIndex(QStringLiteral("Keywords")))
            edit->setText("sea, sun,, beach");
    // The dialog is offered the shown picture's folder with a trailing slash and its own name;
    // renaming it to out.jpg writes a new file.
    page.setSaveDialog([&](QString &folder, QString &name) {
        EXPECT_EQ(folder, dir.path() + '/');
        EXPECT_EQ(name, "iptc.jpg");
        name = "out.jpg";
        return true;
    });
    QTest::mouseClick(page.writeButton(), Qt::LeftButton);
    ASSERT_TRUE(written.wait(10000));
    // The second argument of written is expected true, and no message was shown.
    EXPECT_TRUE(written.first().at(1).toBool());
    EXPECT_EQ(sink.Count(), 0);
    const auto back = IptcReader::ReadFile(dir.filePath("out.jpg"));
    ASSERT_TRUE(back);
    QStringList keywords;
    for (const IptcEntry &e : *back)
        if (e.field == IptcFieldIndex(QStringLiteral("Keywords")))
            keywords << e.value;
    // Keywords are split at commas, with spaces trimmed and the empty item between ',,' dropped.
    EXPECT_EQ(keywords, QStringList({"sea", "sun", "beach"}));
    EXPECT_EQ(QImage(dir.filePath("out.jpg")).convertToFormat(QImage::Format_RGB32),
              QImage(path).convertToFormat(QImage::Format_RGB32));

    // Over the shown picture itself, after Yes to overwriting: the rows show the file's new data.
    const int city = IptcFieldIndex(QStringLiteral("City"));
    for (QLineEdit *edit : page.rowEdits())
        if (page.data().entries[size_t(edit->property("tag").toInt())].field == city)
            edit->setText("Lübeck");
    // The dialog keeps the folder and name, so the target is the shown file itself and the
    // overwrite question comes.
    page.setSaveDialog([](QString &, QString &) { return true; });
    sink.Answer(mrYes);
    QTest::mouseClick(page.writeButton(), Qt::LeftButton);
    ASSERT_TRUE(written.wait(10000));
    EXPECT_EQ(sink.LastText(), LangStr(InfoTexts::OverwriteQuestion, lgEnglish));
    // After the write, the page is built again from the overwritten file.
    ASSERT_TRUE(built.wait(5000));
    EXPECT_EQ(page.data().path, path);
    bool found = false;
    for (const IptcEntry &e : page.data().entries)
        found = found || (e.field == city && e.value == QString::fromUtf8("Lübeck"));
    EXPECT_TRUE(found);
}

TEST(SavePicture, DialogListsFoldersAndTheFilterAndCopiesClickedNames)
{
    TSavePictureDlg dialog(lgGerman);
    dialog.setFileTypeFilter("*.jpg");
    // With the filter *.jpg, folders are listed unless their name ends in .zip, and files only
    // when they match, regardless of case.
    const struct { const char *name; bool folder, listed; } cases[] = {
        {"Urlaub", true, true}, {"a.jpg", false, true}, {"b.png", false, false},
        {"c.zip", true, false}, {"d.jpg.zip", true, false}, {"A.JPG", false, true}};
    for (const auto &c : cases)
        EXPECT_EQ(dialog.Lists(c.name, c.folder), c.listed) << c.name;
    // An empty filter lists every file.
    dialog.setFileTypeFilter(QString());
    EXPECT_TRUE(dialog.Lists("b.png", false));
    EXPECT_EQ(dialog.saveButton()->text(), "&Speichern");
    EXPECT_EQ(dialog.size(), QSize(550, 430));
    dialog.setDirectory("/tmp");
    // A trailing slash is added to the directory.
    EXPECT_EQ(dialog.Directory(), "/tmp/");
}

} // namespace
} // namespace varnelle
