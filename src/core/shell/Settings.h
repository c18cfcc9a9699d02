#pragma once
// The user settings of the program: one value per field, named as stored. Kept with QSettings
// (organisation "Helmwick", application "Varnelle", group "V2.00"): the registry key on Windows,
// an INI file below the user's config folder here.

#include "core/common/Allgemein.h"

#include <QString>
#include <optional>

namespace varnelle {

/// The names the values are stored under.
namespace SettingKeys {
inline constexpr char WorkingFolder[] = "Arbeitsverzeichnis";
inline constexpr char LeftStartFolder[] = "StartverzeichnisLinks";
inline constexpr char RightStartFolder[] = "StartverzeichnisRechts";
inline constexpr char ProtocolFile[] = "Protokolldatei";
inline constexpr char StartValue[] = "Startwert";
inline constexpr char Language[] = "Sprache";
inline constexpr char AskLanguage[] = "Sprachwahl";
inline constexpr char DateFormat[] = "Datum";
inline constexpr char TimeFormat[] = "Zeit";
inline constexpr char ShowHidden[] = "ShowHidden";
inline constexpr char ShowHiddenTools[] = "ShowHiddenTools";
inline constexpr char ThumbsLeft[] = "ThumbLinks";
inline constexpr char ThumbsRight[] = "ThumbRechts";
inline constexpr char ThumbHintSize[] = "ThumbHintSize";
inline constexpr char ThumbHintOpacity[] = "ThumbTransparenz";
inline constexpr char StorageCompressed[] = "StorageCompressed";
inline constexpr char HideCaptions[] = "HideCaptions";
inline constexpr char UseExifThumbnail[] = "UseExifThumbnail";
inline constexpr char ThumbnailDetails[] = "ThumbnailDetails";
inline constexpr char SaveThumbnails[] = "SaveThumbnails";
inline constexpr char LoadAllThumbsAtOnce[] = "LoadAllThumbsAtOnce";
inline constexpr char StorageType[] = "StorageType";
inline constexpr char ThumbWidth[] = "ThumbBreite";
inline constexpr char ThumbHeight[] = "ThumbHoehe";
inline constexpr char LeftTreeWidth[] = "PanelExplorerL02";
inline constexpr char RightTreeWidth[] = "PanelExplorerR02";
} // namespace SettingKeys

struct TSettings
{
    // In the order they are read at start.
    QString workingFolder;           ///< working folder, with trailing "/"
    QString leftStartFolder;         ///< root of the left file list at start; empty: the default
    QString rightStartFolder;        ///< root of the right file list at start
    QString protocolFile = QString::fromLatin1(DefaultProtocolFileName);
    int startValue = 1;              ///< what the start-value button puts into the number start
    int languageIndex = 0;           ///< 0 German, 1 English (the language dialog's index)
    bool askLanguage = true;         ///< show the language dialog at start
    int dateFormatIndex = 0;         ///< 0 dfDDMMYYYY, 1 dfMMDDYYYY
    int timeFormatIndex = 0;         ///< 0 tf24Hours, 1 tf12Hours (reverse of TTimeFormat)
    bool showHidden = false;
    bool showHiddenTools = false;    ///< search, duplicates and computer information shown
    bool thumbsLeft = true;
    bool thumbsRight = false;
    int thumbHintSize = 350;         ///< longest edge of the thumbnail hint in pixels
    int thumbHintOpacity = 255;      ///< 0 transparent … 255 opaque (only the low byte is kept)
    bool storageCompressed = false;
    bool hideCaptions = false;
    bool useExifThumbnail = true;
    bool thumbnailDetails = false;
    bool saveThumbnails = false;
    bool loadAllThumbsAtOnce = true;
    int storageType = 0;             ///< 0 central, 1 per folder
    int thumbWidth = 12;             ///< thumbnail cell width in tens of pixels
    int thumbHeight = 12;            ///< thumbnail cell height in tens of pixels

    // Derived values. An unknown stored number changes nothing: nullopt leaves the receiver's own
    // default in effect.
    TLanguage Language() const { return languageIndex == 1 ? lgEnglish : lgGerman; }
    std::optional<TDateFormat> DateFormat() const;
    std::optional<TTimeFormat> TimeFormat() const;
    std::optional<int> CacheStorageType() const;
    /// Working folder + protocol file name.
    QString ProtocolPath() const;
    /// Working folder + "DLL_Liste.txt".
    QString DllListPath() const;

    /// Reads every value, each with its default when missing or of the wrong type, and applies
    /// the derived rules. The working folder defaults to DefaultWorkingDirectory().
    static TSettings Read();
    /// Writes the values the options dialog edits, in its order. False when the store failed.
    bool Write() const;
    /// The language dialog's two values.
    static bool WriteLanguage(int sprache, bool sprachwahl);
    /// The main window menu's toggle of the hidden tools.
    static bool WriteHiddenTools(bool show);
    /// The widths of the two folder-tree panels, written at shutdown.
    static bool WritePanelWidths(int left, int right);
    /// Removes the whole group with all its values.
    static bool DeleteKey();
    /// The working-folder default: the user's data folder ".../Varnelle/", created on first use.
    static QString DefaultWorkingDirectory();
};

} // namespace varnelle
