#pragma once
// Icons and type texts of list entries, looked up by extension from the icon theme and the MIME
// database and cached, so a visible row costs a hash lookup. UI thread only.

#include <QIcon>
#include <QString>

namespace varnelle {

struct TExplorerEntry;

class TExplorerIcons
{
public:
    static QIcon Icon(const TExplorerEntry &entry);
    static QString TypeName(const TExplorerEntry &entry);
    /// A theme icon with fallbacks, or an empty icon.
    static QIcon Themed(const char *name, const char *fallback = nullptr);
};

} // namespace varnelle
