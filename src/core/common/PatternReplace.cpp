/*
 * Wraps one compiled regular expression for a test and for a global replace. appendReplaced copies
 * the text between matches as it is and expands the backslash escapes in the replacement once for
 * each match. An invalid pattern never matches and leaves the text unchanged.
 */
#include "core/common/PatternReplace.h"

namespace varnelle {

// This option makes \w, \d and the case classes follow Unicode rather than ASCII only.
PatternReplace::PatternReplace(const QString &pattern)
    : m_re(pattern, QRegularExpression::UseUnicodePropertiesOption)
{
}

bool PatternReplace::matches(const QString &text) const
{
    return isValid() && m_re.match(text).hasMatch();
}

void PatternReplace::appendReplaced(QString &out, const QString &text, QStringView replacement) const
{
    if (!isValid()) {
        out += text;
        return;
    }
    // done is the end of the last match. The text from there up to the next match goes out
    // unchanged.
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = m_re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(done, match.capturedStart() - done);
        for (qsizetype i = 0; i < replacement.size(); ++i) {
            const QChar c = replacement.at(i);
            // A backslash at the very end of the replacement, or one followed by any other
            // character, is copied literally.
            if (c == u'\\' && i + 1 < replacement.size()) {
                const QChar next = replacement.at(i + 1);
                if (next >= u'1' && next <= u'9') {
                    // A group number above the pattern's group count gives an empty view, so "\7"
                    // with two groups inserts nothing.
                    out += match.capturedView(next.unicode() - u'0');
                    ++i;
                    continue;
                }
                if (next == u'\\') {
                    out += u'\\';
                    ++i;
                    continue;
                }
            }
            out += c;
        }
        done = match.capturedEnd();
    }
    out += QStringView(text).mid(done);
}

} // namespace varnelle
