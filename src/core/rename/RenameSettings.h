#pragma once
// The settings of the file rename tool's General and Functions layers, as the widget's controls
// hold them. The engine reads only this record; the widget (or the command line) fills it.

#include "core/common/Allgemein.h"
#include "core/common/NameOptions.h"

#include <QString>
#include <QStringList>

namespace varnelle {

/// The layer tabs of the tool.
enum TRenameLayer : quint8 { rlGeneral, rlFunctions, rlTTF, rlMP3 };

/// The operation of the General layer ("Options").
enum TRenameOption : quint8 {
    roNumberIndex, roCharacterIndex, roCompleteName, roReplace, roInsert, roCutOut, roCase,
    roOrder, roShorten, roExtension, roDateTime, roExternal
};

/// " Rename to: " of the MP3 layer.
enum TMP3NameForm : quint8 { nfArtistTitle, nfTitleArtist, nfTrackArtistTitle, nfTrackTitleArtist };

/// "Rename files": in place, or moved / copied into the destination directory.
enum TRenameTarget : quint8 { rtRename, rtMove, rtCopy };

/// "File Extension:" of the counter options.
enum TExtensionCase : quint8 { ecDoNotChange, ecUpperCase, ecLowerCase };
/// "Insert Index".
enum TInsertIndex : quint8 { iiAtTheEnd, iiAtTheBeginning };
/// "Existing Filenames" of "Complete Existing Filename".
enum TExistingNames : quint8 { enMainName, enNumberIndex };
/// "Employ To" of the case operation.
enum TCaseApply : quint8 { caFilename, caFileType, caBoth };
/// "Change Of Order".
enum TOrderMode : quint8 { omBackwards, omMoveSignSeries };
enum TOrderDirection : quint8 { odLeft, odRight };
/// "Filenames" of "Shorten Existing Filename".
enum TShortenMode : quint8 { smShorten, smShortenTo, smConvert83 };
/// "Employ To" of "Shorten to x signs".
enum TShortenApply : quint8 { saName, saNameExt };
/// "Values To Use" of "Date / Time".
enum TDateTimeSource : quint8 { dsCreation, dsOwnValues };
/// "Date / Time": before or behind the existing name.
enum TDateTimePlace : quint8 { dpBefore, dpBehind };
/// "Arrangement".
enum TDateTimeArrangement : quint8 { daDate, daDateTime, daTime, daTimeDate };
/// "Date Format" of the stamp ("DD.MM.YYYY", "MM.DD.YYYY", "YYYY.MM.DD").
enum TStampFormat : quint8 { sfDDMMYYYY, sfMMDDYYYY, sfYYYYMMDD };

struct TRenameSettings
{
    // --- tool-wide ---
    TLanguage Language = lgGerman;
    TRenameLayer Layer = rlGeneral;  ///< the active layer tab
    TRenameOption Option = roNumberIndex;
    TRenameTarget Target = rtRename;
    QString Destination;             ///< the destination field; used for rtMove and rtCopy
    bool Recursive = false;          ///< "Search Directories Recursive"
    bool UseFileList = false;        ///< "File List"
    QString FileExtFilter = QStringLiteral("*.*");  ///< masks separated by "|"
    bool LogicalSorting = false;     ///< the property: the box is offered
    bool LogicalSortingChecked = false;  ///< the box itself
    int StartConst = 0;
    TDateFormat DateFormat = dfDDMMYYYY;
    QStringList DllList;
    QString WorkingDirectory = QStringLiteral("/tmp/");
    QString ProtocolFile = QStringLiteral("Protokoll.txt");

    // --- counters: roNumberIndex, roCharacterIndex, roCompleteName ---
    QString MainName;
    int Positions = 1;                          ///< 1..9
    QString StartValue = QStringLiteral("0");   ///< "Startvalue Decimal" as typed
    QString Increment = QStringLiteral("1");    ///< as typed
    QString StartLetters = QStringLiteral("a");
    TExtensionCase ExtensionCase = ecDoNotChange;
    TInsertIndex InsertIndex = iiAtTheEnd;
    TExistingNames ExistingNames = enMainName;

    // --- roReplace ---
    QString SymbolSeries;
    QString ReplaceThrough;
    /// "Regular expression": the series is a Perl-compatible pattern, "\1".."\9" in the
    /// replacement its captures.
    bool ReplaceRegex = false;

    // --- roInsert ---
    QString InsertText;
    int InsertPosition = 0;  ///< 0..255
    TPositionFrom InsertFrom = pfBeginning;

    // --- roCutOut ---
    int CutOutCount = 0;     ///< 0..255
    int CutOutPosition = 0;  ///< 0..255
    TPositionFrom CutOutFrom = pfBeginning;

    // --- roCase ---
    TCaseMode CaseMode = cmCapitalize;
    TCaseApply CaseApply = caFilename;

    // --- roOrder ---
    TOrderMode OrderMode = omBackwards;
    TOrderDirection OrderDirection = odLeft;
    int OrderPositions = 1;  ///< 1..255
    QString CutOffSign;      ///< exactly one character for omMoveSignSeries

    // --- roShorten ---
    TShortenMode ShortenMode = smShorten;
    TPositionFrom ShortenFrom = pfBeginning;
    int ShortenCount = 0;    ///< 0..255
    TShortenApply ShortenApply = saName;

    // --- roExtension ---
    QString OldExtension;    ///< as in the box, e.g. "*.doc"
    QString NewExtension;    ///< as in the box, e.g. "*.txt"
    bool ChangeAllExtensions = false;  ///< "Change file extension of all marked files"

    // --- roDateTime ---
    TDateTimeSource DateTimeSource = dsCreation;
    QString OwnDate;         ///< 10 characters by DateFormat, e.g. "05/03/2008"
    QString OwnTime;         ///< e.g. "09.05.03"
    TDateTimePlace DateTimePlace = dpBefore;
    TDateTimeArrangement DateTimeArrangement = daDate;
    TStampFormat StampFormat = sfDDMMYYYY;

    // --- roExternal ---
    QString DllName;         ///< the box "External DLL To Use": a file name or a path

    // --- MP3 layer ---
    TMP3NameForm MP3NameForm = nfArtistTitle;

    // --- Functions layer ---
    QString FunctionExpression = QStringLiteral("<N>");
    bool FunctionRegex = false;  ///< the search text of ZED is a regular expression, as ReplaceRegex
};

} // namespace varnelle
