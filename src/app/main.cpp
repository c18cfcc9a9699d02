// Program entry: until the main window is built, an empty window with the program's title.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varnelle V2.06 (Stand: 21.03.2008)"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
