// The media page playing real generated files to their end offscreen, and missing or broken files
// never holding the player.
#include "gui/viewer/FileViewer.h"
#include "gui/viewer/MediaPage.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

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
