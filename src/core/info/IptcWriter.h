#pragma once
// Our own APP13 writer: IPTC-IIM datasets in an Adobe image resource block, and the new picture
// file built around it. Pure functions of their inputs; the compressed data are copied as they are.

#include "core/common/Expected.h"
#include "core/info/IptcFieldTable.h"

#include <QByteArray>
#include <vector>

namespace varnelle {

enum class IptcWriteError : quint8 {
    NotJPEG,          ///< the source does not start with SOI
    SegmentTooLarge,  ///< the IPTC data do not fit one APP13 segment
};

namespace IptcWriter {

/// The IIM datasets: 2:0 = 2 first, then one per entry in order; SuppCategory and Keywords are
/// split at commas (trimmed, empty parts dropped); values are Latin-1, cut to the field's maximum.
QByteArray IimDatasets(const std::vector<IptcEntry> &entries);
/// The whole APP13 segment from FF ED on ("Photoshop 3.0", resource 0x0404, empty 0x040B).
Expected<QByteArray, IptcWriteError> App13Segment(const std::vector<IptcEntry> &entries);
/// The datasets of an APP13 payload (after FF ED and the length) that we can read back: every
/// resource 0x0404 parsed; unknown datasets and a truncated tail are dropped.
std::vector<IptcEntry> ParseApp13Payload(const QByteArray &payload);

/// The new file: SOI, the source's EXIF APP1 (image size tags set to the frame's size when
/// `updateExifSize`) or its JFIF APP0 or a default APP0, the APP13, the source's comment, then the
/// rest after its leading APP0, APP1, APP13 and COM segments, byte for byte.
Expected<QByteArray, IptcWriteError> ComposePicture(const QByteArray &source,
                                                   const std::vector<IptcEntry> &entries,
                                                   bool updateExifSize = true);

} // namespace IptcWriter
} // namespace varnelle
