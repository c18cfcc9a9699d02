/*
 * Splits the mask once at construction into a folder part, a base and an extension, so that each
 * matches call only splits the entry's name and compares the pieces.
 */
#include "core/common/ExcludeMask.h"

#include "core/common/SimpleMaskMatch.h"

namespace varnelle {

ExcludeMask::ExcludeMask(const QString &mask)
{
    const qsizetype slash = mask.lastIndexOf(u'/');
    m_folder = mask.left(slash + 1);
    const QString name = mask.mid(slash + 1);
    m_hasName = !name.isEmpty();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        m_base = name;
    } else {
        m_base = name.left(dot);
        m_ext = name.mid(dot);
    }
}

bool ExcludeMask::matches(const QString &folder, const QString &name) const
{
    if (!m_folder.isEmpty() && !folder.endsWith(m_folder, Qt::CaseInsensitive))
        return false;
    // A mask ending in "/" has no name part and matches every entry of a matching folder.
    if (!m_hasName)
        return true;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QStringView base = dot < 0 ? QStringView(name) : QStringView(name).left(dot);
    if (m_ext.isEmpty())
        return SimpleMaskMatch(base, m_base);
    // A name without a dot is tested against the mask's extension as "." rather than as an empty
    // string.
    const QString ext = dot < 0 ? QStringLiteral(".") : name.mid(dot);
    return SimpleMaskMatch(ext, m_ext) && SimpleMaskMatch(base, m_base);
}

} // namespace varnelle
