// Program entry: the application with its error handler, the main window, the language dialog on
// a first start, the message loop.
#include "gui/shell/Application.h"
#include "gui/shell/frmHaupt.h"

#include <QIcon>

int main(int argc, char **argv)
{
    varnelle::TApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Varnelle"));
    if (QIcon::themeSearchPaths().indexOf(QStringLiteral("/usr/share/icons")) < 0)
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Adwaita"));

    varnelle::TFormHaupt window;
    window.ShowLanguageDialogAtStart();
    window.showMaximized();
    return app.exec();
}
