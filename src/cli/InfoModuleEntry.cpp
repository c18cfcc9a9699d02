// The entry of the information commands' module: they alone need the picture-metadata library,
// so it is loaded only when one of them runs (see InfoModule.cpp).
#include "cli/InfoCommands.h"

#include <QtGlobal>

#include <cstring>

extern "C" Q_DECL_EXPORT int VarnelleInfoCommand(const char *command, const QStringList &args)
{
    using namespace varnelle::cli;
    const struct
    {
        const char *name;
        int (*run)(const QStringList &);
    } commands[] = {{"info", RunInfo},
                    {"jpeg-header", RunJpegHeader},
                    {"bmp-header", RunBmpHeader},
                    {"iptc", RunIptc},
                    {"font-info", RunFontInfo}};
    for (const auto &c : commands)
        if (std::strcmp(c.name, command) == 0)
            return c.run(args);
    return -1;
}
