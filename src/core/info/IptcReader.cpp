/*
 * Reads a picture's IPTC datasets with exiv2 and keeps only those whose record and dataset are in
 * our field table, in the order the file holds them. ReadFile rejects files of a kind the reader
 * does not take, loads the bytes through the platform layer and hands them to ReadBytes; CreatedAt
 * and Header then pick the DateCreated, TimeCreated and ImageHeadline values from that list.
 */
#include "core/info/IptcReader.h"

#include "core/info/ExifFileKind.h"
#include "core/platform/FileRewrite.h"

#include <QLocale>
#include <exiv2/exiv2.hpp>

namespace varnelle::IptcReader {

Expected<std::vector<IptcEntry>, MetaReadStatus> ReadFile(const QString &path)
{
    if (ExifListing::KindOf(path) == ExifListing::Kind::None)
        return unexpected(MetaReadStatus::NotExif);
    // through the platform's names: the reader's own open would spell an undecodable name anew
    QByteArray bytes;
    if (!platform::ReadWholeFile(path, &bytes))
        return unexpected(MetaReadStatus::BadFile);
    return ReadBytes(bytes);
}

Expected<std::vector<IptcEntry>, MetaReadStatus> ReadBytes(const QByteArray &bytes)
{
    ExifListing::MuteReaderLog();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
        if (!image.get())
            return unexpected(MetaReadStatus::BadFile);
        image->readMetadata();
        std::vector<IptcEntry> out;
        for (const Exiv2::Iptcdatum &d : image->iptcData()) {
            const int field = IptcFieldIndex(d.record(), d.tag());
            if (field < 0)
                continue;
            // Values are taken as Latin-1, the same encoding the writer uses when it stores them.
            QString value = QString::fromLatin1(QByteArray::fromStdString(d.toString()));
            // Back to the digits the file holds (exiv2 prints YYYY-MM-DD and HH:MM:SS+hh:mm).
            if (d.typeId() == Exiv2::date)
                value.remove(u'-');
            else if (d.typeId() == Exiv2::time)
                value.remove(u':');
            out.push_back({field, value});
        }
        return out;
    } catch (...) {
        // whatever the reader throws on a broken file stays here
        return unexpected(MetaReadStatus::BadFile);
    }
}

namespace {

QString valueOf(const std::vector<IptcEntry> &entries, const char *tag)
{
    const int field = IptcFieldIndex(QLatin1String(tag));
    // When a field occurs several times, its first entry wins.
    for (const IptcEntry &e : entries)
        if (e.field == field)
            return e.value;
    return {};
}

} // namespace

QDateTime CreatedAt(const std::vector<IptcEntry> &entries)
{
    const QString d = valueOf(entries, "DateCreated");
    QString t = valueOf(entries, "TimeCreated");
    // A date that is not exactly eight characters gives no moment, whatever the time holds.
    if (d.size() != 8)
        return {};
    const QDate date = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    // Only HHMMSS is kept, dropping the zone, and a short or missing time is padded with zeros:
    // '14' becomes '140000', an empty one midnight.
    t = t.left(6).leftJustified(6, u'0');
    const QTime time = QTime::fromString(t, QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

IptcHeader Header(const std::vector<IptcEntry> &entries)
{
    IptcHeader h;
    const QString headline = valueOf(entries, "ImageHeadline");
    if (!headline.isEmpty())
        h.left = u' ' + headline;
    const QDateTime at = CreatedAt(entries);
    if (at.isValid()) {
        const QLocale c = QLocale::c();
        // The C locale keeps the month abbreviation English whatever the user's locale; a time of
        // exactly 00:00:00, also one padded from nothing, shows the date alone.
        h.right = c.toString(at, at.time() == QTime(0, 0) ? QStringLiteral("MMM-dd-yyyy")
                                                           : QStringLiteral("MMM-dd-yyyy hh:mm:ss"))
                  + u' ';
    }
    return h;
}

} // namespace varnelle::IptcReader
