#pragma once
// The bulk tag writer: params -> checks -> plan -> apply -> report. Nothing here shows text;
// MP3TagTexts.h turns checks and outcomes into messages.

#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/rename/ID3Tag.h"
#include "core/rename/MP3TagParams.h"

#include <optional>
#include <vector>

namespace varnelle {

class JobControl;

/// What ends (or may end) the command before anything is written.
enum class MP3TagCheck : quint8 {
    NoCutOffSign,         ///< B1
    FieldWithoutContent,  ///< B2
    NoGenre,              ///< B3, a question: Yes ends the command
    NoComment,            ///< B4, a question: Yes ends the command
    TooFewTitles,         ///< B5
    TooFewArtists,        ///< B6
    FieldUsedTwice,       ///< two visible fields with the same content
    NoFiles,
};

/// One file's new values. All fields replace the old ones; the track only where setTrack.
struct MP3TagPlanItem
{
    QString path;
    ID3Fields fields;
    bool setTrack = false;
};

using MP3TagPlan = std::vector<MP3TagPlanItem>;
/// Per file: Done, Skipped (tag unreadable, not an MP3, too short) or Failed (write failed).
using MP3TagReport = ItemReport<ID3Status>;

namespace MP3TagWriter {

/// B1, B2 and a field used twice, for file-name mode, in that order.
std::optional<MP3TagCheck> CheckParams(const MP3TagParams &params);
/// The questions to ask before gathering, in order (B3, B4, file-name mode only).
std::vector<MP3TagCheck> Questions(const MP3TagParams &params);
/// The fields of one file name without its extension, by position (5 entries).
std::array<QString, 5> CutName(const QString &baseName, const QString &sign, int fieldCount);
/// Digits only; "0" without any; at most "255".
QString TrackFromText(const QString &text);
/// The plan for the gathered files in list order; B5 and B6 in album mode, NoFiles.
Expected<MP3TagPlan, MP3TagCheck> Plan(const MP3TagParams &params, const QStringList &files);
/// Reads, changes and saves each file's tag; a read error skips the file, a write error is
/// reported and the run goes on. Checks the cancel flag between files.
MP3TagReport Apply(const MP3TagPlan &plan, JobControl &control);

} // namespace MP3TagWriter

} // namespace varnelle
