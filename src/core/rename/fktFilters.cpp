/*
 * Stores filter flags as single bytes on a stream, matches display names against an extension mask
 * and a substring, and orders paths by the first number in their file names. SetMask splits a
 * '|'-separated mask into the extensions that Accept looks up. SortPathsByFirstNumber computes one
 * key per path and sorts keys and paths together.
 */
#include "core/rename/fktFilters.h"

#include <QIODevice>
#include <limits>

namespace varnelle {

namespace {

bool readBytes(QIODevice &stream, char *bytes, int count)
{
    // A short read counts as failure, so a truncated stream leaves the flags unchanged.
    return stream.read(bytes, count) == count;
}

} // namespace

bool TFilter::ReadFromStream(QIODevice &stream)
{
    char b = 0;
    if (!readBytes(stream, &b, 1))
        return false;
    // Any nonzero byte reads as true, while writing always emits 0 or 1.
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
    // Three bytes in the fixed order Active, ExtensionTest, SubstringTest, the same order
    // WriteToStream uses.
    char b[3] = {};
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

QString ExtractExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = name.lastIndexOf(u'/');
    // A dot counts only after the last slash, and the result keeps the dot. So "a.tar.gz" gives
    // ".gz", while "dir.x/name" and "name" give an empty string.
    if (dot < 0 || dot < slash)
        return {};
    return name.mid(dot);
}

void TNameFilter::SetMask(const QString &mask)
{
    // A mask equal to the current one, ignoring case, keeps the existing list.
    if (mask.compare(FMask, Qt::CaseInsensitive) == 0)
        return;
    FExtensions.clear();
    FMask = mask;
    const QStringList parts = mask.split(u'|');
    for (const QString &part : parts)
        FExtensions.append(ExtractExtension(part));
}

bool TNameFilter::Accept(const QString &displayName) const
{
    // An inactive filter accepts everything. With both tests on, the case-sensitive substring
    // check runs only after the extension matched.
    if (!Active)
        return true;
    bool result = true;
    if (ExtensionTest)
        result = FExtensions.contains(ExtractExtension(displayName.toLower()));
    if (SubstringTest && result)
        result = displayName.contains(Substring, Qt::CaseSensitive);
    return result;
}

qint64 FirstNumberOfFileName(const QString &path)
{
    // Example: "/x/IMG12b34.jpg" gives the name "IMG12b34". The scan skips to '1', reads "12" and
    // stops at 'b', so the result is 12. A name without digits gives 0.
    const qsizetype slash = path.lastIndexOf(u'/');
    QStringView name = QStringView(path).mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name = name.left(dot);
    qsizetype i = 0;
    while (i < name.size() && !(name[i] >= u'0' && name[i] <= u'9'))
        ++i;
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < name.size() && name[i] >= u'0' && name[i] <= u'9'; ++i) {
        const int digit = name[i].unicode() - u'0';
        // Saturates at the qint64 maximum instead of overflowing: once value * 10 + digit would
        // pass the limit, the value stays at the limit.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    return value;
}

namespace {

void quickSort(QList<qint64> &keys, QStringList &paths, qsizetype l, qsizetype r)
{
    // Quicksort that recurses into the left part and loops on the right part. Keys and paths are
    // swapped together so they stay aligned. Equal keys may change their relative order.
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
    if (paths.size() < 2)
        return;
    QList<qint64> keys;
    keys.reserve(paths.size());
    for (const QString &p : std::as_const(paths))
        keys.append(FirstNumberOfFileName(p));
    quickSort(keys, paths, 0, paths.size() - 1);
}

} // namespace varnelle
