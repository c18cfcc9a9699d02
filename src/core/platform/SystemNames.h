#pragma once
// Names the operating system gives itself and the user (uname, the password database).

#include <QString>

namespace varnelle::platform {

struct SystemNames
{
    QString kernelRelease;  ///< "6.1.0-18-amd64"
    QString kernelBuild;    ///< "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01)"
    QString userFullName;   ///< the first field of the user's comment, may be empty
    QString userName;       ///< the login name
};

SystemNames ReadSystemNames();

} // namespace varnelle::platform
