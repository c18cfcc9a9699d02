/*
 * Reads the command line in two passes and then starts the user interface. InfoOption answers
 * --help and --version before any application object exists. ProgramPaths turns whatever remains
 * after the toolkit has taken its own options into paths. RunProgram then sets the style and icon
 * theme, builds the main window and runs the event loop. ProgramUsage is the text printed for
 * --help.
 */
#include "gui/shell/RunProgram.h"

#include "core/platform/PathNames.h"
#include "gui/shell/frmHaupt.h"

#include <QIcon>

#include <cstdio>
#include <cstring>

namespace varnelle {

const char *const ProgramUsage =
    "usage: varnelle [--help] [--version] [--] [PATH...]\n"
    "\n"
    "Opens the main window: two explorer panes over the tools (file information; renaming files\n"
    "by rules with preview and undo, attributes and time stamps, sorting; renaming folders,\n"
    "folder series and trees; the JPEG tester; icons).\n"
    "\n"
    "PATH arguments:\n"
    "  FOLDER              opens in the left pane; a second FOLDER opens in the right pane\n"
    "  FILE...             go into the rename tool's file list, which the left pane shows, with\n"
    "                      the explorer on the first file's folder: choose a rule and look at the\n"
    "                      preview; the files may come from one folder or from several\n"
    "Paths that do not exist are named in one message and left out; folders given along with\n"
    "files are left out too.\n"
    "\n"
    "options:\n"
    "  -h, --help          print this help and end\n"
    "  --version           print the program's version and end\n"
    "  --                  every argument after it is a PATH, even one that starts with \"-\"\n"
    "The toolkit's own options (-platform NAME, -style NAME, ...) are taken as well.\n"
    "\n"
    "Settings live in ~/.config/Helmwick/Varnelle.conf, the undo record in\n"
    "~/.local/share/Varnelle/. The search, the duplicate finder and the computer information are\n"
    "hidden at start; File > \"Show search, duplicates and computer information\" shows them.\n"
    "\n"
    "examples:\n"
    "  varnelle ~/Pictures              the folder in the left pane\n"
    "  varnelle a.jpg b.jpg             both files in the rename tool's file list\n"
    "\n"
    "Exit status: 0 the window was closed, 64 usage error.\n";

std::optional<int> InfoOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // Nothing after -- is an option here, so "varnelle -- --help" prints no help.
        if (std::strcmp(a, "--") == 0)
            break;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(ProgramUsage, stdout);
            // The first info option wins: "--version --help" prints only the version.
            return 0;
        }
        if (std::strcmp(a, "--version") == 0) {
            std::printf("varnelle %s\n", VARNELLE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

bool ProgramPaths(int argc, char **argv, QStringList *paths, QString *error)
{
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // Only the first -- ends the options; any later one is taken as a path.
        if (options && a == "--") {
            options = false;
            continue;
        }
        // A lone "-" is one byte long, so it counts as a path, not an option. Something like "-x"
        // before any -- stops the whole scan with an error.
        if (options && a.startsWith('-') && a.size() > 1) {
            *error = QStringLiteral("unknown option \"%1\"").arg(QString::fromLocal8Bit(a));
            return false;
        }
        // the bytes as given, so that a name that is not UTF-8 is still named exactly
        paths->append(platform::DecodePath(a));
    }
    return true;
}

int RunProgram(QApplication &app, const QStringList &paths)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Varnelle"));
    QApplication::setDesktopFileName(QStringLiteral("varnelle"));
    // /usr/share/icons is appended only when it is missing, before the theme is chosen, so that
    // theme lookups also search there.
    if (QIcon::themeSearchPaths().indexOf(QStringLiteral("/usr/share/icons")) < 0)
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("varnelle")));

    TFormHaupt window;
    // The language dialog comes before the window is shown, and the paths are opened only after
    // the window is maximized.
    window.ShowLanguageDialogAtStart();
    window.showMaximized();
    if (!paths.isEmpty())
        window.OpenPaths(paths);
    // Blocks until the loop ends; the window lives on this stack frame until then.
    return app.exec();
}

} // namespace varnelle
