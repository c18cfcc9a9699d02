// varnelle-cli: scripted batch renaming over the rename engine.
#include "cli/CliCommands.h"
#include "core/platform/PathNames.h"

#include <QCoreApplication>

#include <cstring>
#include <optional>

namespace {

/// Commands that read files and print, and nothing else: they start without the application
/// object (its event dispatcher and set-up cost more than the work on a short list).
bool NeedsNoApplication(int argc, char **argv)
{
    if (argc < 2)
        return true;
    const char *command = argv[1];
    const char *sub = argc > 2 ? argv[2] : "";
    return std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0
           || std::strcmp(command, "help") == 0 || std::strcmp(command, "jpeg-test") == 0
           || ((std::strcmp(command, "id3") == 0 || std::strcmp(command, "ttf") == 0) && std::strcmp(sub, "show") == 0);
}

} // namespace

int main(int argc, char **argv)
{
    std::optional<QCoreApplication> app;
    if (!NeedsNoApplication(argc, argv))
        app.emplace(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Helmwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnelle"));
    // the bytes as given: a path that is not valid UTF-8 must still name its file
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(varnelle::platform::DecodePath(QByteArray(argv[i])));
    return varnelle::cli::Run(args);
}
