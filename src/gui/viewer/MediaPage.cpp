/*
 * Plays audio and video files with a media player whose picture goes into a square video widget
 * centred on a black panel, above a 20-pixel strip of buttons, a position label and a track bar. A
 * 100 ms timer, running only during playback, copies the player's position into the bar and label.
 * m_programChange marks slider changes made by code, so userSeek acts only on the user's own
 * drags. open makes a fresh video widget for each file and sets the source without playing; close
 * stops the player, drops the source and the video widget, and resets the strip.
 */
#include "gui/viewer/MediaPage.h"

#include "gui/viewer/ViewerRules.h"

#include <QAudioOutput>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace varnelle {

namespace {

QToolButton *PlayerButton(QWidget *parent, QStyle::StandardPixmap icon, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    // 21 by 20 fits the strip's fixed height of 20 pixels.
    b->setFixedSize(21, 20);
    return b;
}

} // namespace

MediaPage::MediaPage(QWidget *parent) : QWidget(parent)
{
    m_panel = new QWidget(this);
    m_panel->setAutoFillBackground(true);
    QPalette black = m_panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_panel->setPalette(black);
    m_panel->installEventFilter(this);

    auto *strip = new QWidget(this);
    strip->setFixedHeight(20);
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    m_play = PlayerButton(strip, QStyle::SP_MediaPlay, "Play");
    m_pause = PlayerButton(strip, QStyle::SP_MediaPause, "Pause");
    m_stop = PlayerButton(strip, QStyle::SP_MediaStop, "Stop");
    m_back = PlayerButton(strip, QStyle::SP_MediaSkipBackward, "Back");
    m_position = new QLabel(QStringLiteral("0:00"), strip);
    m_position->setFixedWidth(50);
    m_position->setAlignment(Qt::AlignCenter);
    m_track = new QSlider(Qt::Horizontal, strip);
    // The bar stays disabled until a file is opened, and close disables it again.
    m_track->setEnabled(false);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget *w : {static_cast<QWidget *>(m_play), static_cast<QWidget *>(m_pause),
                       static_cast<QWidget *>(m_stop), static_cast<QWidget *>(m_back)})
        row->addWidget(w);
    row->addWidget(m_position);
    row->addWidget(m_track, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel, 1);
    layout->addWidget(strip);

    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &MediaPage::tick);
    connect(m_play, &QToolButton::clicked, this, &MediaPage::play);
    connect(m_pause, &QToolButton::clicked, this, &MediaPage::pause);
    connect(m_stop, &QToolButton::clicked, this, &MediaPage::stop);
    connect(m_back, &QToolButton::clicked, this, &MediaPage::back);
    connect(m_track, &QSlider::valueChanged, this, &MediaPage::userSeek);
    // The bar's range is the length in milliseconds, the same unit tick writes into it; the flag
    // keeps any clamping of the value from counting as a user seek.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 length) {
        m_programChange = true;
        m_track->setMaximum(int(length));
        m_programChange = false;
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {  // completion: the track bar and label to the position
            m_timer->stop();
            // A last tick puts the bar and label at the end position, since the timer no longer
            // runs.
            tick();
        } else if (status == QMediaPlayer::InvalidMedia) {
            // opening failed: the player lets go of the file once its pipeline has given up
            QMetaObject::invokeMethod(this, [this, source = m_player->source()] {
                // Clears the source only if it is still the failed one, so a file opened in the
                // meantime is not dropped.
                if (m_player->source() == source)
                    m_player->setSource(QUrl());
            }, Qt::QueuedConnection);
        }
    });
}

MediaPage::~MediaPage() = default;

bool MediaPage::timerActive() const { return m_timer->isActive(); }

void MediaPage::open(const QString &path)
{
    // Closing first gives each file a stopped, empty player and a fresh video widget.
    close();
    m_programChange = true;
    m_track->setValue(0);
    m_track->setEnabled(true);
    m_programChange = false;
    m_video = new QVideoWidget(m_panel);
    m_player->setVideoOutput(m_video);
    // Sized to the panel before it is shown, so the video appears square and centred from the
    // start.
    placeDisplay();
    m_video->show();
    // a missing or unreadable file never reaches the player: the media pipeline would only fail on
    // it, and tearing a pipeline down waits for it on this thread
    if (ViewableFile(path))
        m_player->setSource(QUrl::fromLocalFile(path));
}

void MediaPage::close()
{
    m_timer->stop();
    m_player->stop();
    m_player->setSource(QUrl());
    // The video panel is a native window inside ours. Left behind, it would be carried off when
    // the top-level window is rebuilt for the web page's surface, and its container would then
    // reach for a window that is gone; each file gets a new panel instead.
    if (m_video) {
        // The player lets go of the widget before the widget is deleted.
        m_player->setVideoOutput(nullptr);
        delete m_video;
        m_video = nullptr;
    }
    m_programChange = true;
    m_track->setValue(0);
    m_track->setEnabled(false);
    m_programChange = false;
    m_position->setText(QStringLiteral("0:00"));
}

void MediaPage::play()
{
    // With no source, for example after an unreadable file, Play does nothing and the timer stays
    // off.
    if (m_player->source().isEmpty())
        return;
    m_player->play();
    m_timer->start();
}

void MediaPage::pause()
{
    // Pause toggles: a playing file pauses, a paused one resumes, and a stopped one is left as it
    // is.
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
        m_timer->stop();
    } else if (m_player->playbackState() == QMediaPlayer::PausedState) {
        m_player->play();
        m_timer->start();
    }
}

void MediaPage::stop()
{
    // Stop and Back both end at position 0 with the timer off; they differ only in whether the
    // position is reset after or before stopping.
    m_player->stop();
    m_player->setPosition(0);
    rewound();
}

void MediaPage::back()
{
    m_player->setPosition(0);
    m_player->stop();
    rewound();
}

void MediaPage::rewound()
{
    m_timer->stop();
    m_programChange = true;
    // The bar follows the player's reported position, while the label is set to 0:00 directly.
    m_track->setValue(int(m_player->position()));
    m_programChange = false;
    m_position->setText(QStringLiteral("0:00"));
}

void MediaPage::tick()
{
    m_programChange = true;
    // Positions in milliseconds become the bar value; for example 125000 ms sets the value 125000
    // and the label 2:05.
    m_track->setValue(int(m_player->position()));
    m_programChange = false;
    m_position->setText(MediaPositionText(m_player->position()));
}

void MediaPage::userSeek(int position)
{
    // Ignores changes made by code and any drag while no file is loaded; otherwise it jumps to the
    // chosen position and starts playing.
    if (m_programChange || m_player->source().isEmpty())
        return;
    m_player->setPosition(position);
    m_player->play();
    m_timer->start();
}

void MediaPage::placeDisplay()
{
    // Keeps the video square and centred: a 400 × 300 panel gives a 300 × 300 area at x = 50.
    if (m_video)
        m_video->setGeometry(MediaDisplayRect(m_panel->size()));
}

bool MediaPage::eventFilter(QObject *watched, QEvent *event)
{
    // The panel is watched rather than subclassed, so its resizes arrive here through the filter
    // installed in the constructor.
    if (watched == m_panel && event->type() == QEvent::Resize)
        placeDisplay();
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
