// Processor, product and memory data from the texts the kernel gives, and the sampler's rhythm.
#include "core/sysinfo/SystemInfoData.h"
#include "core/sysinfo/ThreadGetSysInfos.h"

#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(SystemInfoData, ProcessorAndProductTexts)
{
    // The expected name shows that runs of blanks inside the value collapse to one and that blanks
    // at both ends are trimmed; the vendor comes from its own key on another line.
    const ProcessorData p = ProcessorDataFrom("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                              "model name\t:   Intel(R)  Core(TM)   i7 CPU  \n");
    EXPECT_EQ(p.name, "Intel(R) Core(TM) i7 CPU");
    EXPECT_EQ(p.vendor, "GenuineIntel");
    EXPECT_EQ(ProcessorDataFrom("processor\t: 0\n").name, "");  // no name line: an empty line shown

    // The text mixes a comment line, a double-quoted value, a single-quoted value and an unquoted
    // one, and each expected field comes back without its quotes.
    const ProductData d = ProductDataFrom("# comment\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                          "NAME='Debian'\nVERSION_ID=\"12\"\nID=debian\n");
    EXPECT_EQ(d.productName, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(d.version, "12");
    EXPECT_EQ(d.productId, "debian");
    // Without a PRETTY_NAME line, the plain NAME value becomes the product name.
    EXPECT_EQ(ProductDataFrom("NAME=Alpine\n").productName, "Alpine");
}

TEST(SystemInfoData, LoadBetweenTwoSamples)
{
    // Only the aggregate "cpu" line counts: 100+0+100+800 gives a total of 1000 with 800 idle, and
    // the "cpu0" line is ignored.
    const auto first = CpuTimesFrom("cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 2 3 4\n");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->total, 1000u);
    EXPECT_EQ(first->idle, 800u);
    // Each second sample is compared with the first. The expected loads match the busy share plus
    // 0.5, capped at 100. For example, 1000 more ticks with 600 more idle (500 idle, 100 iowait)
    // give 40 % busy and so 40.5. An unchanged sample has a total delta of zero and yields no
    // value.
    struct Case
    {
        const char *second;
        std::optional<double> load;
    } cases[] = {
        {"cpu  100 0 100 1800 0 0 0 0 0 0", 0.5},     // fully idle: 0.5 %
        {"cpu  500 0 100 1300 100 0 0 0 0 0", 40.5},  // iowait counts as idle
        {"cpu  1100 0 100 800 0 0 0 0 0 0", 100.0},   // clamped
        {"cpu  100 0 100 800 0 0 0 0 0 0", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcessorLoad(*first, *CpuTimesFrom(c.second)), c.load) << c.second;
    // Text without any "cpu" line gives no times at all.
    EXPECT_FALSE(CpuTimesFrom("intr 1 2 3\n"));
}

TEST(SystemInfoData, MemoryFiguresAndTexts)
{
    // Figures arrive in kB and are stored in bytes. The virtual figures add the swap to RAM:
    // 4000+2000 total and 1000+500 available. Availability comes from MemAvailable, not MemFree.
    const auto m = MemoryStatusFrom("MemTotal:  4000 kB\nMemFree: 100 kB\nMemAvailable: 1000 kB\n"
                                    "SwapTotal: 2000 kB\nSwapFree: 500 kB\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->totalPhysical, 4000u * 1024);
    EXPECT_EQ(m->availablePhysical, 1000u * 1024);
    EXPECT_EQ(m->totalVirtual, 6000u * 1024);
    EXPECT_EQ(m->availableVirtual, 1500u * 1024);
    // (4000 - 1000) / 4000 of the RAM is in use, so the load is 75; a zero total gives 0 rather
    // than a division by zero.
    EXPECT_DOUBLE_EQ(MemoryLoad(*m), 75.0);
    EXPECT_EQ(MemoryLoad(MemoryStatus()), 0.0);
    EXPECT_FALSE(MemoryStatusFrom("SwapTotal: 1 kB\n"));
    // The C locale fixes the decimal point as '.', so the texts are the same on any machine.
    // 2594.3 MHz is shown as 2.59 GHz.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(LoadText(0.5), " 0.5 % ");
    EXPECT_EQ(SpeedText(2594.3), "2.59 GHz ");
}

TEST(SystemInfoData, SamplerFirstSampleHasNoLoad)
{
    TThreadGetSysInfos sampler;
    std::vector<std::pair<std::optional<double>, MemoryStatus>> samples;
    QStringList speeds;
    QEventLoop loop;
    QObject::connect(&sampler, &TThreadGetSysInfos::sampled, &loop,
                     [&](std::optional<double> load, const MemoryStatus &m) {
                         samples.emplace_back(load, m);
                         if (samples.size() == 3)
                             loop.quit();
                     });
    QObject::connect(&sampler, &TThreadGetSysInfos::processorReady, &loop,
                     [&](const QString &speed, bool) { speeds << speed; });
    // This guard ends the loop after five seconds even if three samples never arrive, so the size
    // check then fails instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    sampler.start(50);
    loop.exec();
    ASSERT_EQ(samples.size(), 3u);
    // The first sample has no earlier CPU times to compare with, so only the second and later
    // samples carry a load.
    EXPECT_FALSE(samples[0].first.has_value());
    EXPECT_TRUE(samples[1].first.has_value());
    EXPECT_GT(samples[0].second.totalPhysical, 0u);
    // Three samples produce a single processor text, so the speed is reported once and not with
    // every sample.
    ASSERT_EQ(speeds.size(), 1);
    EXPECT_TRUE(speeds[0].endsWith(" GHz "));
    sampler.stop();  // returns promptly; a sample already queued may still arrive, none after it
}
