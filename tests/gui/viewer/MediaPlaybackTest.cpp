// The media page playing real generated files to their end offscreen, missing or broken files
// never holding the player, and the viewer going through every page kind in a real window.
#include "gui/viewer/FileViewer.h"
#include "gui/viewer/MediaPage.h"
#include "gui/viewer/PicturePage.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>

using namespace varnelle;

namespace {

bool HasMediaBackend()
{
    return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}

// One second of a 440 Hz tone as 16-bit mono PCM.
QString WriteTone(const QString &path)
{
    constexpr int Rate = 8000;
    QByteArray samples;
    QDataStream pcm(&samples, QIODevice::WriteOnly);
    pcm.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < Rate; ++i)
        pcm << qint16(8000 * std::sin(2 * M_PI * 440 * i / Rate));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return path;
}

// One second of a test picture with a tone, as Motion-JPEG and PCM in an AVI file; empty without
// ffmpeg.
QString MakeVideo(const QString &path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    QProcess p;
    p.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=96x72:rate=10:duration=1",
                     "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:v", "mjpeg", "-c:a",
                     "pcm_s16le", "-shortest", path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return path;
}

// Waits (by the event loop) until the player reports a status or the deadline passes.
bool WaitForStatus(QMediaPlayer *player, QMediaPlayer::MediaStatus wanted, int ms)
{
    QSignalSpy changed(player, &QMediaPlayer::mediaStatusChanged);
    const QDeadlineTimer deadline(ms);
    while (player->mediaStatus() != wanted && !deadline.hasExpired())
        changed.wait(200);
    return player->mediaStatus() == wanted;
}

} // namespace

TEST(MediaPlayback, GeneratedSoundAndVideoPlayToTheEnd)
{
    if (!HasMediaBackend())
        GTEST_SKIP() << "no media backend: Qt Multimedia reports no format it can decode";
    QTemporaryDir dir;
    QStringList files{WriteTone(dir.filePath(QStringLiteral("tone.WAV")))};
    const QString video = MakeVideo(dir.filePath(QStringLiteral("clip.avi")));
    if (!video.isEmpty())
        files << video;
    TFileViewer viewer;
    viewer.resize(391, 257);
    viewer.show();  // the video panel is on screen while it plays
    MediaPage *media = viewer.mediaPage();
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        viewer.setFilePath(file);
        ASSERT_EQ(viewer.currentPage(), ViewerPage::Movies);
        EXPECT_EQ(media->player()->playbackState(), QMediaPlayer::StoppedState);  // only Play starts it
        media->play();
        EXPECT_TRUE(media->timerActive());
        ASSERT_TRUE(WaitForStatus(media->player(), QMediaPlayer::EndOfMedia, 60000))
            << "status " << int(media->player()->mediaStatus()) << ", error "
            << media->player()->errorString().toStdString();
        EXPECT_EQ(media->player()->playbackState(), QMediaPlayer::StoppedState);
        EXPECT_FALSE(media->timerActive());
        EXPECT_NEAR(media->trackBar()->maximum(), 1000, 100);
        EXPECT_EQ(media->trackBar()->value(), media->player()->position());
        EXPECT_GE(media->trackBar()->value(), media->trackBar()->maximum() - 100);
        EXPECT_EQ(media->positionLabel()->text(), QStringLiteral("0:01"));
        media->stop();
        EXPECT_EQ(media->positionLabel()->text(), QStringLiteral("0:00"));
        EXPECT_EQ(media->trackBar()->value(), 0);
    }
    if (video.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed: the sound played, the video could not be made";
}

TEST(MediaPlayback, MissingAndBrokenFilesLeaveThePlayerEmpty)
{
    if (!HasMediaBackend())
        GTEST_SKIP() << "no media backend: Qt Multimedia reports no format it can decode";
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder.avi"));
    QFile junk(dir.filePath(QStringLiteral("junk.avi")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(20000, 'x'));
    junk.close();
    TFileViewer viewer;
    viewer.resize(391, 257);
    viewer.show();
    MediaPage *media = viewer.mediaPage();
    // nothing a player could open reaches it
    for (const char *name : {"gone.avi", "folder.avi"}) {
        viewer.setFilePath(dir.filePath(QLatin1String(name)));
        EXPECT_EQ(viewer.currentPage(), ViewerPage::Movies) << name;
        EXPECT_TRUE(media->player()->source().isEmpty()) << name;
        media->play();
        EXPECT_FALSE(media->timerActive()) << name;
    }
    // a file the player fails on is let go once it has given up
    viewer.setFilePath(junk.fileName());
    EXPECT_EQ(media->player()->source(), QUrl::fromLocalFile(junk.fileName()));
    QSignalSpy sourceChanged(media->player(), &QMediaPlayer::sourceChanged);
    const QDeadlineTimer deadline(60000);
    while (!media->player()->source().isEmpty() && !deadline.hasExpired())
        sourceChanged.wait(200);
    EXPECT_TRUE(media->player()->source().isEmpty());
    media->play();
    EXPECT_FALSE(media->timerActive());
    EXPECT_EQ(media->positionLabel()->text(), QStringLiteral("0:00"));
}

namespace {

QString WriteText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

QString WritePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    painter.drawText(200, 400, QStringLiteral("one page"));
    return path;
}

// Moves and resizes the window a few times: every layout pass reaches each native child window.
void Shake(QWidget &window)
{
    for (int i = 0; i < 3; ++i) {
        window.move(window.pos() + QPoint(7, 5));
        window.resize(window.size() + QSize(9, 6));
        QTest::qWait(50);
    }
}

} // namespace

