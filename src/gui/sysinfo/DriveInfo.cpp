/*
 * Builds one drive's bar as a vertical stack: a percentage label, a vertical gauge, an icon and a
 * bracketed mount-point caption. Setting the mount point, the detail panel or the image source
 * each calls Refresh, which reads the drive's figures and hands them to showInfo. showInfo stores
 * the figures, fills the gauge and label, recolours the label by the two thresholds and, when a
 * detail panel is set, forwards the small icon and the figures to it. The threshold setters keep
 * min no greater than max. Clicks on the percentage, gauge or icon come back through the event
 * filter as the clicked signal.
 */
#include "gui/sysinfo/DriveInfo.h"

#include "core/common/MessageSink.h"
#include "core/sysinfo/SysinfoTexts.h"
#include "gui/common/ShellImages.h"
#include "gui/sysinfo/DriveDetail.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace varnelle {

namespace T = SysinfoTexts;

TDriveInfo::TDriveInfo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DriveInfo"));
    setFixedSize(40, 150);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(1);
    m_level = new QLabel;
    m_level->setObjectName(QStringLiteral("LabelLevel"));
    m_level->setFixedHeight(19);
    m_level->setAlignment(Qt::AlignCenter);
    m_level->setAutoFillBackground(true);
    QFont small = m_level->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    m_level->setFont(small);
    m_gauge = new QProgressBar;
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_gauge->setOrientation(Qt::Vertical);
    m_gauge->setTextVisible(false);
    m_gauge->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                                          "QProgressBar::chunk { background: #0000DD; }"));
    m_icon = new QLabel;
    m_icon->setFixedHeight(36);
    m_icon->setAlignment(Qt::AlignCenter);
    m_caption = new QLabel;
    m_caption->setObjectName(QStringLiteral("LabelDrive"));
    m_caption->setFixedHeight(19);
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = small;
    bold.setBold(true);
    m_caption->setFont(bold);
    v->addWidget(m_level);
    v->addWidget(m_gauge, 1);
    v->addWidget(m_icon);
    v->addWidget(m_caption);
    // Only these three children report clicks; a click on the caption emits nothing.
    for (QWidget *w : {static_cast<QWidget *>(m_level), static_cast<QWidget *>(m_gauge), static_cast<QWidget *>(m_icon)})
        w->installEventFilter(this);
    // Runs last, once m_level exists; m_detail is still null here, so no detail panel is
    // relabelled.
    setLanguage(lgGerman);
}

void TDriveInfo::setDriveName(const QString &root)
{
    // An unchanged root returns before Refresh, so setting the same name again reads nothing.
    if (root == m_root)
        return;
    m_root = root;
    // A mount point can be long: the bar shows its last part, the hint the whole.
    const QString last = root == u"/" ? root : root.section(u'/', -2, -2);
    // The elision width is 30 pixels in the caption's bold small font, and the brackets are added
    // after eliding.
    m_caption->setText(u'[' + QFontMetrics(m_caption->font()).elidedText(last, Qt::ElideRight, 30) + u']');
    m_caption->setToolTip(root);
    Refresh();
}

void TDriveInfo::setDriveDetail(TDriveDetail *detail)
{
    m_detail = detail;
    Refresh();
}

void TDriveInfo::setShellImages(TShellImages *images)
{
    m_images = images;
    Refresh();
}

void TDriveInfo::setLanguage(TLanguage language)
{
    m_language = language;
    // Other languages leave the previous tooltip in place.
    if (language == lgEnglish || language == lgGerman)
        m_level->setToolTip(LangStr(T::Level, language));
    if (m_detail)
        m_detail->relabel(language);
}

bool TDriveInfo::setSchwellenwertMin(Currency value)
{
    // Equal values succeed silently, and each new value is checked against the current other
    // threshold. With min 75 and max 95, setting min to 96 fails and leaves min at 75.
    if (value == m_min)
        return true;
    if (value > m_max) {
        if (m_sink && (m_language == lgEnglish || m_language == lgGerman))
            m_sink->LangMessageDlg(LangStr(T::MinAboveMax, m_language), mtInformation, mbOK, m_language);
        return false;
    }
    m_min = value;
    recolour();
    return true;
}

bool TDriveInfo::setSchwellenwertMax(Currency value)
{
    if (value == m_max)
        return true;
    if (value < m_min) {
        if (m_sink && (m_language == lgEnglish || m_language == lgGerman))
            m_sink->LangMessageDlg(LangStr(T::MaxBelowMin, m_language), mtInformation, mbOK, m_language);
        return false;
    }
    m_max = value;
    recolour();
    return true;
}

void TDriveInfo::Refresh()
{
    // A bar without a mount point never reads; showInfo can still be fed directly.
    if (m_root.isEmpty())
        return;
    showInfo(ReadDiskInfo(m_root));
}

void TDriveInfo::showInfo(const TDiskInfo &info)
{
    m_info = info;
    if (m_images) {
        const QIcon icon = m_images->Icon(m_root);
        if (!icon.isNull())
            m_icon->setPixmap(icon.pixmap(32, 32));
    }
    m_fill = FillLevel(info.TotalBytes, info.FreeBytes);
    // the gauge counts kilobytes so a large drive fits an int
    m_gauge->setMaximum(int(std::min<qint64>(info.TotalBytes / 1024, INT_MAX)));
    // The used size is clamped to the gauge maximum, so a clamped total never shows a value above
    // a full bar.
    m_gauge->setValue(int(std::min<qint64>((info.TotalBytes - info.FreeBytes) / 1024, m_gauge->maximum())));
    m_icon->setToolTip(info.VolumeName);
    m_level->setText(levelText());
    recolour();
    if (m_detail) {
        if (m_images)
            m_detail->setSmallIcon(m_images->SmallIcon(m_root));
        m_detail->setInfo(info);
    }
}

QString TDriveInfo::levelText() const
{
    return FillLevelText(m_fill);
}

void TDriveInfo::recolour()
{
    QPalette p = m_level->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(LevelRgb(levelColour())));
    p.setColor(QPalette::WindowText, Qt::black);
    m_level->setPalette(p);
}

bool TDriveInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        Q_EMIT clicked();
    // The event is passed on and not consumed, so the children still handle their own clicks.
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
