/*
 * Makes one fresh temporary root with mkdtemp and creates config, data, cache and runtime folders
 * below it. It points the XDG variables and HOME at them and returns the root.
 */
#include "TestEnv.h"

#include <QDir>
#include <cstdlib>
#include <sys/stat.h>

namespace varnelle::test {

QString setUpIsolatedEnvironment()
{
    QString root = QDir::tempPath() + "/varnelle-test-XXXXXX";
    QByteArray tmpl = root.toLocal8Bit();
    // mkdtemp fills in the XXXXXX in place; a failure aborts the whole run rather than going on
    // with the real home.
    if (!mkdtemp(tmpl.data()))
        std::abort();
    root = QString::fromLocal8Bit(tmpl);
    const char *vars[][2] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
                             {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto &v : vars) {
        const QString dir = root + "/" + v[1];
        // Each folder is made owner-only, which XDG_RUNTIME_DIR in particular requires.
        QDir().mkpath(dir);
        ::chmod(dir.toLocal8Bit().constData(), 0700);
        ::setenv(v[0], dir.toLocal8Bit().constData(), 1);
    }
    ::setenv("HOME", root.toLocal8Bit().constData(), 1);
    return root;
}

} // namespace varnelle::test
