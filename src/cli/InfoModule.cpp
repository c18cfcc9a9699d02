// The information commands live in a module beside the program, loaded when one of them runs:
// every other command starts without the picture-metadata library and its set-up.
#include "cli/InfoCommands.h"

#include "cli/CliCommands.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace varnelle::cli {

namespace {

using Entry = int (*)(const char *, const QStringList &);

/// The module's path: beside the program's own file (links resolved), as installed and as built.
std::string ModulePath()
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string();
    dir.resize(dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/') + 1);
    return dir + "varnelle-cli-info.so";
}

int RunInModule(const char *command, const QStringList &args)
{
    const std::string path = ModulePath();
    void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<Entry>(::dlsym(module, "VarnelleInfoCommand")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "varnelle-cli: %s: cannot load the information commands: %s\n", command, ::dlerror());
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
