#include "core/platform/DynamicLibrary.h"

#include "core/platform/PathNames.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace varnelle::platform {

DynamicLibrary::DynamicLibrary() = default;

DynamicLibrary::~DynamicLibrary()
{
    Unload();
}

bool DynamicLibrary::Load(const QString &path, QString *error)
{
    Unload();
    auto failWith = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (path.isEmpty())
        return failWith(QStringLiteral("No library given"));
    QByteArray bytes;
    if (!EncodePath(path, &bytes))
        return failWith(QStringLiteral("Cannot load \"%1\": the name is not valid").arg(DisplayPath(path)));
    if (bytes.contains('/')) {
        // an exact file; a relative path would depend on the current folder
        struct stat st;
        if (!bytes.startsWith('/'))
            return failWith(QStringLiteral("Cannot load \"%1\": not an absolute path").arg(DisplayPath(path)));
        if (::stat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return failWith(QStringLiteral("Cannot load \"%1\": no such file").arg(DisplayPath(path)));
    }
    // A bare name goes through the system's search (LD_LIBRARY_PATH, the cache, the system
    // folders), which never looks in the current folder.
    void *handle = ::dlopen(bytes.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        return failWith(QStringLiteral("Cannot load \"%1\": %2").arg(DisplayPath(path), QString::fromLocal8Bit(why ? why : "")));
    }
    // an empty or relative entry in a search path means the current folder: never load from there
    struct link_map *map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || map->l_name[0] != '/') {
        ::dlclose(handle);
        return failWith(QStringLiteral("Cannot load \"%1\": found only through a relative search path").arg(DisplayPath(path)));
    }
    m_handle = handle;
    return true;
}

void *DynamicLibrary::Resolve(const char *symbol) const
{
    if (!m_handle || !symbol)
        return nullptr;
    return ::dlsym(m_handle, symbol);
}

void DynamicLibrary::Unload()
{
    if (m_handle) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

bool DynamicLibrary::IsLoaded() const
{
    return m_handle != nullptr;
}

} // namespace varnelle::platform
