#pragma once
// The viewer's media page: the video panel, and a strip with Play, Pause, Stop and Back, the
// position label and the track bar. Playback starts only when the user presses Play.

#include <QWidget>

#include <memory>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QTimer;
class QToolButton;
class QVideoWidget;

namespace varnelle {

class MediaPage : public QWidget
{
    Q_OBJECT
public:
    explicit MediaPage(QWidget *parent = nullptr);
    ~MediaPage() override;

    /// Closes the player and opens the file in it (not playing).
    void open(const QString &path);
    void close();

    void play();
    void pause();
    void stop();
    void back();

    QMediaPlayer *player() const { return m_player; }
    QSlider *trackBar() const { return m_track; }
    QLabel *positionLabel() const { return m_position; }
    bool timerActive() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void userSeek(int position);
    void rewound();
    void placeDisplay();

    QWidget *m_panel = nullptr;
    QVideoWidget *m_video = nullptr;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QToolButton *m_play = nullptr;
    QToolButton *m_pause = nullptr;
    QToolButton *m_stop = nullptr;
    QToolButton *m_back = nullptr;
    QLabel *m_position = nullptr;
    QSlider *m_track = nullptr;
    QTimer *m_timer = nullptr;
    bool m_programChange = false;
};

} // namespace varnelle
