#pragma once
// The name reader for TrueType and OpenType fonts: copyright, family, style and full name from the
// first five records of the name table. It reads the file in at most four block reads (table
// directory, name table head, string storage). A ".ttc" collection is read through its first
// font. All calls are synchronous and safe on any thread (one TTTFInfo per thread).

#include "core/common/Expected.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace varnelle {

struct TTFNames
{
    QString Copyright;   ///< name ID 0, up to its first zero byte
    QString FamilyName;  ///< name ID 1, printable Latin-1 bytes only
    QString StyleName;   ///< name ID 2, as the family name
    QString FullName;    ///< name ID 4, only bytes valid in file names, at most 80 characters

    bool operator==(const TTFNames &) const = default;
};

enum class TTFStatus : quint8 {
    Ok,
    NotFont,      ///< the name is not "*.ttf", "*.otf" or "*.ttc": not read
    OpenFailed,
    ReadFailed,
    NoNameTable,  ///< no font header or no name table: the names stay empty
};

struct TTFOutcome
{
    TTFStatus status = TTFStatus::Ok;
    int osError = 0;
};

/// Where the reader gets its bytes: a file, or memory (tests, fuzzing).
struct TTFSource
{
    qint64 size = 0;
    /// Up to `length` bytes at `offset` (fewer at the end); false on a read error.
    std::function<bool(qint64 offset, qint64 length, QByteArray *out)> read;
};

class TTTFInfo
{
public:
    /// The names from a source. NoNameTable when it is no font or has no name table.
    static Expected<TTFNames, TTFOutcome> ReadNames(const TTFSource &source);
    static Expected<TTFNames, TTFOutcome> ReadNames(const QByteArray &bytes);
    /// The names of a font file; files of other extensions are not opened (NotFont).
    static Expected<TTFNames, TTFOutcome> ReadFile(const QString &path);
    /// "*.ttf", "*.otf", "*.ttc" in any case.
    static bool IsFontName(const QString &path);

    // --- the component ---
    const QString &Filename() const { return m_filename; }
    /// A different name is stored and read at once (the names are emptied first); the same name
    /// reads nothing.
    TTFOutcome SetFilename(const QString &path);
    const TTFNames &Names() const { return m_names; }
    QString Copyright() const { return m_names.Copyright; }
    QString FamilyName() const { return m_names.FamilyName; }
    QString StyleName() const { return m_names.StyleName; }
    QString FullName() const { return m_names.FullName; }

private:
    QString m_filename;
    TTFNames m_names;
};

} // namespace varnelle
