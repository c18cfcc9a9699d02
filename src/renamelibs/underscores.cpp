// Example rename library: every space of the file name becomes an underscore.
#include <string>

namespace {
thread_local std::string result;  // stays valid until the next call, as the interface asks
}

extern "C" __attribute__((visibility("default"))) const char *Neuen_Dateinamen_bestimmen(const char *name)
{
    result = name ? name : "";
    for (char &c : result)
        if (c == ' ')
            c = '_';
    return result.c_str();
}

extern "C" __attribute__((visibility("default"))) const char *Funktions_Beschreibung()
{
    return "Replaces every space of the file name by an underscore.\r\n"
           "Example: \"my holiday.jpg\" becomes \"my_holiday.jpg\".";
}
