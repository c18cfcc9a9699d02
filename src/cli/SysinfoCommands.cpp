/*
 * Implements the drives, sysinfo and stats commands. Each one answers --help first, then parses
 * the rest with ToolArgs, turns a parse error or any leftover word into ArgsError, and prints
 * tab-separated lines through PrintFields. For stats, SIGINT is routed to the walk's JobControl
 * through a file-level pointer that InterruptScope sets and clears. An interrupted walk still
 * prints the rows it gathered and then exits with ExitFailed.
 */
#include "cli/SysinfoCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/platform/Drives.h"
#include "core/platform/FileOps.h"
#include "core/platform/Processor.h"
#include "core/sysinfo/DriveInfos.h"
#include "core/sysinfo/FileStatistic.h"
#include "core/sysinfo/FolderStatistic.h"
#include "core/sysinfo/SystemInfoData.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const DrivesUsage =
    "usage: varnelle-cli drives [--all]\n"
    "  One line per mounted drive (pseudo file systems left out), tab-separated:\n"
    "  mount point, drive type, file system, label, serial, total bytes, free bytes,\n"
    "  bytes per sector, sectors per cluster, total clusters, free clusters, fill level.\n"
    "  Without --all only fixed and CD-ROM drives, as the drive bars show at start.\n";

const char *const SysinfoUsage =
    "usage: varnelle-cli sysinfo\n"
    "  Processor, operating system and memory as \"key<TAB>value\" lines; takes one second\n"
    "  (the clock and the processor load are measured over it).\n";

const char *const StatsUsage =
    "usage: varnelle-cli stats folder [--bytes] DIR\n"
    "       varnelle-cli stats types MOUNTPOINT\n"
    "  folder: one line per row of the folder statistic: name, content, files, folders\n"
    "          (the first row is the folder's own files); --bytes prints byte counts as content.\n"
    "  types:  one line per file type of the drive: type, number of files, MByte.\n"
    "  Exit status 1 when the walk was interrupted.\n";

// The job that onInterrupt cancels. It is non-null only while an InterruptScope is alive, so a
// signal that arrives outside a stats walk cancels nothing.
JobControl *g_running = nullptr;

// Ctrl-C stops a long walk cleanly, so the rows gathered so far still print.
void onInterrupt(int)
{
    if (g_running)
        g_running->cancel();
}

// Holds the Ctrl-C handler for the lifetime of one stats walk. The destructor restores default
// SIGINT handling before it clears the pointer, so once the scope ends a Ctrl-C terminates the
// process as usual.
struct InterruptScope
{
    explicit InterruptScope(JobControl &c)
    {
        g_running = &c;
        std::signal(SIGINT, onInterrupt);
    }
    ~InterruptScope()
    {
        std::signal(SIGINT, SIG_DFL);
        g_running = nullptr;
    }
};

/// "--help" anywhere: the usage on standard output.
bool PrintsHelp(const QStringList &args, const char *usage)
{
    // The flag is looked for in every argument, including after the subcommand word, so "stats
    // folder DIR -h" also prints the usage and exits with ExitOk.
    if (!args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h")))
        return false;
    std::fputs(usage, stdout);
    return true;
}

QString number(quint64 v)
{
    return QString::number(v);
}

} // namespace

int RunDrives(const QStringList &args)
{
    if (PrintsHelp(args, DrivesUsage))
        return ExitOk;
    // Only --all is a flag here. Any other "--x" takes the next word as its value, and since
    // nothing reads it through text(), error() reports it as an option that does not belong here.
    ToolArgs a(args, {QStringLiteral("--all")});
    const bool all = a.flag("--all");
    // ToolArgs treats leftover words as paths, and drives accepts none.
    if (!a.error().isEmpty() || !a.files().isEmpty())
        return ArgsError(a.error().isEmpty() ? QStringLiteral("drives takes no PATH") : a.error(), DrivesUsage);
    for (const TDiskInfo &d : ReadAllDiskInfos()) {
        // Without --all, every drive type except fixed and CD-ROM is skipped.
        if (!all && d.DriveType != platform::dtFixed && d.DriveType != platform::dtCDROM)
            continue;
        PrintFields({d.Drive, DriveTypeName(d.DriveType), d.FileSystem, d.VolumeName, d.SerialText,
                     number(quint64(d.TotalBytes)), number(quint64(d.FreeBytes)), number(d.BytesPerSector),
                     number(d.SectorsPerCluster), number(d.TotalClusters), number(d.FreeClusters),
                     FillLevelText(FillLevel(d.TotalBytes, d.FreeBytes))});
    }
    return ExitOk;
}

