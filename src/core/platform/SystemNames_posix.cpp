/*
 * Fills SystemNames from uname and from the password entry of the real user id, leaving fields
 * empty when either call fails.
 */
#include "core/platform/SystemNames.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace varnelle::platform {

SystemNames ReadSystemNames()
{
    SystemNames n;
    struct utsname u;
    if (::uname(&u) == 0) {
        n.kernelRelease = QString::fromUtf8(u.release);
        n.kernelBuild = QString::fromUtf8(u.version);
    }
    if (const passwd *pw = ::getpwuid(::getuid())) {
        // A comment field of "Full Name,Room,," yields "Full Name".
        n.userFullName = QString::fromUtf8(pw->pw_gecos).section(u',', 0, 0).trimmed();
        n.userName = QString::fromUtf8(pw->pw_name);
    }
    return n;
}

} // namespace varnelle::platform
