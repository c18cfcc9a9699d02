/*
 * Provides path text helpers, Latin-1 case mapping, wildcard matching and a few file-system
 * queries, most of the latter passed on to the platform layer. The path functions work on
 * "/"-separated text without touching the disk. UniqueFileName, FolderSize and
 * NearestExistingFolder are the exceptions and do query the disk. The case functions use fixed
 * ranges up to U+00FF and QChar above that, and their string forms map a surrogate pair as one
 * code point.
 */
#include "core/common/Allgemein.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/Drives.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "core/platform/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>
#include <vector>

namespace varnelle {

namespace {

// Taken means the name cannot be used for a new entry: a dangling link blocks it as well.
bool PathTaken(const QString &path)
{
    platform::DirEntry entry;
    return platform::StatEntry(path, &entry);
}

// Works per UTF-16 unit, so only characters inside the BMP can be removed. The order of the kept
// characters is unchanged.
QString RemoveChars(const QString &text, const QString &chars)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (!chars.contains(c))
            result.append(c);
    return result;
}

// Maps code points of a string; surrogate pairs are mapped as one character.
template <typename F>
QString MapCodePoints(const QString &text, F map)
{
    QString result;
    result.reserve(text.size());
    // An unpaired surrogate is handed to map alone, as its own value.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const char32_t mapped = map(c);
        if (QChar::requiresSurrogates(mapped)) {
            result.append(QChar(QChar::highSurrogate(mapped)));
            result.append(QChar(QChar::lowSurrogate(mapped)));
        } else {
            // Mapped values below U+10000 are appended as one unit.
            result.append(QChar(static_cast<char16_t>(mapped)));
        }
    }
    return result;
}

bool IsLatin1Upper(char32_t c)
{
    // U+00D7, the multiplication sign, is left out between the two ranges. Adding 32 maps each
    // capital onto its small letter, e.g. 0xC4 to 0xE4.
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDD);
}

bool IsLatin1Lower(char32_t c)
{
    // U+00F7 is left out, and U+00FF counts as neither case here, so it never changes.
    return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFD);
}

// Entries of a folder in file-system order; names that are not valid UTF-8 are kept.
std::vector<platform::DirEntry> Entries(const QString &folder, bool onlyFolders = false)
{
    std::vector<platform::DirEntry> entries;
    platform::ListDirectory(folder, &entries, onlyFolders);
    return entries;
}

bool IsRegularFile(const platform::DirEntry &e)
{
    return e.isFile();
}

// Case folding is done per UTF-16 unit. Trace of "abbc" against "a*c": "*" is noted at m 1. "c"
// then fails against each "b", and each failure moves starN on by one. "c" finally matches "c" and
// the match succeeds.
bool WildcardMatch(const QString &name, const QString &mask)
{
    // Iterative matcher with one backtrack point for the last "*".
    qsizetype n = 0, m = 0, starM = -1, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask.at(m) == u'*') {
            starM = m++;
            starN = n;
        } else if (m < mask.size()
                   && (mask.at(m) == u'?' || mask.at(m).toCaseFolded() == name.at(n).toCaseFolded())) {
            ++m;
            ++n;
        } else if (starM >= 0) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match the empty rest of the name.
    while (m < mask.size() && mask.at(m) == u'*')
        ++m;
    return m == mask.size();
}

