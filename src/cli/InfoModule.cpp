// The information commands live in a module beside the program, loaded when one of them runs:
// every other command starts without the picture-metadata library and its set-up.
#include "cli/InfoCommands.h"

#include "cli/ExitCodes.h"
#include "core/platform/DynamicLibrary.h"
#include "core/platform/OwnProcess.h"

#include <cstdio>
#include <string>

namespace varnelle::cli {

namespace {

using Entry = int (*)(const char *, const QStringList &);

/// The module's path: beside the program's own file (links resolved), as installed and as built.
std::string ModulePath()
{
    std::string dir = platform::ProgramFilePath();
    dir.resize(dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/') + 1);
    return dir + "varnelle-cli-info.so";
}

int RunInModule(const char *command, const QStringList &args)
{
    const std::string path = ModulePath();
    const char *why = nullptr;
    const auto entry = reinterpret_cast<Entry>(platform::ResidentSymbol(path.c_str(), "VarnelleInfoCommand", &why));
    if (!entry) {
        std::fprintf(stderr, "varnelle-cli: %s: cannot load the information commands: %s\n", command, why);
        return ExitFailed;
    }
    // left loaded: its static data may still be in use while the program exits
    return entry(command, args);
}

} // namespace

int RunInfo(const QStringList &args) { return RunInModule("info", args); }
int RunJpegHeader(const QStringList &args) { return RunInModule("jpeg-header", args); }
int RunBmpHeader(const QStringList &args) { return RunInModule("bmp-header", args); }
int RunIptc(const QStringList &args) { return RunInModule("iptc", args); }
int RunFontInfo(const QStringList &args) { return RunInModule("font-info", args); }

} // namespace varnelle::cli
