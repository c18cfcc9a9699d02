#pragma once
// A shared object loaded for a short while (rename libraries are loaded per computation).

#include <QString>
#include <memory>

class QLibrary;

namespace varnelle::platform {

class DynamicLibrary
{
public:
    DynamicLibrary();
    ~DynamicLibrary();  ///< unloads
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;

    bool Load(const QString &path, QString *error = nullptr);
    /// Address of an exported C symbol, nullptr when missing or not loaded.
    void *Resolve(const char *symbol) const;
    void Unload();
    bool IsLoaded() const;

private:
    std::unique_ptr<QLibrary> m_lib;
};

} // namespace varnelle::platform
