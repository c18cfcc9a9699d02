/*
 * Wraps dlopen, dlsym and dlclose for a DynamicLibrary that owns at most one handle at a time.
 * Load accepts only an absolute path to a regular file, and LoadByName accepts only a name without
 * a slash. Both then go through Open, which binds every symbol at once and refuses a library that
 * the loader found through a relative search entry. Resolve works only while a handle is held;
 * Unload and the destructor close it, and addresses taken from Resolve must not be used after
 * that. ResidentSymbol is separate from the class, and its handle is never kept or closed.
 */
#include "core/platform/DynamicLibrary.h"

#include "core/platform/PathNames.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace varnelle::platform {

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

DynamicLibrary::DynamicLibrary() = default;

DynamicLibrary::~DynamicLibrary()
{
    Unload();
}

bool DynamicLibrary::Load(const QString &path, QString *error)
{
    // Releasing any earlier library first means a failed load leaves the object unloaded, not
    // still holding the old library.
    Unload();
    QByteArray bytes;
    if (path.isEmpty() || !EncodePath(path, &bytes))
        return fail(error, QStringLiteral("No library given"));
    // an exact file; a relative path would depend on the current folder
    struct stat st;
    if (!bytes.startsWith('/'))
        return fail(error, QStringLiteral("Cannot load \"%1\": not an absolute path").arg(DisplayPath(path)));
    // stat follows links, so a link to a regular file passes, while a folder or a device does not.
    if (::stat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail(error, QStringLiteral("Cannot load \"%1\": no such file").arg(DisplayPath(path)));
    return Open(bytes, path, error);
}

bool DynamicLibrary::LoadByName(const QString &name, QString *error)
{
    Unload();
    QByteArray bytes;
    if (name.isEmpty() || !EncodePath(name, &bytes) || bytes.contains('/'))
        return fail(error, QStringLiteral("Cannot load \"%1\": not a bare file name").arg(DisplayPath(name)));
    return Open(bytes, name, error);
}

bool DynamicLibrary::Open(const QByteArray &bytes, const QString &shown, QString *error)
{
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of those seen by libraries loaded later.
    void *handle = ::dlopen(bytes.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        return fail(error, QStringLiteral("Cannot load \"%1\": %2").arg(DisplayPath(shown), QString::fromLocal8Bit(why ? why : "")));
    }
    // an empty or relative entry in a search path means the current folder: never load from there
    struct link_map *map = nullptr;
    // l_name is the path the loader actually opened; one that does not start with "/" came through
    // a relative search entry.
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || map->l_name[0] != '/') {
        ::dlclose(handle);
        return fail(error, QStringLiteral("Cannot load \"%1\": found only through a relative search path").arg(DisplayPath(shown)));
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

void *ResidentSymbol(const char *path, const char *symbol, const char **error)
{
    // The handle is not stored and never closed, so the library stays mapped and the returned
    // address stays usable for the rest of the process.
    void *module = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    void *entry = module ? ::dlsym(module, symbol) : nullptr;
    // dlerror reports the failure of whichever call, dlopen or dlsym, failed last.
    if (!entry && error)
        *error = ::dlerror();
    return entry;
}

} // namespace varnelle::platform
