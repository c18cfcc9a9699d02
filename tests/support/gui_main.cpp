#include "TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QString root = varnelle::test::setUpIsolatedEnvironment();
    // A platform set by the caller is kept; otherwise offscreen lets the tests run without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A fixed style and icon theme replace whatever the desktop would pick.
    QApplication::setStyle("Fusion");
    QIcon::setThemeSearchPaths({"/usr/share/icons"});
    QIcon::setThemeName("Adwaita");
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    QDir(root).removeRecursively();
    return rc;
}
