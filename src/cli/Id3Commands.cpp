/*
 * Carries out the id3 actions: showing tags, setting or removing them one file at a time, and bulk
 * writing from file names or album lists. show reads every file in parallel ranges into
 * index-aligned slots, then prints in file order. set uses TID3Tag directly, and remove uses
 * RemoveMusicTag. from-names and from-album fill MP3TagParams and share Write, which checks the
 * parameters, asks its questions, builds a plan and applies it as a Job. Report and StatusText
 * turn an ID3Outcome into terminal messages. A failed file gives status 1 and a check gives status
 * 2.
 */
#include "cli/Id3Commands.h"

#include "cli/ExitCodes.h"

#include <cerrno>
#include <optional>
#include <vector>
#include "cli/FileBatch.h"
#include "cli/ToolArgs.h"
#include "core/common/Job.h"
#include "core/rename/ID3Genres.h"
#include "core/rename/ID3Tag.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/MP3TagWriter.h"
#include "core/rename/MusicTag.h"

namespace varnelle::cli {

namespace {

const char *const Usage =
    "usage:\n"
    "  varnelle-cli id3 show FILE...\n"
    "      one line per file: title, artist, album, year, comment, track, genre, version\n"
    "      (the tag read: 1.0, 1.1, 2.3, 2.4, flac, vorbis, mp4, or none for a file without\n"
    "      tag), separated by tabs. An MP3 file's version 1 tag is read first, its ID3v2 tag\n"
    "      where it has none; FLAC, Ogg, Opus and M4A files are read from their own tags\n"
    "  varnelle-cli id3 set [--title S] [--artist S] [--album S] [--year S] [--comment S]\n"
    "      [--track N] [--genre S] [--version 1.0|1.1] FILE...\n"
    "      (a version 1.0 tag has no track: --track on one needs --version 1.1)\n"
    "      (writing changes MP3 files only: the version 1 tag, and the same fields of an\n"
    "      ID3v2 tag the file already has)\n"
    "  varnelle-cli id3 remove FILE...\n"
    "  varnelle-cli id3 from-names --fields F[,F...] [--sign C] [--genre S] [--comment S] FILE...\n"
    "      F is album, artist, title, track or year, in the order they appear in the names\n"
    "  varnelle-cli id3 from-album --titles LIST [--artists LIST | --artist S] [--album S]\n"
    "      [--year S] [--genre S] [--comment S] [--version 1.0|1.1] FILE...\n"
    "every command also takes --from-file LIST (one FILE per line, - for standard input) and\n"
    "--language en|de|nl|fr|es for its messages.\n"
    "Exit status: 0 done, 1 some files failed or were left untouched, 2 ended by a check,\n"
    "64 usage error.\n";

QString StatusText(const ID3Outcome &o)
{
    switch (o.status) {
    case ID3Status::Ok: return {};
    case ID3Status::NoTag: return QStringLiteral("has no ID3 tag");
    case ID3Status::NotMP3: return QStringLiteral("not an MP3 file, left untouched");
    case ID3Status::TooShort: return QStringLiteral("shorter than 128 bytes, left untouched");
    case ID3Status::BadTrack: return QStringLiteral("the track is not a number");
    case ID3Status::TitleNotEncodable:
    case ID3Status::ArtistNotEncodable:
    case ID3Status::AlbumNotEncodable:
    case ID3Status::YearNotEncodable:
    case ID3Status::CommentNotEncodable: return QStringLiteral("a field holds characters an ID3 tag cannot store");
    case ID3Status::TitleNotInV1:
    case ID3Status::ArtistNotInV1:
    case ID3Status::AlbumNotInV1:
    case ID3Status::YearNotInV1:
    case ID3Status::CommentNotInV1:
        return QStringLiteral("a field holds characters an ID3 version 1 tag cannot store; written to ID3v2 only");
    case ID3Status::OpenFailed:
    case ID3Status::ReadFailed:
    // File access failures are described by the operating system's text for the stored error
    // number.
    case ID3Status::WriteFailed: return qt_error_string(o.osError);
    }
    return {};
}

/// Prints a write result the way the tool reports it; true when it was written. `removal` takes
/// the removal's own failure text.
bool Report(const QString &path, const ID3Outcome &o, TLanguage language, bool removal = false)
{
    if (o.ok())
        return true;
    // Encoding failures print only the field-specific message and skip the generic per-file line
    // below.
    if (IsNotEncodable(o.status)) {
        PrintMessage(MP3TagTexts::NotEncodableText(path, o.status, language));  // one message naming the field
        return false;
    }
    // A write failure, or an open failure other than a missing file, gets the extra failure text
    // first. A missing file (ENOENT) prints only "path: <system text>".
    if (o.status == ID3Status::WriteFailed || (o.status == ID3Status::OpenFailed && o.osError != ENOENT))
        PrintMessage(removal ? MP3TagTexts::RemoveFailureText(path, language)
                             : MP3TagTexts::WriteFailureText(path, false, language));
    PrintFileError(path, StatusText(o));
    return false;
}

/// Common start of an action: files and the check of the options.
bool Prepare(ToolArgs &a, QStringList *files, TLanguage *language, int *status)
{
    // Showing prints no texts: leave the stored settings unread.
    if (language)
        *language = a.language();
    else
        a.text("--language");
    // On a usage error the status is set to the usage code and false is returned, so every caller
    // can return status directly.
    if (a.requireFiles(Usage, files))
        return true;
    *status = ExitUsage;
    return false;
}

int Show(ToolArgs &a)
{
    QStringList files;
    int status = ExitOk;
    if (!Prepare(a, &files, nullptr, &status))
        return status;
    // One optional slot per file, filled by index, so the parallel ranges never share a slot. The
    // print loop below then reads them in order.
    std::vector<std::optional<Expected<ID3Read, ID3Outcome>>> results(size_t(files.size()));
    ForEachFileRange(files.size(), [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            results[size_t(i)].emplace(ReadMusicTag(files.at(i)));
    });
    BlockOutput out;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Expected<ID3Read, ID3Outcome> &read = *results[size_t(i)];
        if (!read) {
            // Buffered lines are flushed before the error, so the error line appears after the
            // lines of the files before it.
            out.flush();
            PrintFileError(files.at(i), StatusText(read.error()));
            status = ExitFailed;
            continue;
        }
        const ID3Fields &f = read->fields;
        const QString version = QLatin1String(TagKindName(read->hasTag ? read->kind : TagKind::None));
        AppendFields(&out.buffer(), {f.Title, f.Artist, f.Album, f.Year, f.Comment, f.Track, f.Genre, version});
        out.lineDone();
    }
    return status;
}

int Set(ToolArgs &a)
{
    // Maps each text option to the TID3Tag setter it drives. The same table is used for consuming
    // the options and for applying them.
    const std::pair<const char *, void (TID3Tag::*)(const QString &)> setters[] = {
        {"--title", &TID3Tag::SetTitle}, {"--artist", &TID3Tag::SetArtist}, {"--album", &TID3Tag::SetAlbum},
        {"--year", &TID3Tag::SetYear},   {"--comment", &TID3Tag::SetComment}};
    const bool hasTrack = a.has("--track"), hasGenre = a.has("--genre"), hasVersion = a.has("--version");
    const QString track = a.text("--track"), genre = a.text("--genre"), version = a.text("--version");
    bool ok = false;
    const int n = track.toInt(&ok);
    // The track must be 0..255. An empty --genre skips the genre table lookup and is passed on as
    // given.
    if (hasTrack && (!ok || n < 0 || n > 255))
        a.fail(QStringLiteral("--track must be a number from 0 to 255"));
    if (hasGenre && !genre.isEmpty() && ID3GenreIndex(genre) == ID3NoGenre)
        a.fail(QStringLiteral("--genre: \"%1\" is not in the genre table").arg(genre));
    if (hasVersion && version != u"1.0" && version != u"1.1")
        a.fail(QStringLiteral("--version must be 1.0 or 1.1"));
    // An explicit --version 1.0 together with --track is refused before any file is opened.
    if (hasTrack && hasVersion && version == u"1.0")
        a.fail(QStringLiteral("--track needs version 1.1: version 1.0 has no track"));
    // Each text option is read once here, before Prepare, so its value is consumed as an option
    // and not taken for a file.
    for (const auto &[name, setter] : setters)
        a.text(name);
    QStringList files;
    TLanguage language;
    int status = ExitOk;
    if (!Prepare(a, &files, &language, &status))
        return status;
    for (const QString &path : std::as_const(files)) {
        TID3Tag tag;
        if (const ID3Outcome read = tag.SetFileName(path); !read.ok()) {
            Report(path, read, language);
            status = ExitFailed;
            continue;
        }
        for (const auto &[name, setter] : setters)
            if (a.has(name))
                (tag.*setter)(a.text(name));
        if (hasGenre)
            tag.SetGenre(genre);
        if (hasVersion)
            tag.SetVersion10(version == u"1.0");
        // The file's tag is version 1.0 and --version 1.1 was not asked for. For example, "--track
        // 3" on such a file leaves the file unwritten and gives status 1.
        if (hasTrack && tag.Version10() && !(hasVersion && version == u"1.1")) {
            // a 1.0 tag has no byte for the track: say so rather than drop it
            PrintFileError(path, QStringLiteral("its tag is version 1.0, which has no track; "
                                                "add --version 1.1 to write one (file left unchanged)"));
            status = ExitFailed;
            continue;
        }
        if (hasTrack)
            tag.SetTrack(QString::number(n));
        if (!Report(path, tag.Save(), language))
            status = ExitFailed;
    }
    return status;
}

int Remove(ToolArgs &a)
{
    QStringList files;
    TLanguage language;
    int status = ExitOk;
    if (!Prepare(a, &files, &language, &status))
        return status;
    for (const QString &path : std::as_const(files)) {
        const ID3Outcome o = RemoveMusicTag(path);
        // A file without a tag is only reported. Nothing failed, so the status stays 0.
        if (o.status == ID3Status::NoTag)
            PrintFileError(path, StatusText(o));
        else if (!Report(path, o, language, true))
            status = ExitFailed;
    }
    return status;
}

/// Runs the writer's checks, questions, plan and apply, printing as the tool shows them.
int Write(const MP3TagParams &p, const QStringList &files, TLanguage language)
{
    if (const std::optional<MP3TagCheck> check = MP3TagWriter::CheckParams(p)) {
        PrintMessage(MP3TagTexts::CheckText(*check, language));
        return ExitCheck;
    }
    for (MP3TagCheck q : MP3TagWriter::Questions(p))
        if (AskYes(MP3TagTexts::CheckText(q, language)))
            return ExitCheck;
    const Expected<MP3TagPlan, MP3TagCheck> plan = MP3TagWriter::Plan(p, files);
    if (!plan) {
        PrintMessage(MP3TagTexts::CheckText(plan.error(), language));
        return ExitCheck;
    }
    Job<MP3TagReport> job([&plan](JobControl &c) { return MP3TagWriter::Apply(*plan, c); });
    const MP3TagReport report = job.run();
    for (const ItemResult<ID3Status> &r : report.items)
        if (r.outcome != ItemOutcome::Done)
            Report(r.path, {r.reason, r.osError}, language);
    // Status 0 only when every item of the report was done.
    return report.done() == int(report.items.size()) ? ExitOk : ExitFailed;
}

int FromNames(ToolArgs &a)
{
    MP3TagParams p;
    p.Mode = MP3TagMode::Filename;
    // An empty field ("track,,title") stays a field without content: the writer's own check says so.
    const QString fieldList = a.text("--fields");
    // Splitting keeps empty entries, so "track,,title" gives three words. More than five words, or
    // an empty --fields, fails.
    const QStringList words = fieldList.split(u',');
    if (fieldList.isEmpty() || words.size() > 5)
        a.fail(QStringLiteral("--fields needs one to five of album, artist, title, track, year"));
    const std::pair<const char *, TagField> known[] = {{"album", TagField::Album}, {"artist", TagField::Artist},
                                                       {"title", TagField::Title}, {"track", TagField::Track},
                                                       {"year", TagField::Year},   {"none", TagField::None}};
    // At most five fields are taken. "track,,title" becomes Track, None, Title with FieldCount 3,
    // because an empty word matches the None entry.
    p.FieldCount = int(qMin(words.size(), qsizetype(5)));
    for (int i = 0; i < p.FieldCount; ++i) {
        bool found = false;
        for (const auto &[word, field] : known)
            if (words.at(i) == QLatin1String(word) || (words.at(i).isEmpty() && field == TagField::None)) {
                p.Fields[size_t(i)] = field;
                found = true;
            }
        if (!found)
            a.fail(QStringLiteral("--fields: unknown field \"%1\"").arg(words.at(i)));
    }
    // Only the first character of --sign is kept as the separator.
    p.CutOffSign = a.text("--sign").left(1);
    p.NameGenre = a.text("--genre");
    p.NameComment = a.text("--comment");
    QStringList files;
    TLanguage language;
    int status = ExitOk;
    if (!Prepare(a, &files, &language, &status))
        return status;
    return Write(p, files, language);
}

int FromAlbum(ToolArgs &a)
{
    MP3TagParams p;
    p.Mode = MP3TagMode::Album;
    if (!a.has("--titles"))
        a.fail(QStringLiteral("from-album needs --titles"));
    if (!ReadLines(a.text("--titles"), &p.Titles))
        a.fail(QStringLiteral("cannot read the title list"));
    // An artist list and a single --artist exclude each other. The list sets UseArtistList.
    if (a.has("--artists")) {
        p.UseArtistList = true;
        if (!ReadLines(a.text("--artists"), &p.Artists))
            a.fail(QStringLiteral("cannot read the artist list"));
        if (a.has("--artist"))
            a.fail(QStringLiteral("give --artist or --artists, not both"));
    }
    p.Artist = a.text("--artist");
    p.Album = a.text("--album");
    p.Year = a.text("--year");
    p.Genre = a.text("--genre");
    p.Comment = a.text("--comment");
    // Defaults to version 1.1 when --version is absent.
    const QString version = a.text("--version", QStringLiteral("1.1"));
    if (version != u"1.0" && version != u"1.1")
        a.fail(QStringLiteral("--version must be 1.0 or 1.1"));
    p.Version10 = version == u"1.0";
    QStringList files;
    TLanguage language;
    int status = ExitOk;
    if (!Prepare(a, &files, &language, &status))
        return status;
    return Write(p, files, language);
}

} // namespace

int RunId3(const QStringList &args)
{
    // With no arguments the usage goes to standard error with the usage status. "--help" as the
    // action prints it to standard output with status 0.
    if (args.isEmpty() || args.first() == u"--help") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    // The action word is removed before ToolArgs parses the rest, so the action must come first.
    ToolArgs a(args.mid(1), {});
    const QString action = args.first();
    if (action == u"show")
        return Show(a);
    if (action == u"set")
        return Set(a);
    if (action == u"remove")
        return Remove(a);
    if (action == u"from-names")
        return FromNames(a);
    if (action == u"from-album")
        return FromAlbum(a);
    return ArgsError(QStringLiteral("unknown id3 action \"%1\"").arg(action), Usage);
}

} // namespace varnelle::cli
