#pragma once
// A shared object loaded for a short while (rename libraries are loaded per computation).

#include <QString>

namespace varnelle::platform {

class DynamicLibrary
{
public:
    DynamicLibrary();
    ~DynamicLibrary();  ///< unloads
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;

    /// An absolute path loads that file; a bare file name goes through the system's library search
    /// (never the current folder); a relative path with a folder is refused.
    bool Load(const QString &path, QString *error = nullptr);
    /// Address of an exported C symbol, nullptr when missing or not loaded.
    void *Resolve(const char *symbol) const;
    void Unload();
    bool IsLoaded() const;

private:
    void *m_handle = nullptr;
};

} // namespace varnelle::platform
