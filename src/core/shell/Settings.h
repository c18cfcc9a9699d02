#pragma once
// The user settings of the program: one value per field, named as stored. Kept with QSettings
// (organisation "Helmwick", application "Varnelle", group "V2.00"): the registry key on Windows,
// an INI file below the user's config folder here.

#include "core/common/Allgemein.h"

#include <QString>
#include <optional>

namespace varnelle {

struct TSettings
{
    // In the order they are read at start.
    QString Arbeitsverzeichnis;      ///< working folder, with trailing "/"
    QString StartverzeichnisLinks;   ///< root of the left file list at start; empty: the default
    QString StartverzeichnisRechts;  ///< root of the right file list at start
    QString Protokolldatei = QString::fromLatin1(DefaultProtocolFileName);
    int Startwert = 1;               ///< what the start-value button puts into the number start
    int Sprache = 0;                 ///< 0 German, 1 English (the language dialog's index)
    bool Sprachwahl = true;          ///< show the language dialog at start
    int Datum = 0;                   ///< 0 dfDDMMYYYY, 1 dfMMDDYYYY
    int Zeit = 0;                    ///< 0 tf24Hours, 1 tf12Hours (reverse of TTimeFormat)
    bool ShowHidden = false;
    bool ThumbLinks = true;
    bool ThumbRechts = false;
    int ThumbHintSize = 350;         ///< longest edge of the thumbnail hint in pixels
    int ThumbTransparenz = 255;      ///< 0 transparent … 255 opaque (only the low byte is kept)
    bool StorageCompressed = false;
    bool HideCaptions = false;
    bool UseExifThumbnail = true;
    bool ThumbnailDetails = false;
    bool SaveThumbnails = false;
    bool LoadAllThumbsAtOnce = true;
    int StorageType = 0;             ///< 0 central, 1 per folder
    int ThumbBreite = 12;            ///< thumbnail cell width in tens of pixels
    int ThumbHoehe = 12;             ///< thumbnail cell height in tens of pixels

    // Derived values. An unknown stored number changes nothing: nullopt leaves the receiver's own
    // default in effect.
    TLanguage Language() const { return Sprache == 1 ? lgEnglish : lgGerman; }
    std::optional<TDateFormat> DateFormat() const;
    std::optional<TTimeFormat> TimeFormat() const;
    std::optional<int> CacheStorageType() const;
    /// Working folder + protocol file name.
    QString ProtocolPath() const;
    /// Working folder + "DLL_Liste.txt".
    QString DllListPath() const;

    /// Reads every value, each with its default when missing or of the wrong type, and applies
    /// the derived rules. `programFolder` (empty: the running executable's folder) is the
    /// working-folder default; when it cannot be written to, the user's data folder
    /// ".../Varnelle/" is used instead (and created), so the undo record can always be kept.
    static TSettings Read(const QString &programFolder = {});
    /// Writes the values the options dialog edits, in its order. False when the store failed.
    bool Write() const;
    /// The language dialog's two values.
    static bool WriteLanguage(int sprache, bool sprachwahl);
    /// The widths of the two folder-tree panels, written at shutdown.
    static bool WritePanelWidths(int left, int right);
    /// Removes the whole group with all its values.
    static bool DeleteKey();
    /// The working-folder default for a program folder (see Read()).
    static QString DefaultWorkingDirectory(const QString &programFolder);
};

} // namespace varnelle
