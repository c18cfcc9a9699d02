#pragma once
// One drive as a small vertical usage bar: the fill level in percent coloured by two thresholds,
// a gauge, the drive's icon and its mount point. Keeps its detail panel up to date.

#include "core/common/Allgemein.h"
#include "core/sysinfo/DriveInfos.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace varnelle {

class MessageSink;
class TDriveDetail;
class TShellImages;

class TDriveInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TDriveInfo(QWidget *parent = nullptr);

    /// The drive's mount point; a new one refreshes the bar.
    QString DriveName() const { return m_root; }
    void setDriveName(const QString &root);
    TDriveDetail *DriveDetail() const { return m_detail; }
    void setDriveDetail(TDriveDetail *detail);
    void setShellImages(TShellImages *images);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    Currency SchwellenwertMin() const { return m_min; }
    Currency SchwellenwertMax() const { return m_max; }
    /// False (and a message in English or German) when the value would pass the other threshold.
    bool setSchwellenwertMin(Currency value);
    bool setSchwellenwertMax(Currency value);

    /// Reads the drive's figures anew; shows them here and on the detail panel.
    void Refresh();
    /// Shows figures read elsewhere (the drive list reads all drives in one go).
    void showInfo(const TDiskInfo &info);

    const TDiskInfo &diskInfo() const { return m_info; }
    double fillLevel() const { return m_fill; }
    LevelColour levelColour() const { return ThresholdColour(m_fill, m_min, m_max); }
    QString levelText() const;

    QSize sizeHint() const override { return QSize(40, 150); }

Q_SIGNALS:
    /// The icon, gauge or percentage was clicked.
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recolour();

    QString m_root;
    QPointer<TDriveDetail> m_detail;
    TShellImages *m_images = nullptr;
    MessageSink *m_sink = nullptr;
    TLanguage m_language = lgGerman;
    Currency m_min = ToCurrency(75);
    Currency m_max = ToCurrency(95);
    TDiskInfo m_info;
    double m_fill = 0;
    QLabel *m_level = nullptr;
    QProgressBar *m_gauge = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_caption = nullptr;
};

} // namespace varnelle
