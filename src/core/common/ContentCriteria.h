#pragma once
// A phrase the file must contain, in UTF-8 or Windows-1252 text (PhraseSearch says how).

#include <QString>

namespace varnelle {

class TContentCriteria
{
public:
    QString phrase() const { return m_phrase; }
    void setPhrase(const QString &phrase);
    bool ignoreCase() const { return m_ignoreCase; }
    void setIgnoreCase(bool ignore) { m_ignoreCase = ignore; }
    bool wholeWord() const { return m_wholeWord; }
    void setWholeWord(bool whole) { m_wholeWord = whole; }

    /// The phrase's length in UTF-8 bytes; 0: no content test.
    int phraseLength() const { return m_length; }

    bool operator==(const TContentCriteria &o) const
    {
        return m_phrase == o.m_phrase && m_ignoreCase == o.m_ignoreCase && m_wholeWord == o.m_wholeWord;
    }

private:
    QString m_phrase;
    bool m_ignoreCase = true;
    bool m_wholeWord = false;
    int m_length = 0;
};

} // namespace varnelle
