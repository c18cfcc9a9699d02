#include "gui/shell/Application.h"

#include "gui/shell/frmHaupt.h"

#include <QIcon>

#include <cstdio>

namespace varnelle {

namespace {

std::function<void(const QString &)> &ErrorHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleApplicationException(std::current_exception());
    }
    return false;
}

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

void SetApplicationErrorHandler(std::function<void(const QString &)> handler)
{
    ErrorHandler() = std::move(handler);
}

void HandleApplicationException(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    // Keep the program running, but never hide the failure.
    std::fprintf(stderr, "varnelle: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    try {
        if (ErrorHandler())
            ErrorHandler()(text);
    } catch (...) {
    }
}

} // namespace varnelle
