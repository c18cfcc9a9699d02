#pragma once
// A rename library (shared object with C exports, UTF-8 strings): found, loaded, asked for names.
// Names it returns are contained: one that would leave the file's folder (absolute, "..") is
// refused, never used.

#include <QString>
#include <memory>
#include <optional>

namespace varnelle {

namespace platform { class DynamicLibrary; }

/// What a library answered for one file name.
struct LibraryName
{
    enum Kind : quint8 { None, Name, Refused } kind = None;
    QString name;   ///< the returned name (for Refused too, to show it)
};

class RenameLibrary
{
public:
    RenameLibrary();
    ~RenameLibrary();
    RenameLibrary(const RenameLibrary &) = delete;
    RenameLibrary &operator=(const RenameLibrary &) = delete;

    /// A bare file name is looked for in the program's folder first, then by the system's search.
    static QString ResolvePath(const QString &name);

    /// Loads the library of the box entry and finds its name export; false when either is missing.
    bool loadNameFunction(const QString &name);
    /// The library's answer for an in-folder file name. Only after loadNameFunction succeeded.
    LibraryName newName(const QString &fileName) const;

    /// The text of the library's description export ("\r\n" made "\n"); nullopt when the library
    /// or the export is missing.
    static std::optional<QString> Description(const QString &name);

private:
    std::unique_ptr<platform::DynamicLibrary> m_library;
    using NewNameFunction = const char *(*)(const char *);
    NewNameFunction m_newName = nullptr;
};

} // namespace varnelle
