#pragma once
// The settings of the folder rename tool and what its computation produces.

#include "core/common/Allgemein.h"
#include "core/common/NameOptions.h"

#include <QString>
#include <QStringList>

namespace varnelle {

/// The five rules, in the order of the tool's option group.
enum class FolderRule : quint8 { Replace, Insert, CutOut, Case, Shorten };

struct FolderRenameParams
{
    FolderRule rule = FolderRule::Replace;
    QString series;       ///< replace: the text looked for
    QString replaceBy;    ///< replace: what it becomes
    bool regex = false;   ///< replace: the series is a regular expression, "\1".."\9" its captures
    QString insertText;
    int insertPosition = 0;  ///< 0..255
    TPositionFrom insertFrom = pfBeginning;
    int cutCount = 0;        ///< 0..255
    int cutPosition = 1;     ///< 1..255
    TPositionFrom cutFrom = pfBeginning;
    TCaseMode caseMode = cmCapitalize;
    int shortenTo = 0;       ///< 0..255
    TPositionFrom shortenFrom = pfBeginning;
    bool recursive = false;
    TLanguage language = lgGerman;
};

/// The gathered folders: full paths without a trailing "/", in walk or display order, and the
/// root they are relative to (with a trailing "/").
struct FolderList
{
    QString scanRoot;
    QStringList paths;
    bool recursive = false;
};

/// Index-aligned old and new full paths. A new path is the old parent part (turned to upper or
/// lower case by those two case rules) plus the new name; the run changes only the last component.
struct FolderRenamePlan
{
    QString scanRoot;
    QStringList oldNames;
    QStringList newNames;
    bool recursive = false;
};

} // namespace varnelle
