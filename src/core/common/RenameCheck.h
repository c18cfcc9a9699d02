#pragma once
// Why the rename command stopped, or what it has to tell the user on the way, as a value. The text
// is made where it is shown (RenameCheckText).

#include "core/common/MessageSink.h"

#include <QString>

namespace varnelle {

enum class RenameCheckCode : quint8 {
    Silent,                 ///< ends the command without a message
    Cancelled,              ///< the job was stopped; nothing to show
    // gathering and counters
    NoFileMarked, NoFileFound, NoDestination, NoMainName, PositionsTooLow, InvalidStartValue,
    InvalidIncrement,
    // text operations and rename libraries
    NoSymbolSeries, NoCutOffSign, NoOldExtension, NoNewExtension, FunctionOrDllNotFound,
    LibraryNameRefused,
    InvalidPattern,         ///< a regular expression that does not compile (detail: the error, count: its position)
    FontUnreadable,         ///< the TTF layer could not open a font (detail: the file)
    // the Functions layer
    NoFunction, InvalidPositions, InvalidSign, ReplaceNeedsSemicolon,
    // run and undo
    RecordBusy,             ///< another run or undo holds the record
    RecordOfOtherTool,
    RecordNotWritten,       ///< the record could not be written: the run ended there (detail: the record)
    NoOwnRecord,            ///< undo: no record of this tool (none at all, or one without owner)
    RecordUnreadable,       ///< undo: not a regular file of sane size and lines (detail: the record)
};

struct RenameCheck
{
    RenameCheckCode code = RenameCheckCode::Silent;
    int count = 0;      ///< LibraryNameRefused: how many files were refused
    QString detail;     ///< LibraryNameRefused: "old -> refused" of the first; RecordOfOtherTool: the owner;
                        ///< FontUnreadable: the font; InvalidPattern: the library's error text;
                        ///< RecordBusy, RecordNotWritten, RecordUnreadable: the record
    QString reason;     ///< RecordNotWritten: the system's error text

    /// False for the checks that end the command without a word.
    bool shown() const
    {
        return code != RenameCheckCode::Silent && code != RenameCheckCode::Cancelled &&
               code != RenameCheckCode::NoOwnRecord;
    }
    /// The dialog type the message is shown with.
    TMsgDlgType type() const
    {
        switch (code) {
        case RenameCheckCode::FunctionOrDllNotFound:
        case RenameCheckCode::LibraryNameRefused:
        case RenameCheckCode::RecordOfOtherTool:
        case RenameCheckCode::RecordBusy:
        case RenameCheckCode::RecordNotWritten:
        case RenameCheckCode::RecordUnreadable:
            return mtWarning;
        default:
            return mtInformation;
        }
    }
};

inline RenameCheck MakeRenameCheck(RenameCheckCode code) { return RenameCheck{code, 0, {}, {}}; }

/// InvalidPattern for a regular expression that did not compile: its error text and position.
template<class Pattern>
RenameCheck InvalidPatternCheck(const Pattern &pattern)
{
    return RenameCheck{RenameCheckCode::InvalidPattern, int(pattern.errorOffset()), pattern.errorString(), {}};
}

} // namespace varnelle
