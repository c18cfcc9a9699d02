#include "core/sort/SortPlan.h"

#include <QDateTime>
#include <QSet>

namespace varnelle {

namespace {

QChar UpperAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

QString LowerAscii(QString s)
{
    for (QChar &c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return s;
}

/// The initial-sign filter: the base name's first sign within the range, and its length.
bool PassesInitialSign(const TSortParams &p, const QString &path)
{
    const QString base = ExtractBaseName(ExtractFileName(path));
    if (base.size() < p.minNameLength)
        return false;
    if (p.allInitials)
        return true;
    // A name with nothing before its extension is tested with its dot, like any other non-letter.
    const QChar first = base.isEmpty() ? QChar(u'.') : UpperAscii(base.at(0));
    return first >= p.fromSign && first <= p.toSign;
}

/// A series with "/" makes subfolders; one with "." or ".." parts would leave the root.
bool LeavesRoot(const QString &series)
{
    for (QStringView part : QStringView(series).split(u'/'))
        if (part == u"." || part == u"..")
            return true;
    return series.startsWith(u'/');
}

QString DateFolder(const TSortParams &p, qint64 modifiedMs)
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(modifiedMs).toLocalTime().date();
    const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString month = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    const QString year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    return p.dateFormat == dfMMDDYYYY ? month + u'-' + day + u'-' + year : day + u'-' + month + u'-' + year;
}

} // namespace

QString SortRoot(const QString &destination, const QString &currentFolder)
{
    return IncludeTrailingPathDelimiter(destination.isEmpty() ? currentFolder : destination);
}

QString SortTargetFolder(const TSortParams &p, const SortFile &file)
{
    const QString name = ExtractFileName(file.path);
    switch (p.criterion) {
    case scInitialSign: {
        if (!PassesInitialSign(p, file.path) || name.isEmpty())
            return {};
        // "." names no folder: such a file goes into the root itself.
        return name.at(0) == u'.' ? p.root : p.root + LowerAscii(name.left(1)) + u'/';
    }
    case scSymbolSeries:
        if (p.series.isEmpty() || !file.path.contains(p.series, Qt::CaseSensitive) || LeavesRoot(p.series))
            return {};
        return IncludeTrailingPathDelimiter(p.root + p.series);
    case scFileType: {
        const QString ext = ExtractFileExt(name);
        if (ext.size() <= 1)
            return p.root;
        return p.root + LowerAscii(ext.mid(1, 6)) + u'/';
    }
    case scFileSize:
        if (file.size == SortFile::kUnknown || file.size < p.minSize || file.size > p.maxSize)
            return {};
        return p.root + QString::number(p.minSize) + u'/';
    case scFileDate:
        if (file.modifiedMs == SortFile::kUnknown)
            return {};
        return p.root + DateFolder(p, file.modifiedMs) + u'/';
    }
    return {};
}

Expected<SortPlan, SortCheck> PlanSort(const TSortParams &p, const QList<SortFile> &files)
{
    if (p.criterion == scFileSize && p.maxSize < p.minSize)
        return unexpected(SortCheck{SortCheckCode::SizeRangeInverted, {}});
    SortPlan plan;
    QStringList folders;  // per kept entry, "" where the file stays
    for (const SortFile &f : files) {
        const QString folder = SortTargetFolder(p, f);
        // Files outside the size band stay where they are; under the other criteria they drop out.
        if (folder.isEmpty() && p.criterion != scFileSize && p.criterion != scFileDate)
            continue;
        plan.sources << f.path;
        plan.destinations << (folder.isEmpty() ? f.path : folder + ExtractFileName(f.path));
        folders << folder;
    }
    if (plan.sources.isEmpty())
        return unexpected(SortCheck{SortCheckCode::Silent, {}});
    if (p.criterion == scFileSize) {
        plan.folders << p.root + QString::number(p.minSize) + u'/';
        return plan;
    }
    // The first entry's folder first, then from the last entry to the first.
    QSet<QString> seen;
    auto note = [&plan, &seen](const QString &folder) {
        if (!folder.isEmpty() && !seen.contains(folder)) {
            seen.insert(folder);
            plan.folders << folder;
        }
    };
    note(folders.first());
    for (qsizetype i = folders.size() - 1; i >= 0; --i)
        note(folders.at(i));
    return plan;
}

} // namespace varnelle
