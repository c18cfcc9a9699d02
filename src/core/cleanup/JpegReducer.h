#pragma once
// The "Reduce JPEGs" job of TFileJpegTester: removes application segments of image programs,
// the first comment and data after the end of the image, from the files or from copies of them.
// A file is rewritten by the platform's rewrite rule: a link's target is written, a file with
// several names in place, any other through a temporary file renamed over it.

#include "core/cleanup/FileJpegTester.h"
#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/common/Job.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace varnelle {

struct JpegReduceOptions
{
    bool programEntries = false;   ///< APP1, APP2, APP12, APP13, APP14 (JFIF's APP0 stays)
    bool comments = false;         ///< the first comment segment
    bool linkedEntries = false;    ///< everything after the last end-of-image marker
    bool any() const { return programEntries || comments || linkedEntries; }
};

/// Removes what the options choose from a file's bytes; returns the bytes removed. Segments are
/// found by walking the segment lengths; like the marker scan they replace, only segments
/// starting in the first tenth of the (shrinking) data are taken.
qint64 ReduceJpegData(QByteArray &data, const JpegReduceOptions &options);

enum class JpegReduceCheck : quint8 { NothingChosen, NoDestination };
enum class JpegReduceReason : quint8 {
    None,
    CopyFailed,
    ReadFailed,
    WriteFailed,
    WriteProtected,  ///< the file has no write permission; left as it is
    Changed,         ///< another program changed the file while it was reduced; left as it is
    OwnFolder,       ///< a copy would land on the file itself (destination = its own folder)
};

struct JpegReduceParams
{
    QStringList files;
    JpegReduceOptions options;
    bool copies = false;        ///< reduce copies in destination instead of the files
    QString destination;
    std::shared_ptr<JpegCounters> counters;   ///< optional
};

struct JpegReduceReport : ItemReport<JpegReduceReason>
{
    qint64 savings = 0;   ///< bytes removed in the run
};

/// The checks before a run: something chosen, and a destination for copies.
Expected<bool, JpegReduceCheck> CheckJpegReduce(const JpegReduceParams &params);

/// One item per file; target is the file reduced (the copy for copies).
JpegReduceReport ReduceJpegs(const JpegReduceParams &params, JobControl &control);

} // namespace varnelle
