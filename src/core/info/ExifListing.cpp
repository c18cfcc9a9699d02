/*
 * Builds the text lines of a picture's metadata listing with exiv2. Build reads the whole file
 * only when its suffix names a JPEG or TIFF. BuildFromBytes runs listBytes, which adds in a fixed
 * order the JPEG section table (verbose only), an error line, the byte order, a structure trace or
 * the main tags, then maker tags, thumbnail, comment, IPTC entries and summaries. An exception
 * ends the listing with an error line.
 */
#include "core/info/ExifListing.h"

#include "core/info/ByteSource.h"
#include "core/info/FileHeaderJPEG.h"
#include "core/info/IptcReader.h"
#include "core/platform/FileRewrite.h"

#include <QFileInfo>
#include <exiv2/exiv2.hpp>
#include <sstream>

namespace varnelle::ExifListing {

namespace {

QString qs(const std::string &s)
{
    return QString::fromUtf8(QByteArray::fromStdString(s));
}

enum class Group { Main, Maker, Thumbnail };

// Thumbnail tags and exiv2's maker-note groups are listed apart, and every other tag counts as
// main.
Group groupOf(const Exiv2::Exifdatum &d)
{
    const std::string g = d.groupName();
    if (g == "Thumbnail")
        return Group::Thumbnail;
    if (Exiv2::ExifTags::isMakerGroup(g))
        return Group::Maker;
    return Group::Main;
}

void tagLines(QStringList &out, const Exiv2::ExifData &data, Group group)
{
    for (const Exiv2::Exifdatum &d : data) {
        if (groupOf(d) != group)
            continue;
        // Long binary values (maker blobs) would swamp the listing.
        std::string v = d.size() > 256 ? std::string("(") + std::to_string(d.size()) + " bytes)"
                                       : d.print(&data);
        out << qs(d.tagName()) + QStringLiteral(" = ") + qs(v);
    }
}

// An absent tag and one that prints empty both give an empty string, and callers skip either.
QString tagValue(const Exiv2::ExifData &data, const char *key)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    return it == data.end() ? QString() : qs(it->print(&data));
}

QStringList summary(const Exiv2::ExifData &data, bool longForm)
{
    static const char *const shortKeys[] = {
        "Exif.Image.Make", "Exif.Image.Model", "Exif.Photo.DateTimeOriginal",
        "Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"};
    static const char *const longKeys[] = {
        "Exif.Photo.ExposureTime", "Exif.Photo.FNumber", "Exif.Photo.ISOSpeedRatings",
        "Exif.Photo.FocalLength", "Exif.Photo.Flash", "Exif.Photo.WhiteBalance",
        "Exif.Image.Orientation", "Exif.Image.Software"};
    QStringList out;
    // Each line is labelled by the key's third part, so "Exif.Image.Make" becomes "Make".
    auto add = [&](const char *key) {
        const QString v = tagValue(data, key);
        if (!v.isEmpty())
            out << QString::fromLatin1(key).section(u'.', 2) + QStringLiteral(": ") + v;
    };
    for (const char *k : shortKeys)
        add(k);
    // The long form repeats the short keys first and then adds the rest.
    if (longForm)
        for (const char *k : longKeys)
            add(k);
    return out;
}

QStringList traceOf(Exiv2::Image &image)
{
    std::ostringstream os;
    try {
        image.printStructure(os, Exiv2::kpsRecursive);
    } catch (...) {
        // the trace up to the fault is still worth showing
    }
    // Empty lines of the dump are dropped.
    return qs(os.str()).split(u'\n', Qt::SkipEmptyParts);
}

void sectionLines(QStringList &out, const QByteArray &bytes, const QString &path)
{
    // Sections are parsed from the bytes already in memory, so the file is not read again.
    const auto sections = TJPEGHeader::ListSections(ByteSource::fromBytes(bytes));
    out << QStringLiteral(" --------------------------- ")
        << QStringLiteral("File = ") + path
        << QStringLiteral("Section count = %1").arg(sections.size());
    int k = 0;
    for (const JPEGSection &s : sections)
        out << QStringLiteral("    Section[%1].type = $%2 - %3 (%4)")
                   .arg(++k)
                   .arg(QString::number(s.marker, 16).toUpper().rightJustified(2, u'0'))
                   .arg(TJPEGHeader::MarkerName(s.marker))
                   .arg(s.size);
}

} // namespace

QStringList Build(const QString &path, bool verbose, TLanguage language)
{
    // Files of kind None are not read at all, and listBytes then gives only the "Not an EXIF file"
    // line.
    const Kind kind = KindOf(path);
    QByteArray bytes;
    // an unreadable file lists like an empty one: no sections, the reader's error line
    if (kind != Kind::None)
        platform::ReadWholeFile(path, &bytes);
    return BuildFromBytes(bytes, kind, path, verbose, language);
}

