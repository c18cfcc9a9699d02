#pragma once
// One match of a search: the folder and the entry found. Size and time stamps are read only when
// a criterion or the caller needs them; unread values are kNotRead.

#include <QString>
#include <limits>

namespace varnelle {

struct FoundFile
{
    static constexpr qint64 kNotRead = std::numeric_limits<qint64>::min();

    QString folder;            ///< with trailing "/"
    QString name;
    quint32 attributes = 0;    ///< ff* bits that were read (always ffDirectory, and ffHidden for dot names)
    bool isFolder = false;
    qint64 size = kNotRead;
    qint64 createdNs = kNotRead;   ///< ns since 1970-01-01 UTC
    qint64 modifiedNs = kNotRead;
    qint64 accessedNs = kNotRead;

    QString path() const { return folder + name; }
};

} // namespace varnelle
