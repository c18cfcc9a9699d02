/*
 * Implements the persistent name filter, which stores each boolean as one byte, 0 or 1, and sorts
 * paths by the number FirstNumber finds in each. SetMask turns a mask separated by "|" into the
 * extension list that Accept compares against. The sort works out every key once, then swaps keys
 * and paths in step so that they stay paired.
 */
#include "core/common/fktFilters.h"

#include "core/common/Allgemein.h"

#include <QIODevice>
#include <limits>

namespace varnelle {

namespace {

bool readBytes(QIODevice &stream, char *bytes, int count)
{
    return stream.read(bytes, count) == count;
}

} // namespace

bool TFilter::ReadFromStream(QIODevice &stream)
{
    char b = 0;
    if (!readBytes(stream, &b, 1))
        return false;
    // Any non-zero byte reads as true.
    Active = b != 0;
    return true;
}

bool TFilter::WriteToStream(QIODevice &stream) const
{
    const char b = Active ? 1 : 0;
    return stream.write(&b, 1) == 1;
}

bool TNameFilter::ReadFromStream(QIODevice &stream)
{
    char b[3] = {};
    // All three bytes are read before any field is set, so a short stream leaves the filter as it
    // was.
    if (!readBytes(stream, b, 3))
        return false;
    Active = b[0] != 0;
    ExtensionTest = b[1] != 0;
    SubstringTest = b[2] != 0;
    return true;
}

bool TNameFilter::WriteToStream(QIODevice &stream) const
{
    const char b[3] = {char(Active ? 1 : 0), char(ExtensionTest ? 1 : 0), char(SubstringTest ? 1 : 0)};
    return stream.write(b, 3) == 3;
}

void TNameFilter::SetMask(const QString &mask)
{
    // The comparison ignores case, so a new mask that differs only in case keeps the old extension
    // list.
    if (mask.compare(FMask, Qt::CaseInsensitive) == 0)
        return;
    FExtensions.clear();
    FMask = mask;
    const QStringList parts = mask.split(u'|');
    for (const QString &part : parts)
        FExtensions.append(ExtractFileExt(part));
}

bool TNameFilter::Accept(const QString &displayName) const
{
    if (!Active)
        return true;
    bool result = true;
    if (ExtensionTest)
        result = FExtensions.contains(ExtractFileExt(displayName.toLower()));
    if (SubstringTest && result)
        result = displayName.contains(Substring, Qt::CaseSensitive);
    return result;
}

namespace {

// Hoare-style partition around the middle key: the left part recurses, and the outer loop then
// goes on with the right part instead of recursing.
void quickSort(QList<qint64> &keys, QStringList &paths, qsizetype l, qsizetype r)
{
    qsizetype i = l;
    do {
        i = l;
        qsizetype j = r;
        const qint64 pivot = keys[(l + r) / 2];
        do {
            while (keys[i] < pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (i <= j) {
                keys.swapItemsAt(i, j);
                paths.swapItemsAt(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            quickSort(keys, paths, l, j);
        l = i;
    } while (i < r);
}

} // namespace

void SortPathsByFirstNumber(QStringList &paths)
{
    // An empty list would index keys[0] on its first pivot, and one element is already sorted.
    if (paths.size() < 2)
        return;
    QList<qint64> keys;
    keys.reserve(paths.size());
    for (const QString &p : std::as_const(paths))
        keys.append(FirstNumber(p));
    quickSort(keys, paths, 0, paths.size() - 1);
}

} // namespace varnelle
