// Screenshots of the file information panel: a JPEG (General, EXIF, IPTC), a bitmap and a font, and
// the tag picker and picture save dialog, in German and English. Writes PNG files into argv[1].

#include "core/info/InfoTexts.h"
#include "gui/info/FileHeaderDialogs.h"
#include "gui/info/FileHeaderFonts.h"
#include "gui/info/FileHeaderIPTCTagPick.h"
#include "gui/info/FileInfos.h"
#include "gui/info/IptcPage.h"
#include "gui/info/JPEGInfo.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <exiv2/exiv2.hpp>
#include <functional>

using namespace varnelle;

namespace {

/// Runs the event loop until `done` holds (or 10 s passed), then a little longer for painting.
void waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    // Polling every 20 ms means the loop ends at most about one interval after `done` becomes
    // true. The lambda is checked on each tick, not called once.
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start();
    // This is the upper bound. If `done` never holds, the loop still quits after 10 000 ms, and
    // the caller goes on to grab whatever is shown. No failure is reported.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // A second, fixed 100 ms loop gives the widgets time to repaint after the state change that
    // satisfied `done`.
    QEventLoop pause;
    QTimer::singleShot(100, &pause, &QEventLoop::quit);
    pause.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    // The file path is folder + "/" + name + ".png", for example "out/info_de_jpeg_exif.png". The
    // result of save() is not checked.
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString makePicture(const QString &folder)
{
    const QString path = folder + QStringLiteral("/Hafen.jpg");
    // The pixels are saved as JPEG at quality 90 first. Exiv2 then reopens that file to add
    // metadata, so the metadata steps must come after image.save().
    QImage image(640, 427, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 427);
    sky.setColorAt(0, QColor(255, 170, 90));
    sky.setColorAt(1, QColor(40, 70, 140));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(20, 30, 50));
    p.drawRect(0, 300, 640, 127);
    p.end();
    image.save(path, "JPEG", 90);
    auto picture = Exiv2::ImageFactory::open(path.toStdString());
    picture->readMetadata();
    picture->exifData()["Exif.Image.Make"] = "Acme";
    picture->exifData()["Exif.Image.Model"] = "Pocket 3";
    // These rationals give an exposure of 1/250 s and an f-number of 56/10 = 5.6.
    picture->exifData()["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    picture->exifData()["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
    picture->iptcData()["Iptc.Application2.Headline"] = "Harbour at dawn";
    picture->iptcData()["Iptc.Application2.City"] = "Kiel";
    picture->iptcData()["Iptc.Application2.Keywords"] = "harbour";
    picture->iptcData()["Iptc.Application2.DateCreated"] = "2024-02-29";
    picture->iptcData()["Iptc.Application2.TimeCreated"] = "06:12:00+00:00";
    picture->setComment("Morning light");
    // Until this call, the EXIF, IPTC and comment edits exist only in memory. writeMetadata puts
    // them into the file on disk.
    picture->writeMetadata();
    return path;
}

QString makeBitmap(const QString &folder)
{
    const QString path = folder + QStringLiteral("/Palette.bmp");
    // An 8-bit indexed image with a 256-entry table. Colour i has hue i*360/256, saturation
    // 60+(i%16)*12 and value 255-(i/16)*10. For example, i=17 gives hue 23, saturation 72 and
    // value 245.
    QImage image(64, 64, QImage::Format_Indexed8);
    QList<QRgb> colors;
    for (int i = 0; i < 256; ++i)
        colors << QColor::fromHsv(i * 360 / 256, 60 + (i % 16) * 12, 255 - (i / 16) * 10).rgb();
    image.setColorTable(colors);
    // Each 4×4 block gets one index: the block column x/4 (0..15) plus 16 times the block row y/4.
    // So pixel (5, 9) gets 1 + 16*2 = 33, and the 16×16 blocks use all 256 entries once.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, uint((x / 4) + 16 * (y / 4)));
    image.save(path, "BMP");
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A fixed style and icon theme are set instead of the desktop's defaults.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // QTemporaryDir removes its folder when it is destroyed at the end of main. The picture,
    // bitmap and font copy exist only for the run.
    QTemporaryDir dir;
    const QString jpeg = makePicture(dir.path());
    const QString bitmap = makeBitmap(dir.path());
    const QString font = dir.path() + QStringLiteral("/DejaVuSerif.ttf");
    QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"), font);

    TFileInfos panel;
    panel.resize(1000, 230);
    panel.show();
    // show() sets the file and then waits until the panel has stopped reading, reports exactly
    // this path, and has neither its JPEG nor its font page busy. The shownPath check keeps an
    // idle state left over from the previous file from counting.
    auto show = [&](const QString &path) {
        panel.setFilename(path);
        waitFor([&] { return !panel.reading() && panel.shownPath() == path && !panel.jpegPage()->busy()
                             && !panel.fontPage()->busy(); });
    };

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &lang : languages) {
        const QString tag = QLatin1String(lang.tag);
        panel.setLanguage(lang.language);
        // Setting an empty name before show(jpeg) makes the JPEG a change of file in every pass,
        // including the second one.
        panel.setFilename(QString());
        show(jpeg);
        // The General sub page is saved without waiting. The EXIF and IPTC sub pages are each
        // waited on, because the JPEG page may turn busy after switching.
        panel.jpegPage()->showSubPage(TJPEGInfo::GeneralPage);
        save(&panel, out, QStringLiteral("info_%1_jpeg_general").arg(tag));
        panel.jpegPage()->showSubPage(TJPEGInfo::ExifPage);
        waitFor([&] { return !panel.jpegPage()->busy(); });
        save(&panel, out, QStringLiteral("info_%1_jpeg_exif").arg(tag));
        panel.jpegPage()->showSubPage(TJPEGInfo::IptcSubPage);
        waitFor([&] { return !panel.jpegPage()->busy(); });
        save(&panel, out, QStringLiteral("info_%1_jpeg_iptc").arg(tag));
        // Switching back to General leaves the JPEG page on its first sub page before the bitmap
        // and font are shown.
        panel.jpegPage()->showSubPage(TJPEGInfo::GeneralPage);
        show(bitmap);
        save(&panel, out, QStringLiteral("info_%1_bitmap").arg(tag));
        show(font);
        save(&panel, out, QStringLiteral("info_%1_font").arg(tag));

        // The picker is built from the IPTC entries still held by the JPEG page's IPTC page after
        // the bitmap and font were shown. It is created anew in each pass and destroyed at the end
        // of the pass.
        TTagPickDlg pick(panel.jpegPage()->iptcPage()->data().entries, lang.language);
        pick.show();
        // The condition is true at once, so this only runs one 20 ms poll tick plus the 100 ms
        // pause, letting the new dialog lay out and paint.
        waitFor([] { return true; });
        save(&pick, out, QStringLiteral("info_%1_tagpick").arg(tag));

        TSavePictureDlg saveDialog(lang.language);
        // The title comes from InfoTexts in this pass's language. The dialog opens on the
        // temporary folder with Hafen.jpg prefilled and a *.jpg filter.
        saveDialog.setDialogTitle(LangStr(InfoTexts::SaveTitle, lang.language));
        saveDialog.setDirectory(dir.path());
        saveDialog.setFilename(QStringLiteral("Hafen.jpg"));
        saveDialog.setFileTypeFilter(QStringLiteral("*.jpg"));
        saveDialog.show();
        waitFor([] { return true; });
        save(&saveDialog, out, QStringLiteral("info_%1_savepicture").arg(tag));
    }
    return 0;
}