// Links are skipped before the file test, so a link to a file or folder adds 0. Negative sizes are
// clamped to 0, and subfolders are walked with a trailing "/".
quint64 FolderSizeOf(const QString &folder, bool recursive)
{
    quint64 total = 0;
    for (const platform::DirEntry &e : Entries(folder)) {
        if (e.isLink)
            continue;
        if (IsRegularFile(e))
            total += static_cast<quint64>(qMax<qint64>(0, e.size));
        else if (recursive && e.isDir)
            total += FolderSizeOf(folder + e.name + u'/', true);
    }
    return total;
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString DefaultWorkingDirectory()
{
    return IncludeTrailingPathDelimiter(QDir::tempPath());
}

QString PathJoin(const QString &folder, const QString &name)
{
    // An empty folder gives "/name".
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString IncludeTrailingPathDelimiter(const QString &path)
{
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}

bool IsBelow(QStringView path, QStringView folder)
{
    // The separator check keeps "/ab" from counting as below "/a". A path equal to the folder is
    // not below it.
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == u'/';
}

QString ExcludeTrailingPathDelimiter(const QString &path)
{
    QString result = path;
    // The size > 1 condition keeps the root "/" as it is.
    while (result.size() > 1 && result.endsWith(u'/'))
        result.chop(1);
    return result;
}

QString ExtractFilePath(const QString &path)
{
    // Without a "/", lastIndexOf gives -1, and left(0) is empty.
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileExt(const QString &path)
{
    const QString name = ExtractFileName(path);
    // The dot is searched only in the name part, so ".bashrc" has the extension ".bashrc" and an
    // empty base name.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString ExtractBaseName(const QString &path)
{
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// When "/d/x.jpg" is taken, "/d/x_1.jpg", "/d/x_2.jpg" and so on are tried until one is free. The
// loop has no upper limit.
QString UniqueFileName(const QString &path)
{
    if (!PathTaken(path))
        return path;
    const QString stem = ExtractFilePath(path) + ExtractBaseName(path) + u'_';
    const QString ext = ExtractFileExt(path);
    for (quint64 n = 1;; ++n) {
        const QString candidate = stem + QString::number(n) + ext;
        if (!PathTaken(candidate))
            return candidate;
    }
}

QString RemoveInvalidChars(const QString &path)
{
    static const QString folderChars = QStringLiteral("\"*<=>?|");
    // The "/" in nameChars never matters, since the name part starts after the last "/". The
    // folder set has no "/", so separators survive there.
    static const QString nameChars = QStringLiteral("!\"$%&()*+,/:;<=>?[\\]^`|\u00A7\u00B0\u00B4");
    const qsizetype slash = path.lastIndexOf(u'/');
    return RemoveChars(path.left(slash + 1), folderChars) + RemoveChars(path.mid(slash + 1), nameChars);
}

qint64 FirstNumber(const QString &path)
{
    const QString base = ExtractBaseName(path);
    qsizetype i = 0;
    while (i < base.size() && !(base.at(i) >= u'0' && base.at(i) <= u'9'))
        ++i;
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < base.size() && base.at(i) >= u'0' && base.at(i) <= u'9'; ++i) {
        const int digit = base.at(i).unicode() - u'0';
        // Saturates at max once value * 10 + digit would exceed it, and stays there. For example,
        // "img0042x7" gives 42.
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    return value;
}

QString ReplaceAll(const QString &text, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return text;
    QString result;
    qsizetype pos = 0;
    // Each search resumes after the replaced text in the original, so from "a" to "aa" turns "aa"
    // into "aaaa" and still ends.
    for (qsizetype hit = text.indexOf(from, 0, Qt::CaseSensitive); hit >= 0;
         hit = text.indexOf(from, pos, Qt::CaseSensitive)) {
        result += QStringView(text).mid(pos, hit - pos);
        result += to;
        pos = hit + from.size();
    }
    result += QStringView(text).mid(pos);
    return result;
}

// ---------------------------------------------------------------------------------------------

char32_t LowerCaseLatin1(char32_t c)
{
    // Below U+0100 only the fixed ranges change, so U+00DF and U+00FF stay as they are.
    if (c <= 0xFF)
        return IsLatin1Upper(c) ? c + 32 : c;
    return QChar::toLower(c);
}

char32_t UpperCaseLatin1(char32_t c)
{
    if (c <= 0xFF)
        return IsLatin1Lower(c) ? c - 32 : c;
    return QChar::toUpper(c);
}

bool IsUpperCaseLatin1(char32_t c)
{
    if (c <= 0xFF)
        return IsLatin1Upper(c);
    // Above U+00FF a character counts as upper case when lowering would change it. Characters
    // without a case mapping are neither upper nor lower.
    return QChar::toLower(c) != c;
}

bool IsLowerCaseLatin1(char32_t c)
{
    if (c <= 0xFF)
        return IsLatin1Lower(c);
    return QChar::toUpper(c) != c;
}

QString LowerCaseLatin1(const QString &text)
{
    return MapCodePoints(text, [](char32_t c) { return LowerCaseLatin1(c); });
}

QString UpperCaseLatin1(const QString &text)
{
    return MapCodePoints(text, [](char32_t c) { return UpperCaseLatin1(c); });
}

QString InvertCaseLatin1(const QString &text)
{
    return MapCodePoints(text, [](char32_t c) {
        // Upper is tested first; a character is never both.
        if (IsUpperCaseLatin1(c))
            return LowerCaseLatin1(c);
        if (IsLowerCaseLatin1(c))
            return UpperCaseLatin1(c);
        return c;
    });
}

// ---------------------------------------------------------------------------------------------

bool DeleteToRecycleBin(const QString &path)
{
    return platform::MoveToTrash(path);
}

quint64 FolderSize(const QString &folder, bool recursive)
{
    return FolderSizeOf(IncludeTrailingPathDelimiter(folder), recursive);
}

QString SystemFolder()
{
    return QStringLiteral("/usr/");
}

bool InSystemFolder(const QString &path)
{
    return platform::IsInSystemFolder(path);
}

// For "/a/b/c/", "/a/b/" is tried first, then "/a/", then "/". A relative name such as "x" gives
// an empty folder, and so an empty result.
QString NearestExistingFolder(const QString &path)
{
    QString current = path;
    for (;;) {
        if (current.size() > 1 && current.endsWith(u'/'))
            current.chop(1);
        const QString folder = ExtractFilePath(current);
        if (folder.isEmpty())
            return {};
        if (platform::DirectoryExists(folder))
            return folder;
        // At the root, ExtractFilePath("/") gives "/" again, so without this the loop would never
        // end.
        if (folder == current)  // a root that does not exist: nothing above it
            return {};
        current = folder;
    }
}

bool DriveReady(const QString &root)
{
    if (root.isEmpty())
        return false;
    return platform::DriveReady(root);
}

bool MatchesMask(const QString &name, const QString &mask)
{
    // This shortcut makes "*.*" match names without a dot as well, which WildcardMatch alone would
    // reject.
    if (mask == u"*" || mask == u"*.*")
        return true;
    return WildcardMatch(name, mask);
}

} // namespace varnelle
