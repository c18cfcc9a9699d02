/*
 * Loads a rename library and calls its two C exports: the name export through a library object the
 * RenameLibrary owns and keeps between calls, and the description export through a library opened
 * for that one call only. Open trims the box entry and passes it to ResolvePath, which tries the
 * program's folder for a bare name. The library is then loaded by path when the result contains
 * "/", otherwise through the system's search. newName encodes the file name, calls the export,
 * decodes the answer and marks any name that IsContainedName rejects as Refused. loadNameFunction
 * must succeed before newName answers anything.
 */
#include "core/rename/RenameLibrary.h"

#include "core/common/Allgemein.h"
#include "core/platform/DynamicLibrary.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/rename/RenameOperations.h"

#include <QCoreApplication>

namespace varnelle {

namespace {

using DescriptionFunction = const char *(*)();
// These symbol names are looked up exactly as written, so a library must export them under these
// names.
constexpr const char *NewNameExport = "Neuen_Dateinamen_bestimmen";
constexpr const char *DescriptionExport = "Funktions_Beschreibung";

/// The program's folder first for a bare name, then the system's search; a path as it is.
bool Open(platform::DynamicLibrary &library, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QString path = RenameLibrary::ResolvePath(trimmed);
    // A hit in the program's folder comes back joined with that folder and so contains "/"; a name
    // not found there stays bare and goes to LoadByName.
    return path.contains(u'/') ? library.Load(path) : library.LoadByName(path);
}

} // namespace

RenameLibrary::RenameLibrary() : m_library(std::make_unique<platform::DynamicLibrary>()) {}
RenameLibrary::~RenameLibrary() = default;

QString RenameLibrary::ResolvePath(const QString &name)
{
    // Without a QCoreApplication instance there is no program folder, so the name is returned
    // unchanged; for "x.so" the program folder's "x.so" wins when that file exists.
    if (!name.contains(u'/') && QCoreApplication::instance()) {
        const QString local = PathJoin(QCoreApplication::applicationDirPath(), name);
        if (platform::FileExists(local))
            return local;
    }
    return name;
}

bool RenameLibrary::loadNameFunction(const QString &name)
{
    // Cleared first, so a failed load leaves newName answering None instead of calling the export
    // of an earlier library.
    m_newName = nullptr;
    if (!Open(*m_library, name))
        return false;
    m_newName = reinterpret_cast<NewNameFunction>(m_library->Resolve(NewNameExport));
    return m_newName != nullptr;
}

LibraryName RenameLibrary::newName(const QString &fileName) const
{
    if (!m_newName)
        return {};
    const QByteArray argument = platform::EncodePath(fileName);
    const char *result = m_newName(argument.constData());
    // A null and an empty answer both mean None: the file keeps its name.
    if (!result || !*result)
        return {};
    // The returned name is kept for Refused too, so the notice can show it.
    LibraryName answer{LibraryName::Name, platform::DecodePath(QByteArray(result))};
    if (!renameops::IsContainedName(answer.name))
        answer.kind = LibraryName::Refused;
    return answer;
}

std::optional<QString> RenameLibrary::Description(const QString &name)
{
    // A local object that lives only for this call; the export's text is copied into a QString
    // before it goes out of scope.
    platform::DynamicLibrary library;
    if (!Open(library, name))
        return std::nullopt;
    const auto function = reinterpret_cast<DescriptionFunction>(library.Resolve(DescriptionExport));
    if (!function)
        return std::nullopt;
    const char *text = function();
    // A null text gives an empty description, not nullopt: nullopt is kept for a missing library
    // or export.
    QString description = text ? QString::fromUtf8(text) : QString();
    description.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return description;
}

} // namespace varnelle
