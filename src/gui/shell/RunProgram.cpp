#include "gui/shell/RunProgram.h"

#include "gui/shell/frmHaupt.h"

#include <QIcon>

namespace varnelle {

int RunProgram(QApplication &app)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Varnelle"));
    QApplication::setDesktopFileName(QStringLiteral("varnelle"));
    if (QIcon::themeSearchPaths().indexOf(QStringLiteral("/usr/share/icons")) < 0)
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("varnelle")));

    TFormHaupt window;
    window.ShowLanguageDialogAtStart();
    window.showMaximized();
    return app.exec();
}

} // namespace varnelle
