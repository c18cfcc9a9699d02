#pragma once
// One exclusion mask: an optional folder part and an optional name mask. The folder part must
// equal the end of the entry's folder without regard to case ("/Temp/" excludes every folder
// whose path ends in "/Temp/"); the name part is tested with SimpleMaskMatch, by base and
// extension when it has an extension, else by base alone.

#include <QString>

namespace varnelle {

class ExcludeMask
{
public:
    explicit ExcludeMask(const QString &mask);

    /// folder: with trailing "/"; name: the entry's name.
    bool matches(const QString &folder, const QString &name) const;

private:
    QString m_folder;   ///< empty: any folder
    QString m_base;
    QString m_ext;      ///< with its dot; empty when the name part has no extension
    bool m_hasName = false;
};

} // namespace varnelle