namespace {

void listBytes(QStringList &out, const QByteArray &bytes, Kind kind, const QString &path, bool verbose,
               TLanguage language)
{
    if (verbose && kind == Kind::Jpeg)
        sectionLines(out, bytes, path);
    out << QStringLiteral(" ") << QStringLiteral("-- EXIF-Data -------------- ");
    if (kind == Kind::None) {
        out << QStringLiteral("ErrStr = Not an EXIF file");
        return;
    }
    MuteReaderLog();
    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                          long(bytes.size()));
        // A null image is turned into an exception, so it ends in the same catch as a parse
        // failure.
        if (!image.get())
            throw Exiv2::Error(Exiv2::kerFileOpenFailed);
        image->readMetadata();
    } catch (...) {
        out << QStringLiteral("ErrStr = Illegal Exif construction");
        return;
    }
    const Exiv2::ExifData &exif = image->exifData();
    const bool hasExif = !exif.empty();
    // A readable file without EXIF still goes on to the comment and IPTC checks below.
    out << (hasExif ? QStringLiteral("ErrStr = <none>") : QStringLiteral("ErrStr = Not an EXIF file"));
    if (hasExif) {
        out << (image->byteOrder() == Exiv2::bigEndian ? QStringLiteral("Motorola Byte Order")
                                                       : QStringLiteral("Intel Byte Order"));
        // Verbose mode shows exiv2's structure trace in place of the main tag lines.
        if (verbose)
            out << traceOf(*image);
        else
            tagLines(out, exif, Group::Main);
    }
    const std::string comment = image->comment();
    const auto iptc = IptcReader::ReadBytes(bytes);
    // An IPTC read error counts as no IPTC.
    const bool hasIptc = iptc && !iptc->empty();
    // A file with no EXIF, IPTC or comment ends after the error line, without even a thumbnail
    // line.
    if (!hasExif && !hasIptc && comment.empty())
        return;
    if (std::any_of(exif.begin(), exif.end(),
                    [](const Exiv2::Exifdatum &d) { return groupOf(d) == Group::Maker; })) {
        out << QStringLiteral(" ") << QStringLiteral(" -- Maker Specific Data ---- ");
        tagLines(out, exif, Group::Maker);
    }
    // The thumbnail is copied out only to learn its length.
    Exiv2::ExifThumbC thumb(exif);
    const Exiv2::DataBuf data = thumb.copy();
    if (data.size_ > 0) {
        out << QStringLiteral(" ") << QStringLiteral(" -- Thumbnail Data ---- ")
            << QStringLiteral("Thumbnail Start = ")
                   + tagValue(exif, "Exif.Thumbnail.JPEGInterchangeFormat")
            << QStringLiteral("Thumbnail Length = %1").arg(data.size_);
        tagLines(out, exif, Group::Thumbnail);
    } else {
        out << QStringLiteral("No Thumbnail");
    }
    if (!comment.empty())
        out << QStringLiteral(" ") << QStringLiteral(" Comment Segment Available")
            << QString::fromLatin1(QByteArray::fromStdString(comment));
    if (hasIptc) {
        // The carriage returns and line feeds inside this entry make it span several lines when
        // the list is joined.
        out << QStringLiteral("\r\n IPTC Segment Available!\r\n");
        for (const IptcEntry &e : *iptc)
            out << IptcLabel(e.field, language) + QStringLiteral(" = ") + e.value;
    }
    if (hasExif) {
        out << QStringLiteral(" ") << QStringLiteral(" -- EXIF Summary -(short)--- ")
            << summary(exif, false) << QStringLiteral(" ")
            << QStringLiteral(" -- EXIF Summary -(long)---- ") << summary(exif, true)
            << QString();
        // Each of these three tags gets an extra line after the summaries when it has a value.
        const std::pair<const char *, const char *> notes[] = {
            {"Exif.Photo.MaxApertureValue", " ** Widest Aperture is "},
            {"Exif.Photo.ShutterSpeedValue", " ** Response Time is "},
            {"Exif.Photo.MeteringMode", " ** Light Meter mode is "}};
        for (const auto &[key, text] : notes)
            if (const QString v = tagValue(exif, key); !v.isEmpty())
                out << QString::fromLatin1(text) + v;
    }
}

} // namespace

QStringList BuildFromBytes(const QByteArray &bytes, Kind kind, const QString &path, bool verbose,
                           TLanguage language)
{
    QStringList out;
    try {
        listBytes(out, bytes, kind, path, verbose, language);
    } catch (...) {
        // a broken entry makes the reader throw anything; the listing so far stays
        out << QStringLiteral("ErrStr = Illegal Exif construction");
    }
    return out;
}

} // namespace varnelle::ExifListing