int RunSysinfo(const QStringList &args)
{
    if (PrintsHelp(args, SysinfoUsage))
        return ExitOk;
    ToolArgs a(args, {});
    if (!a.error().isEmpty() || !a.files().isEmpty())
        return ArgsError(a.error().isEmpty() ? QStringLiteral("sysinfo takes no argument") : a.error(), SysinfoUsage);
    const ProcessorData cpu = ReadProcessorData();
    const ProductData os = ReadProductData();
    const platform::ProcessorId id = platform::IdentifyProcessor();
    // The CPU times are read just before and just after the 1000 ms clock measurement, so one
    // second serves for both the speed and the load.
    const std::optional<CpuTimes> before = ReadCpuTimes();
    const double mhz = platform::MeasureClockMHz(1000);
    const std::optional<CpuTimes> after = ReadCpuTimes();
    auto line = [](const char *key, const QString &value) { PrintFields({QLatin1String(key), value}); };
    line("processor", cpu.name);
    line("identifier", cpu.identifier);
    line("vendor", cpu.vendor);
    // A measurement of zero or less prints the key with an empty value instead of a speed.
    line("speed", mhz > 0 ? SpeedText(mhz).trimmed() : QString());
    line("mmx", id.mmx ? QStringLiteral("yes") : QStringLiteral("no"));
    line("product", os.productName);
    line("product-id", os.productId);
    line("version", os.version);
    line("kernel", os.servicePack);
    line("build", os.build);
    line("registered-for", os.owner);
    line("host", os.organisation);
    // If either time read fails, the load is nullopt and cpu-load is printed with an empty value.
    const std::optional<double> load = before && after ? ProcessorLoad(*before, *after) : std::nullopt;
    line("cpu-load", load ? LoadText(*load).trimmed() : QString());
    // When the memory status cannot be read, the five memory lines are left out entirely rather
    // than printed empty.
    if (const std::optional<MemoryStatus> m = ReadMemoryStatus()) {
        line("memory-load", LoadText(MemoryLoad(*m)).trimmed());
        // Bytes become KB by integer division, so 1536 bytes prints as 1.
        line("physical-total-kb", number(m->totalPhysical / 1024));
        line("physical-available-kb", number(m->availablePhysical / 1024));
        line("virtual-total-kb", number(m->totalVirtual / 1024));
        line("virtual-available-kb", number(m->availableVirtual / 1024));
    }
    return ExitOk;
}

int RunStats(const QStringList &args)
{
    if (PrintsHelp(args, StatsUsage))
        return ExitOk;
    // The subcommand word must come first; only the words after it, args.mid(1), go to ToolArgs.
    if (args.isEmpty() || (args.first() != u"folder" && args.first() != u"types"))
        return ArgsError(QStringLiteral("stats needs \"folder\" or \"types\""), StatsUsage);
    const bool folder = args.first() == u"folder";
    // --bytes is accepted by both subcommands but only changes the output of folder.
    ToolArgs a(args.mid(1), {QStringLiteral("--bytes")});
    const bool bytes = a.flag("--bytes");
    const QStringList paths = a.files();
    if (!a.error().isEmpty())
        return ArgsError(a.error(), StatsUsage);
    // The types mount point is checked the same way as a folder: exactly one path, and it must
    // exist as a directory.
    if (paths.size() != 1 || !platform::DirectoryExists(paths.first()))
        return ArgsError(QStringLiteral("stats %1 needs one existing folder").arg(args.first()), StatsUsage);
    JobControl control;
    // The scope is created before the walk starts, and its destructor removes the handler on both
    // return paths below.
    InterruptScope interrupt(control);
    const QString path = QDir::cleanPath(paths.first());
    if (folder) {
        const FolderStatisticReport r = RunFolderStatistic(path, control);
        for (const FolderStatisticRow &row : r.rows)
            PrintFields({row.name, bytes ? number(row.size) : ContentText(row.size),
                         row.files < 0 ? QString() : QString::number(row.files),
                         row.folders < 0 ? QString() : QString::number(row.folders)});
        // The rows are printed before the status is chosen, so an aborted walk still shows its
        // partial result.
        return r.aborted ? ExitFailed : ExitOk;
    }
    const FileStatisticReport r = ScanFileTypes(path, control);
    for (const TFileInfo &g : r.groups)
        PrintFields({g.Ext, QString::number(g.Count), DecimalText(double(g.Size) / (1024.0 * 1024.0), 3)});
    return r.stopped ? ExitFailed : ExitOk;
}

} // namespace varnelle::cli
