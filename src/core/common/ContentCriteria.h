#pragma once
// A phrase the file must contain. The phrase is matched as UTF-8 bytes through a byte map.

#include <QByteArray>
#include <QString>

namespace varnelle {

class TContentCriteria
{
public:
    QString phrase() const { return m_phrase; }
    void setPhrase(const QString &phrase);
    bool ignoreCase() const { return m_ignoreCase; }
    void setIgnoreCase(bool ignore);
    bool wholeWord() const { return m_wholeWord; }
    void setWholeWord(bool whole) { m_wholeWord = whole; }

    /// The phrase's bytes taken through the current byte map; recomputed on every change.
    const QByteArray &mappedPhrase() const { return m_mapped; }
    int phraseLength() const { return int(m_mapped.size()); }
    /// LowerMap when ignoring case, else SameMap.
    const unsigned char *byteMap() const;

    bool operator==(const TContentCriteria &o) const
    {
        return m_phrase == o.m_phrase && m_ignoreCase == o.m_ignoreCase && m_wholeWord == o.m_wholeWord;
    }

private:
    void remap();

    QString m_phrase;
    bool m_ignoreCase = true;
    bool m_wholeWord = false;
    QByteArray m_mapped;
};

} // namespace varnelle