// The media output's video panel is a native window inside the viewer; showing a web page next
// changes the top-level window under it. A real window only: offscreen has no native windows, so
// under offscreen the test runs itself again under Xvfb.
TEST(ViewerWindow, AudioThenPageThenPictureVideoAndPdf)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "xvfb-run is not installed: no real window to test in";
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // the web engine's own GPU code mixes sizes of new and delete; not ours to report
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":new_delete_type_mismatch=0"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(xvfb, {"-a", "-s", "-screen 0 1280x1024x24", QCoreApplication::applicationFilePath(),
                           "--gtest_filter=ViewerWindow.AudioThenPageThenPictureVideoAndPdf"});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String("[  PASSED  ] 1 test"))) << out.toStdString();
        return;
    }
    if (!HasMediaBackend())
        GTEST_SKIP() << "no media backend: Qt Multimedia reports no format it can decode";
    QTemporaryDir dir;
    const QString beep = WriteTone(dir.filePath(QStringLiteral("beep.wav")));
    const QString page = WriteText(dir.filePath(QStringLiteral("page.html")),
                                   "<html><body><h1>A page</h1></body></html>");
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(image.save(picture));
    const QString video = MakeVideo(dir.filePath(QStringLiteral("clip.avi")));
    const QString pdf = WritePdf(dir.filePath(QStringLiteral("manual.pdf")));

    // as in the main window: the viewer is made on its own, then put into a top-level window
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *viewer = new TFileViewer;
    layout->addWidget(viewer);
    window.resize(640, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MediaPage *media = viewer->mediaPage();

    viewer->setFilePath(beep);
    ASSERT_EQ(viewer->currentPage(), ViewerPage::Movies);
    ASSERT_TRUE(WaitForStatus(media->player(), QMediaPlayer::LoadedMedia, 60000));
    Shake(window);

    viewer->setFilePath(page);
    ASSERT_EQ(viewer->currentPage(), ViewerPage::WebBrowser);
    auto *web = qobject_cast<QWebEngineView *>(viewer->browserWidget());
    ASSERT_NE(web, nullptr);
    QSignalSpy pageLoaded(web, &QWebEngineView::loadFinished);
    ASSERT_TRUE(pageLoaded.wait(60000));
    EXPECT_TRUE(pageLoaded.last().at(0).toBool());
    Shake(window);

    viewer->setFilePath(picture);
    ASSERT_EQ(viewer->currentPage(), ViewerPage::Pictures);
    QSignalSpy pictureLoaded(viewer->picturePage(), &PicturePage::loaded);
    while (viewer->picturePage()->isLoading())
        ASSERT_TRUE(pictureLoaded.wait(10000));
    EXPECT_EQ(viewer->picturePage()->picture().size(), QSize(320, 200));
    Shake(window);

    if (!video.isEmpty()) {
        viewer->setFilePath(video);
        ASSERT_EQ(viewer->currentPage(), ViewerPage::Movies);
        ASSERT_TRUE(WaitForStatus(media->player(), QMediaPlayer::LoadedMedia, 60000));
        EXPECT_TRUE(media->player()->hasVideo());
        Shake(window);
    }

    viewer->setFilePath(pdf);
    ASSERT_EQ(viewer->currentPage(), ViewerPage::WebBrowser);
    auto *pdfView = qobject_cast<QPdfView *>(viewer->browserWidget());
    ASSERT_NE(pdfView, nullptr);
    QPdfDocument *document = pdfView->document();
    QSignalSpy statusChanged(document, &QPdfDocument::statusChanged);
    while (document->status() != QPdfDocument::Status::Ready && document->status() != QPdfDocument::Status::Error)
        ASSERT_TRUE(statusChanged.wait(10000));
    EXPECT_EQ(document->pageCount(), 1);
    Shake(window);

    // and back to the page and the sound, the way a user clicks through a folder
    viewer->setFilePath(page);
    Shake(window);
    viewer->setFilePath(beep);
    ASSERT_TRUE(WaitForStatus(media->player(), QMediaPlayer::LoadedMedia, 60000));
    Shake(window);
    viewer->Reset();
    Shake(window);
    EXPECT_EQ(viewer->currentPage(), ViewerPage::Blank);
}
