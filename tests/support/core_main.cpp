#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The environment must be set before QCoreApplication exists; the root is removed after all
    // tests, and their result is returned.
    const QString root = varnelle::test::setUpIsolatedEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    QDir(root).removeRecursively();
    return rc;
}
