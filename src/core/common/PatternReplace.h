#pragma once
// Replace by regular expression (Perl-compatible, case-sensitive as the plain replace), shared by
// the rename tool's text layer and functions and by the folder rename. The pattern is compiled
// once; replacing costs one scan of the text. Safe on any thread (one object per thread or const use).

#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace varnelle {

class PatternReplace
{
public:
    explicit PatternReplace(const QString &pattern);

    bool isValid() const { return m_re.isValid(); }
    /// The library's description of what is wrong (English) and where: a character offset into
    /// the pattern. Both empty/0 for a valid pattern.
    QString errorString() const { return isValid() ? QString() : m_re.errorString(); }
    qsizetype errorOffset() const { return isValid() ? 0 : m_re.patternErrorOffset(); }

    /// True when the pattern matches somewhere in text.
    bool matches(const QString &text) const;
    /// Appends text with every match replaced by replacement, scanning from the left and going on
    /// behind each match. In the replacement "\1" to "\9" stand for the captures (empty when the
    /// group did not take part) and "\\" for one backslash; anything else is taken as it is.
    void appendReplaced(QString &out, const QString &text, QStringView replacement) const;
    QString replaced(const QString &text, QStringView replacement) const
    {
        QString out;
        appendReplaced(out, text, replacement);
        return out;
    }

private:
    QRegularExpression m_re;
};

} // namespace varnelle
