// varnelle-cli: scripted batch renaming over the rename engine.
#include "cli/CliCommands.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Helmwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnelle"));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return varnelle::cli::Run(args);
}
