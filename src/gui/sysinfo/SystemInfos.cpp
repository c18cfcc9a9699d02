/*
 * A three-tab system information widget. The constructor builds the usage, operating-system and
 * processor pages; valueLabel records each value label under its object name in m_labels, and
 * captions and group boxes are stored with pointers to their texts so setLanguage can label them
 * again. readData fills the fixed processor and product labels. When enabled, a sampler thread
 * feeds showProcessor once and ShowLoad and ShowMemory for each sample.
 */
#include "gui/sysinfo/SystemInfos.h"

#include "core/sysinfo/SysinfoTexts.h"
#include "core/sysinfo/ThreadGetSysInfos.h"
#include "gui/common/Gfvcl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace T = SysinfoTexts;

namespace {

QProgressBar *gauge(const QString &name)
{
    auto *g = new QProgressBar;
    g->setObjectName(name);
    // The range 0 to 1000 holds a percentage times ten, so a tenth of a percent still moves the
    // bar: 37.5 % becomes 375.
    g->setRange(0, 1000);
    g->setTextVisible(false);
    g->setFixedHeight(16);
    g->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                                    "QProgressBar::chunk { background: #0000DD; }"));
    return g;
}

} // namespace

TSystemInfos::TSystemInfos(QWidget *parent, bool startSampler) : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemInfos"));
    auto *back = new TGradientFill(this);
    back->setBeginColor(QColor(0xC0, 0xC0, 0xC0));
    back->setEndColor(Qt::white);
    back->setFillDirection(fdLeftToRight);
    back->setNumberOfColors(255);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(back);
    auto *inner = new QVBoxLayout(back);
    inner->setContentsMargins(2, 2, 2, 2);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("PageControlSystem"));
    inner->addWidget(m_tabs);
    m_tabs->addTab(usagePage(), QString());
    m_tabs->addTab(systemPage(), QString());
    m_tabs->addTab(cpuPage(), QString());
    // The labels are filled here and again by setLanguage just below, which calls readData on its
    // first pass.
    readData();
    setLanguage(lgGerman);
    if (startSampler) {
        m_sampler = std::make_unique<TThreadGetSysInfos>();
        connect(m_sampler.get(), &TThreadGetSysInfos::processorReady, this, &TSystemInfos::showProcessor);
        connect(m_sampler.get(), &TThreadGetSysInfos::sampled, this,
                [this](std::optional<double> load, const MemoryStatus &memory) {
                    if (load)
                        ShowLoad(*load);
                    ShowMemory(memory);
                });
        m_sampler->start();
    }
}

TSystemInfos::~TSystemInfos() = default;

QLabel *TSystemInfos::valueLabel(const QString &name, bool sunken)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (sunken)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_labels.insert(name, l);
    return l;
}

QWidget *TSystemInfos::usagePage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    // Stores the address of the title, not a copy, so every text passed in must outlive the
    // widget; each call here passes a SysinfoTexts member.
    const auto group = [this, v](const TLangText &title) {
        auto *g = new QGroupBox;
        m_groups.append({g, &title});
        v->addWidget(g);
        auto *grid = new QGridLayout(g);
        grid->setContentsMargins(4, 2, 4, 2);
        // Extra width is split 45 to 55 between the value column and the gauge column.
        grid->setColumnStretch(1, 45);
        grid->setColumnStretch(2, 55);
        return grid;
    };
    const auto row = [this](QGridLayout *grid, int r, const TLangText &caption, QLabel *value, QWidget *right) {
        auto *c = new QLabel;
        m_captions.append({c, &caption});
        grid->addWidget(c, r, 0);
        grid->addWidget(value, r, 1);
        if (right)
            grid->addWidget(right, r, 2);
    };
    QGridLayout *usage = group(T::GroupUsage);
    m_cpuGauge = gauge(QStringLiteral("GaugeCPU"));
    m_memGauge = gauge(QStringLiteral("GaugeMemory"));
    row(usage, 0, T::RowCpu, valueLabel(QStringLiteral("LabelCPU"), true), m_cpuGauge);
    row(usage, 1, T::RowMemory, valueLabel(QStringLiteral("LabelMemory"), true), m_memGauge);
    QGridLayout *physical = group(T::GroupPhysical);
    row(physical, 0, T::RowTotal, valueLabel(QStringLiteral("LabelPhysTotal"), true), nullptr);
    row(physical, 1, T::RowAvailable, valueLabel(QStringLiteral("LabelPhysAvail"), true), nullptr);
    QGridLayout *virt = group(T::GroupVirtual);
    row(virt, 0, T::RowTotal, valueLabel(QStringLiteral("LabelVirtTotal"), true), nullptr);
    row(virt, 1, T::RowAvailable, valueLabel(QStringLiteral("LabelVirtAvail"), true), nullptr);
    v->addStretch(1);
    return page;
}

