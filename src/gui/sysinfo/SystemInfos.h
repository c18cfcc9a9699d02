#pragma once
// The "System" tab: processor load and memory use refreshed every second by a sampler thread,
// the operating system's data and the processor's name, identifier, vendor, clock and MMX.

#include "core/common/Allgemein.h"
#include "core/sysinfo/SystemInfoData.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QTabWidget;

namespace varnelle {

class TThreadGetSysInfos;

class TSystemInfos : public QWidget
{
    Q_OBJECT
public:
    /// startSampler false leaves the sampler off (screenshots and tests feed values themselves).
    explicit TSystemInfos(QWidget *parent = nullptr, bool startSampler = true);
    ~TSystemInfos() override;

    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    /// A new load value; the same value again changes nothing.
    void ShowLoad(double percent);
    void ShowMemory(const MemoryStatus &status);
    void showProcessor(const QString &speedText, bool mmx);

    /// A label's text by object name (tests, screenshots).
    QString text(const QString &name) const;
    int loadRepaints() const { return m_loadRepaints; }

    QSize sizeHint() const override { return QSize(225, 180); }

private:
    QLabel *valueLabel(const QString &name, bool sunken);
    QWidget *usagePage();
    QWidget *systemPage();
    QWidget *cpuPage();
    void readData();

    TLanguage m_language = lgGerman;
    bool m_languageSet = false;
    std::optional<double> m_lastLoad;
    int m_loadRepaints = 0;
    bool m_mmx = false;
    bool m_mmxKnown = false;
    ProcessorData m_cpu;
    ProductData m_product;
    QTabWidget *m_tabs = nullptr;
    QProgressBar *m_cpuGauge = nullptr;
    QProgressBar *m_memGauge = nullptr;
    QHash<QString, QLabel *> m_labels;
    QList<std::pair<QGroupBox *, const void *>> m_groups;
    QList<std::pair<QLabel *, const void *>> m_captions;
    std::unique_ptr<TThreadGetSysInfos> m_sampler;
};

} // namespace varnelle
