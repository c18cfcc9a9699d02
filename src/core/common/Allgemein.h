#pragma once
// Shared types of every tool and the small file and text routines they all use.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace varnelle {

/// Language of the texts; the ordinal is stored and compared, so the order is fixed.
enum TLanguage : quint8 { lgDutch = 0, lgEnglish = 1, lgFrench = 2, lgGerman = 3, lgSpanish = 4 };
constexpr int LanguageCount = 5;

enum TDateFormat : quint8 { dfDDMMYYYY, dfMMDDYYYY };
enum TTimeFormat : quint8 { tf12Hours, tf24Hours };
enum TOrientation : quint8 { pbHorizontal, pbVertical };

// Event types. In widgets they are Qt signals with these arguments (the sender is the emitting
// object): TOnRenameEvent(bool undoPossible), TOnSortEvent(bool undoPossible), TOnUndoEvent(),
// TOnPreviewClickEvent(bool activated), TOnUseFileListClickEvent(bool activated),
// TOnID3TagsClickEvent(bool activated), TOnPageControlChangeEvent(QString fileExtFilter),
// TOnBackBtnClick(). Engines without QObject take the same shapes as std::function members.

// ---------------------------------------------------------------------------------------------
// Paths. Folders carry a trailing "/" wherever a tool stores one; the root is "/".

/// Name of the protocol file when nothing else is set.
inline constexpr const char *DefaultProtocolFileName = "Protokoll.txt";
/// Working folder of a tool when nothing else is set: the user's temporary folder with "/".
QString DefaultWorkingDirectory();

/// folder + name when the folder ends in "/", else folder + "/" + name.
QString PathJoin(const QString &folder, const QString &name);
/// The path with a trailing "/" (an empty path stays empty).
QString IncludeTrailingPathDelimiter(const QString &path);
/// The path without a trailing "/", except for the root "/".
QString ExcludeTrailingPathDelimiter(const QString &path);
/// True when path lies below folder (given without its final "/"), at any depth.
bool IsBelow(QStringView path, QStringView folder);
/// Everything up to and including the last "/" (empty without one).
QString ExtractFilePath(const QString &path);
/// Everything behind the last "/".
QString ExtractFileName(const QString &path);
/// The extension of the name part: from its last "." on, dot included; empty without a dot.
QString ExtractFileExt(const QString &path);
/// The name part without its extension.
QString ExtractBaseName(const QString &path);

/// The first free path of the series path, folder + base + "_1" + ext, "_2", … (base and ext of
/// the given name). Any existing entry (file, folder, dangling link) makes a name taken.
QString UniqueFileName(const QString &path);

/// Removes from the folder part every `"*<=>?|` and from the name part every
/// `!"$%&()*+,/:;<=>?[\]^`|§°´`. The "/" separators of the folder part stay.
QString RemoveInvalidChars(const QString &path);

/// The value of the first run of ASCII digits in the base name of a path (folder and extension
/// left out); 0 without digits. Runs beyond the range of qint64 give its maximum.
qint64 FirstNumber(const QString &path);

/// Replaces every occurrence of `from` in `text`, case-sensitively from the left, continuing
/// behind each inserted text (so replacements are never searched again). Empty `from`: unchanged.
QString ReplaceAll(const QString &text, const QString &from, const QString &to);

// ---------------------------------------------------------------------------------------------
// Case mapping: A-Z, U+00C0-U+00D6 and U+00D8-U+00DD against a-z, U+00E0-U+00F6, U+00F8-U+00FD;
// other characters up to U+00FF never change. Above U+00FF the Unicode simple case mapping holds.

char32_t LowerCaseLatin1(char32_t c);
char32_t UpperCaseLatin1(char32_t c);
bool IsUpperCaseLatin1(char32_t c);
bool IsLowerCaseLatin1(char32_t c);
QString LowerCaseLatin1(const QString &text);
QString UpperCaseLatin1(const QString &text);
/// Upper-case letters become lower case and lower-case letters upper case.
QString InvertCaseLatin1(const QString &text);

// ---------------------------------------------------------------------------------------------
// File system

/// Moves a file or folder to the trash, silently. False when that failed.
bool DeleteToRecycleBin(const QString &path);

/// Bytes of all files directly in the folder, hidden ones included (folders count 0); with
/// `recursive` also of every subfolder at any depth. Links count 0 and are not followed.
quint64 FolderSize(const QString &folder, bool recursive);

/// The main system folder ("/usr/"); use InSystemFolder to test a path against all of them.
QString SystemFolder();
/// True when the path lies in one of the operating system's folders (never delete there).
bool InSystemFolder(const QString &path);

/// Walks up from a path: drops a trailing "/" (not of the root), cuts back to the last "/" and
/// returns that folder when it exists, else repeats from it. Empty when no folder is left (a
/// relative path, or a root that does not exist).
QString NearestExistingFolder(const QString &path);

/// True when the file system holding the root answers. Empty roots are not ready.
bool DriveReady(const QString &root);

/// Windows-style wildcard match of a name ("*", "?", case-insensitive; "*.*" matches all).
bool MatchesMask(const QString &name, const QString &mask);

} // namespace varnelle
