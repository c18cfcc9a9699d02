#pragma once
// The JFIF and frame header of a JPEG file: a marker walk from the start of the file that records
// the frame header (any SOFn), APP0 and COM, then reads those segments. Positions are 64-bit; a
// segment length that runs past the end is recorded but never followed. Reading never changes the
// file.

#include "core/info/ByteSource.h"

#include <QString>
#include <vector>

namespace varnelle {

struct TJPEGCommentHeader
{
    qint32 Length = 0;  ///< comment segment length - 2
    QString Text;       ///< at most 256 bytes, cut at NUL, trailing blanks/controls removed

    bool operator==(const TJPEGCommentHeader &) const = default;
};

struct TJPEGResolution
{
    quint16 Density = 0;
    QString Unit;  ///< "", "dpi" or "dpcm"

    bool operator==(const TJPEGResolution &) const = default;
};

struct JPEGMarkerEntry
{
    bool found = false;
    qint64 offset = 0;  ///< of the segment's length field
    quint16 length = 0;
};

struct JPEGHeaderFields
{
    qint64 FileSize = 0;
    quint16 Height = 0;
    quint16 Width = 0;
    quint8 Components = 0;
    quint16 ThumbnailHeight = 0;
    quint16 ThumbnailWidth = 0;
    TJPEGCommentHeader Comment;
    QString JFIFVersion;
    TJPEGResolution XResolution;
    TJPEGResolution YResolution;
    JPEGMarkerEntry sof0, app0, com;  ///< sof0: the frame header of any kind (SOF0..SOF15)
    int reads = 0;  ///< block reads it took (the walk must stay a few reads)
};

/// One segment of the verbose section list.
struct JPEGSection
{
    quint8 marker = 0;
    qint64 offset = 0;  ///< of the marker
    qint64 size = 0;    ///< segment length (0 for markers without one)
};

class TJPEGHeader
{
public:
    /// The fields of a JPEG's bytes: all cleared except FileSize when the source does not start
    /// with FF D8 FF E0.
    static JPEGHeaderFields ReadJPEGHeader(const ByteSource &source);
    /// Reads the file; cleared fields when it cannot be opened.
    static JPEGHeaderFields ReadFile(const QString &path);
    /// Every segment from SOI up to SOS or EOI in file order (SOS included); stops at a byte that
    /// is no marker or a length that runs past the end.
    static std::vector<JPEGSection> ListSections(const ByteSource &source);
    /// A short name of a marker ("SOI", "APP1", "SOF0", …); "?" for unknown ones.
    static QString MarkerName(quint8 marker);
    static bool IsJPEGName(const QString &path);  ///< ".jpg" or ".jpeg"

    // --- the component ---
    const QString &Filename() const { return m_filename; }
    /// A new name is read at once (only when the file exists); the same name does nothing.
    void SetFilename(const QString &path);
    const JPEGHeaderFields &Fields() const { return m_fields; }

private:
    QString m_filename;
    JPEGHeaderFields m_fields;
};

} // namespace varnelle
