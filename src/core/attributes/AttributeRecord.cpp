#include "core/attributes/AttributeRecord.h"

#include "core/platform/FileTimes.h"

#include <QLocale>

namespace varnelle {

int RecordLength(TAttrChangeMode mode)
{
    switch (mode) {
    case acmAttributes: return 2;
    case acmAttributesDateTime: return 5;
    default: return 4;
    }
}

QString StampNumber(const QDateTime &local)
{
    if (!local.isValid())
        return QStringLiteral("0");
    return QString::number(platform::ToTDateTime(local), 'g', 15);
}

bool ParseStampNumber(const QString &text, const QTimeZone &zone, QDateTime *local)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');  // a record written under another locale
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    if (v == 0.0) {
        *local = QDateTime();
        return true;
    }
    // read as a plain wall-clock value first: UTC needs no time-zone lookup
    const QDateTime wall = platform::FromTDateTime(v, Qt::UTC);
    *local = wall.isValid() ? QDateTime(wall.date(), wall.time(), zone) : QDateTime();
    return local->isValid();
}

QStringList FormatRecordEntry(TAttrChangeMode mode, const AttributeRecordEntry &entry)
{
    QStringList lines{entry.path};
    if (ChangesTimes(mode))
        lines << StampNumber(entry.creation) << StampNumber(entry.lastWrite) << StampNumber(entry.lastAccess);
    if (ChangesAttributes(mode))
        lines << QString::number(qint32(entry.attributes));  // signed: an unread word is -1
    return lines;
}

bool ParseRecordEntry(TAttrChangeMode mode, const QStringList &lines, qsizetype at, const QTimeZone &zone,
                      AttributeRecordEntry *entry)
{
    if (at + RecordLength(mode) > lines.size())
        return false;
    entry->path = lines.at(at++);
    if (ChangesTimes(mode)) {
        if (!ParseStampNumber(lines.at(at++), zone, &entry->creation) ||
            !ParseStampNumber(lines.at(at++), zone, &entry->lastWrite) ||
            !ParseStampNumber(lines.at(at++), zone, &entry->lastAccess))
            return false;
    }
    if (ChangesAttributes(mode)) {
        bool ok = false;
        entry->attributes = lines.at(at).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return !entry->path.isEmpty();
}

} // namespace varnelle
