/*
 * Answers questions about the running program from the kernel: its own file, whether standard
 * input is a terminal, and a stream's regular-file size.
 */
#include "core/platform/OwnProcess.h"

#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

std::string ProgramFilePath()
{
    char self[4096];
    // readlink writes no terminating NUL, so the returned length builds the string.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, size_t(n)) : std::string();
}

bool StandardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

qint64 RegularFileSizeOf(std::FILE *stream)
{
    struct stat st;
    if (::fstat(fileno(stream), &st) == 0 && S_ISREG(st.st_mode))
        return qint64(st.st_size);
    return -1;
}

} // namespace varnelle::platform
