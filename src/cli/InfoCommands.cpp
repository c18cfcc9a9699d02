/*
 * Prints file information from the command line in five commands: info, jpeg-header, bmp-header,
 * iptc set and font-info. Output is "key: value" lines written by line, with a blank line between
 * files. jpeg-header, bmp-header and iptc each need exactly one existing file, checked by
 * needOneFile. iptc set reads the source's IPTC fields and changes them with applyFields. It then
 * writes a copy through PictureSave, asking first when the target exists.
 */
#include "cli/InfoCommands.h"

#include "cli/ExitCodes.h"
#include "cli/ToolArgs.h"
#include "core/info/ExifListing.h"
#include "core/info/FileHeaderFonts.h"
#include "core/info/FileHeaderGraphic.h"
#include "core/info/FileHeaderJPEG.h"
#include "core/info/FileInfos.h"
#include "core/info/InfoTexts.h"
#include "core/info/IptcReader.h"
#include "core/info/PictureSave.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"

#include <QFileInfo>
#include <cstdio>

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli info [--from-file LIST] FILE...\n"
    "      name, size, attributes and the three time stamps (local time); for JPEG and bitmap\n"
    "      files also their header fields. A blank line separates the files.\n"
    "  varnelle-cli jpeg-header [--exif] [--iptc] [--verbose] [--language L] FILE\n"
    "      the JFIF and frame header; --exif adds the EXIF listing (--verbose with the section\n"
    "      list and the reader's trace), --iptc the IPTC fields as \"label = value\"\n"
    "  varnelle-cli bmp-header FILE\n"
    "      the bitmap file and info headers and the palette (index, red, green, blue)\n"
    "  varnelle-cli iptc set --field NAME=VALUE... --out FILE [--yes] SRC\n"
    "      writes SRC with its IPTC fields changed to FILE (NAME as in the tag picker, e.g.\n"
    "      Keywords, City; an empty VALUE removes the field). An existing FILE is replaced only\n"
    "      after a Yes on the terminal or with --yes.\n"
    "  varnelle-cli font-info [--from-file LIST] FILE...\n"
    "      copyright, family name, style name and full name of each font file\n"
    "Exit status: 0 done, 1 some files could not be read or written, 64 usage error.\n";

void line(const QString &key, const QString &value)
{
    QString v = value;
    // Line breaks inside a value become spaces so each field stays on one output line, e.g.
    // "a\r\nb" prints as "a  b".
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fputs(qPrintable(key + QStringLiteral(": ") + v + u'\n'), stdout);
}

void plain(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
}

