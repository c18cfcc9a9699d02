// Example rename library without a description: the letters a-z of the file name become A-Z.
#include <string>

namespace {
thread_local std::string result;
}

extern "C" __attribute__((visibility("default"))) const char *Neuen_Dateinamen_bestimmen(const char *name)
{
    result = name ? name : "";
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return result.c_str();
}
