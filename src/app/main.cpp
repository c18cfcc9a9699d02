// Program entry: help and version without a window, then the application with its error handler,
// the paths it was started with and the program itself.
#include "gui/shell/Application.h"
#include "gui/shell/RunProgram.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (const std::optional<int> status = varnelle::InfoOption(argc, argv))
        return *status;
    varnelle::TApplication app(argc, argv);
    QStringList paths;
    QString error;
    if (!varnelle::ProgramPaths(argc, argv, &paths, &error)) {
        std::fprintf(stderr, "varnelle: %s\n\n%s", qPrintable(error), varnelle::ProgramUsage);
        return 64;
    }
    return varnelle::RunProgram(app, paths);
}
