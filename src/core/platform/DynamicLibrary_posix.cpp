#include "core/platform/DynamicLibrary.h"

#include "core/platform/PathNames.h"

#include <QFileInfo>
#include <QLibrary>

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
    // QLibrary encodes names as UTF-8 and would look up another file
    if (HasUndecodableBytes(path))
        return failWith(QStringLiteral("Cannot load \"%1\": the name is not valid UTF-8").arg(DisplayPath(path)));
    // An exact file, never a search along the library path under a similar name.
    const QFileInfo info(path);
    if (!info.isFile())
        return failWith(QStringLiteral("Cannot load \"%1\": no such file").arg(DisplayPath(path)));
    auto lib = std::make_unique<QLibrary>(info.absoluteFilePath());
    if (!lib->load())
        return failWith(QStringLiteral("Cannot load \"%1\": %2").arg(DisplayPath(path), lib->errorString()));
    m_lib = std::move(lib);
    return true;
}

void *DynamicLibrary::Resolve(const char *symbol) const
{
    if (!m_lib || !symbol)
        return nullptr;
    return reinterpret_cast<void *>(m_lib->resolve(symbol));
}

void DynamicLibrary::Unload()
{
    if (m_lib) {
        m_lib->unload();
        m_lib.reset();
    }
}

bool DynamicLibrary::IsLoaded() const
{
    return m_lib != nullptr;
}

} // namespace varnelle::platform
