/*
 * Turns the tag panel's parameters into per-file tag writes. CheckParams and Questions look only
 * at the parameters, and they check only in file-name mode. Plan builds one item per file, either
 * by cutting the file's base name at the sign (FromName, CutName, TrackFromText) or from the typed
 * album data and the per-file lists. Apply writes each item through TID3Tag and reports one entry
 * per file it reaches. The visible field count is clamped to 1..5 throughout, which keeps every
 * index inside the five-entry Fields and parts arrays.
 */
#include "core/rename/MP3TagWriter.h"

#include "core/common/Allgemein.h"
#include "core/common/Job.h"

#include <algorithm>

namespace varnelle::MP3TagWriter {

namespace {

bool FilenameMode(const MP3TagParams &p)
{
    return p.Mode == MP3TagMode::Filename;
}

// A stored count outside the range still gives valid indexes: 0 becomes 1 and 9 becomes 5.
int VisibleFields(const MP3TagParams &p)
{
    return std::clamp(p.FieldCount, 1, 5);
}

/// The plan item of file-name mode for one path.
MP3TagPlanItem FromName(const MP3TagParams &p, const QString &path)
{
    const int count = VisibleFields(p);
    const std::array<QString, 5> parts = CutName(ExtractBaseName(path), p.CutOffSign, count);
    MP3TagPlanItem item;
    item.path = path;
    // The track is always written in file-name mode. Without a Track field it stays "0".
    item.setTrack = true;
    ID3Fields &f = item.fields;
    f.Track = QStringLiteral("0");
    for (int i = 0; i < count; ++i) {
        const QString text = parts[size_t(i)];
        switch (p.Fields[size_t(i)]) {
        case TagField::Album: f.Album = text.trimmed(); break;
        case TagField::Artist: f.Artist = text.trimmed(); break;
        case TagField::Title: f.Title = text.trimmed(); break;
        case TagField::Year: f.Year = text.trimmed(); break;
        // Text fields are trimmed. The track text is reduced to its digits instead, so "Track 07 "
        // gives "7".
        case TagField::Track: f.Track = TrackFromText(text); break;
        case TagField::None: break;
        }
    }
    // Genre and comment come from the name tab, and the version 1.0 flag is always off here, so
    // the track is kept.
    f.Genre = p.NameGenre;
    f.Comment = p.NameComment;
    f.Version10 = false;
    return item;
}

} // namespace

std::optional<MP3TagCheck> CheckParams(const MP3TagParams &p)
{
    if (!FilenameMode(p))
        return std::nullopt;
    const int count = VisibleFields(p);
    // One field needs no sign, because the whole base name is that field.
    if (count > 1 && p.CutOffSign.isEmpty())
        return MP3TagCheck::NoCutOffSign;
    for (int i = 0; i < count; ++i)
        if (p.Fields[size_t(i)] == TagField::None)
            return MP3TagCheck::FieldWithoutContent;
    // Pairwise over the visible fields only. None was rejected above, so it can never count as a
    // duplicate here.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (p.Fields[size_t(i)] == p.Fields[size_t(j)])
                return MP3TagCheck::FieldUsedTwice;
    return std::nullopt;
}

std::vector<MP3TagCheck> Questions(const MP3TagParams &p)
{
    std::vector<MP3TagCheck> asked;
    if (!FilenameMode(p))
        return asked;
    // Each missing value adds its own question, in the same order as in the returned list.
    if (p.NameGenre.isEmpty())
        asked.push_back(MP3TagCheck::NoGenre);
    if (p.NameComment.isEmpty())
        asked.push_back(MP3TagCheck::NoComment);
    return asked;
}

std::array<QString, 5> CutName(const QString &baseName, const QString &sign, int fieldCount)
{
    std::array<QString, 5> parts;
    const int count = std::clamp(fieldCount, 1, 5);
    // Only the sign's first character is used. With one field or no sign, the whole name goes into
    // parts[0].
    if (count == 1 || sign.isEmpty()) {
        parts[0] = baseName;
        return parts;
    }
    const QChar cut = sign.at(0);
    int field = 0;
    QString collected;
    for (qsizetype i = 0; i < baseName.size(); ++i) {
        if (baseName.at(i) != cut) {
            collected.append(baseName.at(i));
            continue;
        }
        parts[size_t(field)] = collected;
        collected.clear();
        ++field;
        // Example "A-B-C-D", sign "-", count 3: "A" and "B" are stored, then field 2 is the last
        // one and takes "C-D".
        if (field == count - 1) {
            // The last field takes the rest, further signs included.
            parts[size_t(field)] = baseName.mid(i + 1);
            return parts;
        }
    }
    // Fewer signs than fields: the text after the last sign goes to the next field.
    parts[size_t(field)] = collected;
    return parts;
}

QString TrackFromText(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // Leading zeros go, but one digit always remains, so "000" gives "0" and "007" gives "7".
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QStringLiteral("0");
    // The length test comes before toInt, so a long digit run such as "99999999999" gives "255"
    // without overflowing. "300" also gives "255".
    if (digits.size() > 3 || digits.toInt() > 255)
        return QStringLiteral("255");
    return digits;
}

Expected<MP3TagPlan, MP3TagCheck> Plan(const MP3TagParams &p, const QStringList &files)
{
    // An empty list is refused in both modes before any other check.
    if (files.isEmpty())
        return unexpected(MP3TagCheck::NoFiles);
    MP3TagPlan plan;
    plan.reserve(size_t(files.size()));
    if (FilenameMode(p)) {
        for (const QString &path : files)
            plan.push_back(FromName(p, path));
        return plan;
    }
    // The lists may be longer than the file list; the extra entries are unused.
    if (p.Titles.size() < files.size())
        return unexpected(MP3TagCheck::TooFewTitles);
    if (p.UseArtistList && p.Artists.size() < files.size())
        return unexpected(MP3TagCheck::TooFewArtists);
    for (qsizetype i = 0; i < files.size(); ++i) {
        MP3TagPlanItem item;
        item.path = files.at(i);
        ID3Fields &f = item.fields;
        f.Artist = p.UseArtistList ? p.Artists.at(i) : p.Artist;
        f.Album = p.Album;
        f.Title = p.Titles.at(i);
        f.Year = p.Year;
        f.Genre = p.Genre;
        f.Comment = p.Comment;
        f.Version10 = p.Version10;
        // Tracks follow list order, so the third file gets "3". The track is written only for
        // version 1.1.
        item.setTrack = !p.Version10;
        f.Track = QString::number(i + 1);
        plan.push_back(item);
    }
    return plan;
}

MP3TagReport Apply(const MP3TagPlan &plan, JobControl &control)
{
    MP3TagReport report;
    control.setTotal(qint64(plan.size()));
    for (const MP3TagPlanItem &item : plan) {
        // Cancel is checked before each file. The report then holds entries only for the files
        // already processed.
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        control.setStep(item.path);
        ItemResult<ID3Status> r;
        r.path = item.path;
        TID3Tag tag;
        ID3Outcome outcome = tag.SetFileName(item.path);
        // An error while reading the tag skips the file without any write.
        bool skipped = !outcome.ok();  // an unreadable tag skips the file
        if (outcome.ok()) {
            const ID3Fields &f = item.fields;
            tag.SetArtist(f.Artist);
            tag.SetAlbum(f.Album);
            tag.SetTitle(f.Title);
            tag.SetYear(f.Year);
            tag.SetGenre(f.Genre);
            tag.SetComment(f.Comment);
            tag.SetVersion10(f.Version10);
            if (item.setTrack)
                tag.SetTrack(f.Track);
            outcome = tag.Save();
            // After a save, a file that is not an MP3 or is too short counts as skipped. Any other
            // failure counts as Failed.
            skipped = outcome.status == ID3Status::NotMP3 || outcome.status == ID3Status::TooShort;
        }
        r.reason = outcome.status;
        r.osError = outcome.osError;
        r.outcome = outcome.ok() ? ItemOutcome::Done : skipped ? ItemOutcome::Skipped : ItemOutcome::Failed;
        report.items.push_back(r);
        control.advance();
    }
    return report;
}

} // namespace varnelle::MP3TagWriter
