#pragma once
// The settings record of TFileAttributes: what to change, the date/time grid, the increments, and
// where the undo record goes. Plain values; the widget fills it, the engine reads it.

#include "core/common/Allgemein.h"

#include <QString>

namespace varnelle {

enum TUseAttrFor : quint8 { uafFiles, uafFolders };

/// The item index of the "Change" radio group; its number is the first line of the undo record.
enum TAttrChangeMode : quint8 { acmAttributes, acmDate, acmTime, acmDateTime, acmAttributesDateTime };

/// One row of the date/time grid. Hours are as the user sees them (1..12 in 12-hour mode, with pm).
struct StampRow
{
    int day = 1, month = 1, year = 1980, hour = 0, minute = 0, second = 0;
    bool pm = false;
    bool applyDay = true, applyMonth = true, applyYear = true;
    bool applyHour = true, applyMinute = true, applySecond = true;
};

/// One row of the increment grid: added i times to the i-th target (counted from 0).
struct IncrementRow
{
    int hours = 0, minutes = 0, seconds = 0;
    bool applyHours = false, applyMinutes = false, applySeconds = false;
};

struct TAttributeSettings
{
    TUseAttrFor useFor = uafFiles;
    TAttrChangeMode mode = acmAttributes;
    bool recursive = false;
    quint32 attributes = 0;  ///< the checked boxes: read-only 0x01, hidden 0x02, system 0x04, archive 0x20
    TTimeFormat timeFormat = tf24Hours;
    StampRow created, lastWrite, lastAccess;  ///< lastAccess uses only its date fields
    IncrementRow incCreated, incLastWrite;
    QString protocolPath;  ///< the undo record (working folder + file name)
    TLanguage language = lgGerman;
};

inline bool ChangesAttributes(TAttrChangeMode mode)
{
    return mode == acmAttributes || mode == acmAttributesDateTime;
}

inline bool ChangesTimes(TAttrChangeMode mode)
{
    return mode != acmAttributes;
}

} // namespace varnelle
