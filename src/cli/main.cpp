// varnelle-cli: scripted batch renaming over the rename engine.
#include "cli/CliCommands.h"
#include "core/platform/PathNames.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Helmwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnelle"));
    // the bytes as given: a path that is not valid UTF-8 must still name its file
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(varnelle::platform::DecodePath(QByteArray(argv[i])));
    return varnelle::cli::Run(args);
}
