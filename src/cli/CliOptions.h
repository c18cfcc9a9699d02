#pragma once
// The command line of varnelle-cli read into the rename settings: options with values, flags, the
// PATHs, and the rules with their options.

#include "core/rename/RenameSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace varnelle::cli {

/// The command line after the command word: options with values, flags and the PATHs.
struct Parsed
{
    QHash<QString, QString> values;
    QStringList flags;
    QStringList paths;
};

/// Splits the arguments; false with an error text for an option without value or given twice.
bool Parse(const QStringList &args, Parsed *out, QString *error);

/// Reads enumerated and numeric options, remembering the first error.
class Options
{
public:
    explicit Options(Parsed &p) : m_p(p) {}

    bool Has(const char *name) const { return m_p.values.contains(QLatin1String(name)); }
    bool Flag(const char *name) const { return m_p.flags.contains(QLatin1String(name)); }
    QString Text(const char *name, const QString &fallback = {});
    /// Required text option.
    QString Need(const char *name);
    template<typename E>
    E Choice(const char *name, std::initializer_list<std::pair<const char *, E>> choices, E fallback)
    {
        if (!Has(name)) {
            m_used.append(QLatin1String(name));
            return fallback;
        }
        const QString v = Text(name);
        for (const auto &[word, value] : choices)
            if (v == QLatin1String(word))
                return value;
        Fail(QStringLiteral("%1: unknown value \"%2\"").arg(QLatin1String(name), v));
        return fallback;
    }
    int Number(const char *name, int minimum, int maximum, int fallback);
    void Fail(const QString &e);
    /// The error, or one for an option that the command does not know.
    QString Error() const;

private:
    Parsed &m_p;
    QStringList m_used;
    QString m_error;
};

/// Settings of the store, then the command line's working folder, protocol name and language.
void ApplyCommon(Options &o, TRenameSettings &s);
/// The rule and its options.
void ApplyRule(Options &o, const QString &rule, TRenameSettings &s);
/// An absolute, cleaned path as given (links are not resolved: the link itself is renamed).
QString AbsolutePath(const QString &path);
/// The same against a known current folder (for long lists: no look-up per path).
QString AbsolutePath(const QString &path, const QString &currentFolder);
/// An absolute path without empty, "." or ".." components and without a trailing "/", which
/// AbsolutePath gives back as it is.
bool IsCleanAbsolute(QStringView path);
/// The three counter rules, which a recursive run cannot use.
bool IsCounterRule(const TRenameSettings &s);

} // namespace varnelle::cli
