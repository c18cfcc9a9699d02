#pragma once
// The per-name work of the rename engine: pure string functions, no file system.

#include "core/rename/RenameSettings.h"

#include <QString>
#include <QStringView>

namespace varnelle::renameops {

/// A path cut into folder (up to and including the last "/"), base name and extension (from the
/// last "." of the name on, dot included).
struct SplitName
{
    QStringView folder;
    QStringView base;
    QStringView ext;
};
SplitName Split(QStringView path);
/// A name without folder cut into base and extension.
SplitName SplitFileName(QStringView name);

/// "File Extension:" of the counters: A-Z or a-z only.
QString ApplyExtensionCase(QStringView ext, TExtensionCase mode);

/// Decimal digits left-padded with "0" to `positions` (never cut).
QString PaddedNumber(qint64 value, int positions);

/// Parses a text of digits only into [minimum, maximum]; false otherwise.
bool ParseBoundedNumber(const QString &text, qint64 minimum, qint64 maximum, qint64 *value);

/// Adds one to the letter counter: the last character goes up, "z" wraps to "a" with a carry.
/// False when every character was "z" (the counter then reads all "a").
bool AdvanceLetters(QString &letters);

QString InsertText(const QString &base, const QString &text, int position, TPositionFrom from);
QString CutOut(const QString &base, int count, int position, TPositionFrom from);
/// Case operation on the base name and the extension (dot included), each as "Employ To" says.
void ChangeCase(QString &base, QString &ext, TCaseMode mode, TCaseApply apply);
/// "Backwards" or "Move Sign Series" (the sign is one character, checked by the caller).
QString ChangeOrder(const QString &base, TOrderMode mode, TOrderDirection direction, int positions,
                    QStringView sign);
/// The three shorten modes on base and extension (dot included).
void Shorten(QString &base, QString &ext, TShortenMode mode, TPositionFrom from, int count,
             TShortenApply apply);

/// The extension a box entry stands for: "*.txt" and ".txt" give ".txt", "txt" gives ".txt",
/// "*" alone gives "" (no extension).
QString ExtensionOfBoxEntry(const QString &entry);

/// Appends text with every occurrence of `from` replaced by `to`, scanning from the left and
/// continuing behind each replacement. Empty `from`: the text unchanged.
void AppendReplaced(QString &out, QStringView text, QStringView from, QStringView to);

// Name functions on the base name; the *To forms append to `out` (the preview calls them for
// every file on every keystroke, so they avoid temporaries).
void FillNumbersTo(QStringView base, int places, QString &out);   ///< ZSA
void RemoveSpecialCharactersTo(QStringView base, QString &out);   ///< SZE
void ReplaceUmlautsTo(QStringView base, QString &out);            ///< SZU
void TrimSpacesTo(QStringView base, QString &out);                ///< LFA
void SpaceBeforeUpperCaseTo(QStringView base, QString &out);      ///< LVG
void SpaceBeforeSignTo(QStringView base, QChar sign, QString &out);  ///< LVZ

inline QString FillNumbers(QStringView base, int places) { QString o; FillNumbersTo(base, places, o); return o; }
inline QString RemoveSpecialCharacters(QStringView base) { QString o; RemoveSpecialCharactersTo(base, o); return o; }
inline QString ReplaceUmlauts(QStringView base) { QString o; ReplaceUmlautsTo(base, o); return o; }
inline QString TrimSpaces(QStringView base) { QString o; TrimSpacesTo(base, o); return o; }
inline QString SpaceBeforeUpperCase(QStringView base) { QString o; SpaceBeforeUpperCaseTo(base, o); return o; }
inline QString SpaceBeforeSign(QStringView base, QChar sign) { QString o; SpaceBeforeSignTo(base, sign, o); return o; }

/// The date/time stamp of roDateTime from its parts (texts as they go into the stamp).
QString DateTimeStamp(const QString &day, const QString &month, const QString &year,
                      const QString &time, TStampFormat format, TDateTimeArrangement arrangement);

/// True when a name computed by outside code stays inside the file's folder: not absolute and no
/// ".." component. Subfolders ("a/b.txt") are allowed.
bool IsContainedName(QStringView name);

} // namespace varnelle::renameops
