#pragma once
// Item filters of the explorer filter box and the IPTC tag dialog, and the file list's sort key.

#include <QString>
#include <QStringList>

class QIODevice;

namespace varnelle {

/// A persistent filter: only Active is stored (one byte).
class TFilter
{
public:
    virtual ~TFilter() = default;

    bool Active = false;

    /// True when the item with this display name passes.
    virtual bool Accept(const QString &displayName) const = 0;
    /// Reads the stored fields; false (fields unchanged) when the stream ends early.
    virtual bool ReadFromStream(QIODevice &stream);
    virtual bool WriteToStream(QIODevice &stream) const;
};

/// Filters by extension list (from a mask such as "*.jpg|*.jpeg") and by a substring.
class TNameFilter : public TFilter
{
public:
    bool ExtensionTest = false;
    bool SubstringTest = false;
    QString Substring;

    QString Mask() const { return FMask; }
    /// Splits the mask at "|" and keeps each part's extension (from the last "."); a mask equal to
    /// the current one without regard to case changes nothing.
    void SetMask(const QString &mask);
    const QStringList &Extensions() const { return FExtensions; }

    /// Extensions compare exactly with the lower-cased name's extension, so a mask written in
    /// upper case matches no file; the substring test is case-sensitive.
    bool Accept(const QString &displayName) const override;
    /// Active, ExtensionTest, SubstringTest: one byte each.
    bool ReadFromStream(QIODevice &stream) override;
    bool WriteToStream(QIODevice &stream) const override;

private:
    QString FMask;
    QStringList FExtensions;
};

/// Sorts full paths by FirstNumber of their file names, ascending, with the classic
/// unstable quicksort (middle element as pivot): equal keys may change their relative order.
void SortPathsByFirstNumber(QStringList &paths);

} // namespace varnelle
