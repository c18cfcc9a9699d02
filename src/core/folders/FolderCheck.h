#pragma once
// Why a folder rename command stopped, as a value; the text is made where it is shown.

#include "core/common/MessageSink.h"

#include <QString>

namespace varnelle {

enum class FolderCheckCode : quint8 {
    Silent,             ///< ends the command without a message
    NoFolderMarked,
    NoSymbolSeries,
    RecordBusy,         ///< another run or undo holds the record
    RecordOfOtherTool,  ///< undo: the record belongs to another tool
    RecordNotWritten,   ///< the record could not take the next pair; nothing more was moved
    InvalidPattern,     ///< the series is a regular expression that does not compile
};

struct FolderCheck
{
    FolderCheckCode code = FolderCheckCode::Silent;
    QString detail;  ///< the record (busy, not written) or its owner (other tool); the pattern's error
    qsizetype position = 0;  ///< InvalidPattern: where in the pattern, from 0

    bool shown() const { return code != FolderCheckCode::Silent; }
    TMsgDlgType type() const
    {
        return code == FolderCheckCode::NoFolderMarked || code == FolderCheckCode::NoSymbolSeries ||
                       code == FolderCheckCode::InvalidPattern
                   ? mtInformation
                   : mtWarning;
    }
};

} // namespace varnelle
