// Test library: by the start of the file name it answers with a name that climbs out of the folder
// ("up"), an absolute one ("abs"), a subfolder ("sub"), an empty text ("empty") or nothing ("null");
// other names come back unchanged.
#include <cstring>
#include <string>

namespace {
thread_local std::string result;
bool StartsWith(const char *s, const char *prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }
}

extern "C" __attribute__((visibility("default"))) const char *Neuen_Dateinamen_bestimmen(const char *name)
{
    if (StartsWith(name, "null"))
        return nullptr;
    if (StartsWith(name, "empty"))
        return "";
    if (StartsWith(name, "up"))
        result = std::string("../") + name;
    else if (StartsWith(name, "abs"))
        result = std::string("/tmp/") + name;
    else if (StartsWith(name, "sub"))
        result = std::string("sub/") + name;
    else
        result = name;
    return result.c_str();
}
