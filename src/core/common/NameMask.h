#pragma once
// A listing mask ("*.txt", "a?c*", "*.*") tested against names as the kernel gives them (UTF-8
// bytes). Letters compare without case as the listing did where these masks come from; "*.*"
// matches every name, a mask ending in "." also matches names without an extension.

#include <QByteArray>
#include <QString>

namespace varnelle {

class NameMask
{
public:
    explicit NameMask(const QString &mask);

    bool matches(const char *name, size_t length) const;
    bool matchesAll() const { return m_all; }

private:
    bool globMatch(const char *name, size_t length, const QByteArray &pattern) const;
    bool foldedMatch(const char *name, size_t length) const;

    QByteArray m_pattern;       ///< ASCII letters folded to lower case
    QByteArray m_withoutDot;    ///< the pattern without its trailing ".", when it has one
    QString m_folded;           ///< case-folded mask, for masks with non-ASCII characters
    bool m_all = false;
    bool m_ascii = true;
};

} // namespace varnelle
