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

    /// Loads the file at an absolute path (a relative one would depend on the current folder).
    bool Load(const QString &path, QString *error = nullptr);
    /// Loads a bare file name through the system's library search (LD_LIBRARY_PATH, the cache, the
    /// system folders), never from the current folder.
    bool LoadByName(const QString &name, QString *error = nullptr);
    /// Address of an exported C symbol, nullptr when missing or not loaded.
    void *Resolve(const char *symbol) const;
    void Unload();
    bool IsLoaded() const;

private:
    bool Open(const QByteArray &bytes, const QString &shown, QString *error);

    void *m_handle = nullptr;
};

/// Loads the file at `path` for the rest of the process (never unloaded) and returns the address
/// of an exported C symbol; nullptr when either step fails, with *error set to the system's reason.
void *ResidentSymbol(const char *path, const char *symbol, const char **error);

} // namespace varnelle::platform