QString stamp(const QDateTime &t)
{
    // An invalid time prints as an empty value rather than a placeholder date.
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString attributeText(quint32 a)
{
    QStringList names;
    // Set bits are named in a fixed order: read-only plus hidden prints "read-only hidden". No
    // bits set prints "normal".
    if (a & platform::faReadOnly) names << QStringLiteral("read-only");
    if (a & platform::faArchive) names << QStringLiteral("archive");
    if (a & platform::faHidden) names << QStringLiteral("hidden");
    if (a & platform::faSystem) names << QStringLiteral("system");
    if (a & platform::faDirectory) names << QStringLiteral("directory");
    return names.isEmpty() ? QStringLiteral("normal") : names.join(u' ');
}

void printJpeg(const JPEGHeaderFields &f)
{
    line(QStringLiteral("file size"), QString::number(f.FileSize));
    line(QStringLiteral("width"), QString::number(f.Width));
    line(QStringLiteral("height"), QString::number(f.Height));
    line(QStringLiteral("components"), QString::number(f.Components));
    line(QStringLiteral("jfif version"), f.JFIFVersion);
    line(QStringLiteral("resolution unit"), f.XResolution.Unit);
    line(QStringLiteral("horizontal"), QString::number(f.XResolution.Density));
    line(QStringLiteral("vertical"), QString::number(f.YResolution.Density));
    line(QStringLiteral("thumbnail width"), QString::number(f.ThumbnailWidth));
    line(QStringLiteral("thumbnail height"), QString::number(f.ThumbnailHeight));
    line(QStringLiteral("comment length"), QString::number(f.Comment.Length));
    line(QStringLiteral("comment"), f.Comment.Text);
}

void printBitmap(const BitmapInfoData &d, bool palette)
{
    const TBitmapHeader &h = d.header;
    line(QStringLiteral("width"), QString::number(h.Width));
    line(QStringLiteral("height"), QString::number(h.Height));
    line(QStringLiteral("bits per pixel"), QString::number(h.BitCount));
    // The value is printed with no decimal places.
    line(QStringLiteral("max colors"), QString::number(d.MaxColors, 'f', 0));
    line(QStringLiteral("image size"), QString::number(h.SizeImage));
    line(QStringLiteral("header version"), d.HeaderVersion.trimmed());
    line(QStringLiteral("horizontal ppm"), QString::number(h.XPelsPerMeter));
    line(QStringLiteral("vertical ppm"), QString::number(h.YPelsPerMeter));
    line(QStringLiteral("compression"), QString::number(h.Compression));
    line(QStringLiteral("palette entries"), QString::number(d.FPalette.size()));
    if (!palette)
        return;
    for (size_t i = 0; i < d.FPalette.size(); ++i) {
        const quint32 c = d.FPalette[i];
        // Each palette entry is split into bits 16..23, 8..15 and 0..7, printed as red, green,
        // blue. For example, 0x00FF8000 prints "255 128 0" after the index.
        plain(QStringLiteral("%1\t%2\t%3\t%4").arg(i).arg((c >> 16) & 0xFF).arg((c >> 8) & 0xFF)
                  .arg(c & 0xFF));
    }
}

bool wantsHelp(const QStringList &args)
{
    // Only "--help" is recognised here. Unlike the folder commands, "-h" is not.
    if (!args.contains(QStringLiteral("--help")))
        return false;
    std::fputs(Usage, stdout);
    return true;
}

bool isBitmap(const QString &path)
{
    // The file type is decided by a case-insensitive ".bmp" extension only, not by the content.
    return QFileInfo(path).suffix().compare(u"bmp", Qt::CaseInsensitive) == 0;
}

int needOneFile(const QStringList &files)
{
    // A wrong operand count is a usage error (64). A missing file is a plain failure (1).
    if (files.size() != 1)
        return ArgsError(QStringLiteral("exactly one FILE is needed"), Usage);
    if (!platform::FileExists(files.first())) {
        PrintFileError(files.first(), QStringLiteral("no such file"));
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace

int RunInfo(const QStringList &args)
{
    if (wantsHelp(args))
        return ExitOk;
    ToolArgs a(args, {});
    QStringList files;
    if (!a.requireFiles(Usage, &files))
        return ExitUsage;
    int status = ExitOk;
    bool first = true;
    for (const QString &path : files) {
        const FileInfoData d = FileInfoEngine::ReadFileInfo(path);
        // An entry without attributes is treated as not existing and skipped. The blank-line
        // separator is only emitted between printed entries.
        if (!d.attributes) {
            PrintFileError(path, QStringLiteral("no such file or folder"));
            status = ExitFailed;
            continue;
        }
        if (!first)
            plain(QString());
        first = false;
        line(QStringLiteral("path"), path);
        line(d.shownAsFolder ? QStringLiteral("folder name") : QStringLiteral("file name"), d.name);
        if (!d.shownAsFolder)
            line(QStringLiteral("size"), QString::number(d.size));
        line(QStringLiteral("attributes"), attributeText(*d.attributes));
        const auto t = d.localTimes.value_or(platform::FileTimes());
        line(QStringLiteral("created"), stamp(t.creation));
        line(QStringLiteral("modified"), stamp(t.lastWrite));
        line(QStringLiteral("accessed"), stamp(t.lastAccess));
        // Folders get no size line and no header section.
        if (d.shownAsFolder)
            continue;
        // JPEG is recognised by name through IsJPEGName. Bitmaps are checked only when the name is
        // not a JPEG name.
        if (TJPEGHeader::IsJPEGName(path))
            printJpeg(TJPEGHeader::ReadFile(path));
        else if (isBitmap(path))
            printBitmap(BitmapHeaderReader::ReadFile(path), false);
    }
    return status;
}

int RunJpegHeader(const QStringList &args)
{
    if (wantsHelp(args))
        return ExitOk;
    ToolArgs a(args, {QStringLiteral("--exif"), QStringLiteral("--iptc"),
                      QStringLiteral("--verbose")});
    const TLanguage language = a.language();
    // files() and error() are used instead of requireFiles, so a usage problem is reported through
    // ArgsError with this command's usage.
    const QStringList files = a.files();
    if (const QString e = a.error(); !e.isEmpty())
        return ArgsError(e, Usage);
    if (const int s = needOneFile(files); s != ExitOk)
        return s;
    const QString path = files.first();
    printJpeg(TJPEGHeader::ReadFile(path));
    if (a.flag("--exif")) {
        plain(QString());
        for (QString l : ExifListing::Build(path, a.flag("--verbose"), language))
            plain(l.remove(u'\r'));
    }
    if (a.flag("--iptc")) {
        plain(QString());
        const auto iptc = IptcReader::ReadFile(path);
        // A file that cannot be read for IPTC and a file with no fields both print the same
        // message and return 0.
        if (!iptc || iptc->empty()) {
            plain(LangStr(InfoTexts::NoIptc, language));
            return ExitOk;
        }
        const IptcHeader h = IptcReader::Header(*iptc);
        // The header line is printed only when at least one of its two halves has text.
        if (!h.left.isEmpty() || !h.right.isEmpty())
            plain(h.left + QStringLiteral("\t") + h.right);
        for (const IptcEntry &e : *iptc)
            plain(IptcLabel(e.field, language) + QStringLiteral(" = ") + e.value);
    }
    return ExitOk;
}

int RunBmpHeader(const QStringList &args)
{
    if (wantsHelp(args))
        return ExitOk;
    ToolArgs a(args, {});
    const QStringList files = a.files();
    if (const QString e = a.error(); !e.isEmpty())
        return ArgsError(e, Usage);
    if (const int s = needOneFile(files); s != ExitOk)
        return s;
    printBitmap(BitmapHeaderReader::ReadFile(files.first()), true);
    return ExitOk;
}

namespace {

// Applies NAME=VALUE changes to the fields read: a named field loses its old entries and gets
// the new value where its first entry stood (at the end when it had none).
bool applyFields(std::vector<IptcEntry> &entries, const QStringList &changes, QString *error)
{
    for (const QString &c : changes) {
        const int eq = c.indexOf(u'=');
        // An "=" at position 0 or no "=" at all is rejected, as is any name IptcFieldIndex does
        // not map to a positive index.
        const int field = eq > 0 ? IptcFieldIndex(c.left(eq)) : -1;
        if (field <= 0) {
            *error = QStringLiteral("unknown IPTC field in \"%1\"").arg(c);
            return false;
        }
        const QString value = c.mid(eq + 1);
        auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const IptcEntry &e) { return e.field == field; });
        // Entries before the first match survive the erase, so pos still points to that place. For
        // example, [City, Keywords k1, Keywords k2] with "Keywords=k3" gives pos 1 and ends as
        // [City, Keywords k3].
        const auto pos = at - entries.begin();
        std::erase_if(entries, [&](const IptcEntry &e) { return e.field == field; });
        // When the field was absent, pos is the old size and min places the new entry at the end.
        // An empty value only removes the field.
        if (!value.isEmpty())
            entries.insert(entries.begin() + std::min<qsizetype>(pos, entries.size()),
                           IptcEntry{field, value});
    }
    return true;
}

} // namespace

int RunIptc(const QStringList &args)
{
    if (wantsHelp(args))
        return ExitOk;
    if (args.isEmpty() || args.first() != u"set")
        return ArgsError(QStringLiteral("iptc needs the action \"set\""), Usage);
    QStringList rest, changes;
    // --field pairs are taken out before ToolArgs, so the option can repeat. A trailing "--field"
    // with no value stays among the other arguments.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--field" && i + 1 < args.size())
            changes << args[++i];
        else
            rest << args[i];
    }
    ToolArgs a(rest, {QStringLiteral("--yes")});
    const QString out = a.text("--out");
    const QStringList files = a.files();
    if (const QString e = a.error(); !e.isEmpty())
        return ArgsError(e, Usage);
    if (out.isEmpty() || changes.isEmpty())
        return ArgsError(QStringLiteral("--out and at least one --field are needed"), Usage);
    if (const int s = needOneFile(files); s != ExitOk)
        return s;
    const QString src = files.first();
    std::vector<IptcEntry> entries;
    // A source without readable IPTC data starts from an empty list, so the changes create the
    // only fields.
    if (const auto read = IptcReader::ReadFile(src))
        entries = *read;
    QString error;
    if (!applyFields(entries, changes, &error))
        return ArgsError(error, Usage);
    // the name as given: the save dialog's extension rule is for names typed into it
    const QFileInfo target(out);
    // A path ending in a separator, or a blank name, has no file name and is refused.
    if (target.fileName().trimmed().isEmpty())
        return ArgsError(QStringLiteral("--out names no file"), Usage);
    PictureSaveTarget t;
    t.path = platform::AbsolutePath(out);
    if (platform::FileExists(t.path))
        t.check = PictureSaveCheck::TargetExists;
    // An existing target is overwritten only with --yes or a Yes at the terminal. The question is
    // always asked in English, with carriage returns flattened to spaces.
    const bool overwrite = t.check == PictureSaveCheck::TargetExists
                           && (a.flag("--yes")
                               || AskYes(LangStr(InfoTexts::OverwriteQuestion, lgEnglish)
                                             .replace(u'\r', u' ')));
    if (t.check == PictureSaveCheck::TargetExists && !overwrite) {
        PrintFileError(t.path, QStringLiteral("exists; not written"));
        return ExitFailed;
    }
    // The overwrite decision is passed on, so the writer can replace the target only when the user
    // agreed.
    const auto written = PictureSave::Write(src, t.path, entries, overwrite);
    if (!written) {
        PrintFileError(t.path, InfoTexts::SaveFailureText(written.error(), lgEnglish)
                                   .replace(u'\r', u' '));
        return ExitFailed;
    }
    line(QStringLiteral("written"), t.path);
    return ExitOk;
}