QWidget *TSystemInfos::systemPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto *g = new QGroupBox;
    m_groups.append({g, &T::GroupInformation});
    v->addWidget(g);
    v->addStretch(1);
    auto *grid = new QGridLayout(g);
    grid->setContentsMargins(4, 2, 4, 2);
    // The organisation row has a null caption: its value sits in the next row under the owner
    // caption, and r still advances.
    const std::pair<const TLangText *, const char *> rows[] = {
        {&T::RowName, "LabelProductName"}, {&T::RowRegisteredFor, "LabelOwner"}, {nullptr, "LabelOrganisation"},
        {&T::RowId, "LabelProductId"},     {&T::RowVersion, "LabelVersion"},    {&T::RowServicePack, "LabelServicePack"},
        {&T::RowBuild, "LabelBuild"},
    };
    int r = 0;
    for (const auto &[caption, name] : rows) {
        if (caption) {
            auto *c = new QLabel;
            m_captions.append({c, caption});
            grid->addWidget(c, r, 0);
        }
        grid->addWidget(valueLabel(QLatin1String(name), false), r++, 1);
    }
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TSystemInfos::cpuPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto *g = new QGroupBox;
    m_groups.append({g, &T::GroupCpuData});
    v->addWidget(g);
    v->addStretch(1);
    auto *grid = new QGridLayout(g);
    grid->setContentsMargins(4, 2, 4, 2);
    int r = 0;
    // Name, identifier and vendor span both columns, centred, at rows 0 to 2; speed and MMX follow
    // at rows 3 and 4.
    for (const char *name : {"LabelCpuName", "LabelCpuIdentifier", "LabelCpuVendor"}) {
        QLabel *l = valueLabel(QLatin1String(name), false);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, r++, 0, 1, 2);
    }
    for (const auto &[caption, name] : {std::pair{&T::RowSpeed, "LabelSpeed"}, std::pair{&T::RowMmx, "LabelMmx"}}) {
        auto *c = new QLabel;
        m_captions.append({c, caption});
        grid->addWidget(c, r, 0);
        grid->addWidget(valueLabel(QLatin1String(name), false), r++, 1);
    }
    return page;
}

void TSystemInfos::readData()
{
    // Processor and product data are read again on each call, and every effective setLanguage
    // calls this.
    m_cpu = ReadProcessorData();
    m_product = ReadProductData();
    const QString blank = QStringLiteral(" ");
    m_labels[QStringLiteral("LabelCpuName")]->setText(m_cpu.name);
    m_labels[QStringLiteral("LabelCpuIdentifier")]->setText(m_cpu.identifier);
    m_labels[QStringLiteral("LabelCpuVendor")]->setText(m_cpu.vendor);
    m_labels[QStringLiteral("LabelProductName")]->setText(m_product.productName + blank);
    m_labels[QStringLiteral("LabelOwner")]->setText(m_product.owner + blank);
    m_labels[QStringLiteral("LabelOrganisation")]->setText(m_product.organisation + blank);
    m_labels[QStringLiteral("LabelProductId")]->setText(m_product.productId + blank);
    m_labels[QStringLiteral("LabelVersion")]->setText(m_product.version + blank);
    m_labels[QStringLiteral("LabelServicePack")]->setText(m_product.servicePack + blank);
    m_labels[QStringLiteral("LabelBuild")]->setText(m_product.build + blank);
}

void TSystemInfos::setLanguage(TLanguage language)
{
    // The first call always applies, even for the default lgGerman; later calls with the unchanged
    // language return here.
    if (m_languageSet && language == m_language)
        return;
    m_languageSet = true;
    m_language = language;
    // Languages other than English and German are stored but change no text, and readData is
    // skipped as well.
    if (language != lgEnglish && language != lgGerman)
        return;
    m_tabs->setTabText(0, LangStr(T::TabUsage, language));
    m_tabs->setTabText(1, LangStr(T::TabOperatingSystem, language));
    m_tabs->setTabText(2, LangStr(T::TabCpu, language));
    for (const auto &[box, text] : m_groups)
        box->setTitle(LangStr(*static_cast<const TLangText *>(text), language));
    for (const auto &[label, text] : m_captions)
        label->setText(LangStr(*static_cast<const TLangText *>(text), language));
    // Until showProcessor has reported, the MMX label stays empty rather than saying no.
    if (m_mmxKnown)
        m_labels[QStringLiteral("LabelMmx")]->setText(LangStr(m_mmx ? T::Yes : T::No, language));
    readData();
}

void TSystemInfos::ShowLoad(double percent)
{
    // Repeating the last value changes nothing, so m_loadRepaints counts only real changes.
    if (m_lastLoad && *m_lastLoad == percent)
        return;
    m_lastLoad = percent;
    ++m_loadRepaints;
    // Scaled by ten to the gauge range: 42.3 becomes 423.
    m_cpuGauge->setValue(int(percent * 10));
    m_labels[QStringLiteral("LabelCPU")]->setText(LoadText(percent));
}

void TSystemInfos::ShowMemory(const MemoryStatus &status)
{
    // The memory load uses the same times-ten scale on its gauge as the processor load.
    const double load = MemoryLoad(status);
    m_memGauge->setValue(int(load * 10));
    m_labels[QStringLiteral("LabelMemory")]->setText(LoadText(load));
    // Whole kilobytes by integer division with a trailing space: 8589934592 bytes shows "8388608
    // ".
    const auto kb = [](quint64 bytes) -> QString { return QString::number(bytes / 1024) + u' '; };
    m_labels[QStringLiteral("LabelPhysTotal")]->setText(kb(status.totalPhysical));
    m_labels[QStringLiteral("LabelPhysAvail")]->setText(kb(status.availablePhysical));
    m_labels[QStringLiteral("LabelVirtTotal")]->setText(kb(status.totalVirtual));
    m_labels[QStringLiteral("LabelVirtAvail")]->setText(kb(status.availableVirtual));
}

void TSystemInfos::showProcessor(const QString &speedText, bool mmx)
{
    m_mmx = mmx;
    m_mmxKnown = true;
    m_labels[QStringLiteral("LabelSpeed")]->setText(speedText);
    // m_mmx and m_mmxKnown let a later setLanguage relabel this value.
    m_labels[QStringLiteral("LabelMmx")]->setText(LangStr(mmx ? T::Yes : T::No, m_language));
}

QString TSystemInfos::text(const QString &name) const
{
    // Unknown names give a null pointer from value(), so the result is an empty string.
    const QLabel *l = m_labels.value(name);
    return l ? l->text() : QString();
}

} // namespace varnelle
