#pragma once
// The computer information: a strip of drive bars beside four tabs (drive details, the fixed
// drives' capacity chart, system information, file types per fixed drive). Follows mounts and
// unmounts and refreshes single drives when told that something changed on them.

#include "core/common/Allgemein.h"
#include "core/sysinfo/DriveInfos.h"

#include <QList>
#include <QSet>
#include <QWidget>

class QMenu;
class QScrollArea;
class QTabWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace varnelle {

class CapacityChart;
class FileStatisticView;
class MessageSink;
class TBalloonHint;
class TDriveDetail;
class TDriveInfo;
class TShellImages;
class TSystemInfos;

enum TGraphicAlignment : quint8 { gaRight = 0, gaLeft = 1 };

class TComputerInfo : public QWidget
{
    Q_OBJECT
public:
    /// withSampler false keeps the system tab's sampler off (screenshots feed it).
    explicit TComputerInfo(QWidget *parent = nullptr, bool withSampler = true);
    ~TComputerInfo() override;

    TGraphicAlignment GraphicAlignment() const { return m_alignment; }
    void setGraphicAlignment(TGraphicAlignment alignment);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    Currency TresholdMin() const { return m_min; }
    Currency TresholdMax() const { return m_max; }
    bool setTresholdMin(Currency value);
    bool setTresholdMax(Currency value);
    void setMessageSink(MessageSink *sink);

    using DriveTypes = QSet<TDiskDriveType>;
    DriveTypes driveTypes() const { return m_types; }
    /// Shows the drives of these types (the popup menu toggles one type at a time).
    void ApplyDriveTypes(const DriveTypes &types);
    /// Re-reads the mount table: bars of new drives appear, those of gone drives go.
    void BuildDriveList();
    /// Refreshes the bar of the drive holding a path (a change was seen there), then the charts.
    void refreshDriveOf(const QString &path);
    void UpdateCapacityCharts();
    /// Stops the file-type scans (the window closes).
    void StopScan();

    QList<TDriveInfo *> bars() const { return m_bars; }
    /// The bars shown, in order.
    QList<TDriveInfo *> visibleBars() const;
    TDriveDetail *detailOf(const TDriveInfo *bar) const;
    QTabWidget *pages() const { return m_pages; }
    CapacityChart *capacityChart() const { return m_capacity; }
    TSystemInfos *systemInfos() const { return m_system; }
    FileStatisticView *fileStatistics() const { return m_files; }
    QMenu *popupMenu() const { return m_menu; }
    int stripWidth() const;

    /// The minimum size is set outright; no hint, so the hidden tab never sizes the tab area.
    QSize minimumSizeHint() const override { return QSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildMenu();
    void placeBars();
    void barClicked(TDriveInfo *bar);
    void pageChanged(int index);
    void layoutSides();
    void relabelHints();

    TGraphicAlignment m_alignment = gaLeft;
    TLanguage m_language = lgGerman;
    Currency m_min = ToCurrency(75);
    Currency m_max = ToCurrency(95);
    DriveTypes m_types;
    MessageSink *m_sink = nullptr;
    bool m_filesOpened = false;
    QList<TDriveInfo *> m_bars;
    QList<TDriveDetail *> m_details;
    TShellImages *m_images = nullptr;
    QHBoxLayout *m_sides = nullptr;
    QScrollArea *m_strip = nullptr;
    QWidget *m_stripContent = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QScrollArea *m_detailBox = nullptr;
    QVBoxLayout *m_detailLayout = nullptr;
    QTabWidget *m_pages = nullptr;
    CapacityChart *m_capacity = nullptr;
    TSystemInfos *m_system = nullptr;
    FileStatisticView *m_files = nullptr;
    QMenu *m_menu = nullptr;
    TBalloonHint *m_hint = nullptr;
};

} // namespace varnelle