int RunFontInfo(const QStringList &args)
{
    if (wantsHelp(args))
        return ExitOk;
    ToolArgs a(args, {});
    QStringList files;
    if (!a.requireFiles(Usage, &files))
        return ExitUsage;
    int status = ExitOk;
    bool first = true;
    for (const QString &path : files) {
        if (!platform::FileExists(path)) {
            PrintFileError(path, QStringLiteral("no such file"));
            status = ExitFailed;
            continue;
        }
        // A file that is no font (or cannot be read) says so instead of printing empty names.
        if (const auto names = TTTFInfo::ReadFile(path); !names) {
            const TTFOutcome &o = names.error();
            const QString why = o.status == TTFStatus::NotFont     ? QStringLiteral("not a font file")
                                : o.status == TTFStatus::NoNameTable ? QStringLiteral("not a font: no name table found")
                                                                     : qt_error_string(o.osError);
            PrintFileError(path, why);
            status = ExitFailed;
            continue;
        }
        // The blank line goes only between fonts that were printed, so failed files leave no empty
        // block.
        if (!first)
            plain(QString());
        first = false;
        const FontInfoData f = FontInfoReader::ReadFontInfo(path);
        line(QStringLiteral("path"), path);
        line(QStringLiteral("copyright"), f.Copyright);
        line(QStringLiteral("family"), f.FamilyName.trimmed());
        line(QStringLiteral("style"), f.StyleName.trimmed());
        line(QStringLiteral("full name"), f.FullName.trimmed());
    }
    return status;
}

} // namespace varnelle::cli
