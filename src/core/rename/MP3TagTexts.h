#pragma once
// Texts of the MP3 tab's tag tools (English and German; the other languages are left empty).

#include "core/common/LangText.h"
#include "core/rename/ID3Tag.h"
#include "core/rename/MP3TagWriter.h"

namespace varnelle::MP3TagTexts {

inline constexpr TLangText NoCutOffSign = EnDe("You haven`t entered a cut-off sign yet !",
                                               "Es wurde noch kein Trennzeichen angegeben !");
inline constexpr TLangText FieldWithoutContent =
    EnDe("You haven`t selected the content for all data fields yet !",
         "Sie haben noch nicht für alle Datenfelder den Inhalt definiert !");
inline constexpr TLangText NoGenre =
    EnDe("You haven`t selected a genre yet !\rDo you want to retrieve that now ?",
         "Sie haben noch kein Genre ausgewählt.\rMöchten Sie das jetzt nachholen ?");
inline constexpr TLangText NoComment =
    EnDe("You haven`t entered a comment yet !\rDo you want to retrieve that now ?",
         "Sie haben noch keinen Kommentar eingegeben.\rMöchten Sie das jetzt nachholen ?");
inline constexpr TLangText TooFewTitles = EnDe("There are not enough titles\rin the title list !",
                                               "Es wurden zu wenige Titel\rin die Titelliste eingetragen !");
inline constexpr TLangText TooFewArtists =
    EnDe("There are not enough artists\rin the artist list !",
         "Es wurden zu wenige Interpreten\rin die Interpretenliste eingetragen !");
inline constexpr TLangText FieldUsedTwice = EnDe("This field is already used in a diffrent position.",
                                                 "Dieses Feld wurde schon an einer anderen Position verwendet.");
inline constexpr TLangText NoFileFound = EnDe("No file found !", "Keine Datei gefunden !");

/// The second line of the failure texts; %s is the file.
inline constexpr TLangText MaybeProtected = EnDe("Maybe the file %s\ris write protected or in use.",
                                                 "Möglicherweise ist die Datei %s\rschreibgeschützt oder in Gebrauch.");
inline constexpr TLangText NotInserted = EnDe("ID3 Tag couldn`t be inserted.", "ID3 Tag konnte nicht übertragen werden.");
inline constexpr TLangText NotRemoved = EnDe("ID3 Tag couldn`t be removed.", "ID3 Tag konnte nicht entfernt werden.");
inline constexpr TLangText NotChanged = EnDe("Data couldn`t be changed.", "Daten konnten nicht geändert werden.");

inline constexpr TLangText SaveQuestion = EnDe("Do you want to save the changes ?", "Möchten Sie die Änderungen speichern?");
inline constexpr TLangText SortQuestion = EnDe("Do you really want to sort the files ?",
                                               "Möchten Sie die Dateien wirklich sortieren lassen ?");
inline constexpr TLangText SortUndoHint = EnDe("Undo is just possible\rright after action.",
                                               "Vorgang kann nur unmittelbar nach\rAusführung rückgängig gemacht werden.");
inline constexpr TLangText SortNoUndo = EnDe("This action cannot be canceled !",
                                             "Dieser Vorgang kann nicht rückgängig gemacht werden !");

inline constexpr TLangText RemoveQuestion = EnDe("Do you really want to remove the id3 tag?",
                                                 "Soll der ID3-Tag wirklich entfernt werden?");

/// A field the tag cannot hold: %1 the field, %2 the file.
inline constexpr TLangText NotEncodable =
    EnDe("The %1 for the file %2\rholds characters an ID3 tag cannot store.\rThe file was left unchanged.",
         "Das Feld %1 für die Datei %2\renthält Zeichen, die ein ID3-Tag nicht speichern kann.\rDie Datei wurde nicht geändert.");
/// The same for a file with an ID3v2 tag, which took the field: %1 the field, %2 the file.
inline constexpr TLangText NotInV1 =
    EnDe("The %1 for the file %2\rholds characters an ID3 version 1 tag cannot store.\r"
         "It was written to the ID3v2 tag; the version 1 tag was left unchanged.",
         "Das Feld %1 für die Datei %2\renthält Zeichen, die ein ID3-Tag der Version 1 nicht speichern kann.\r"
         "Es wurde in den ID3v2-Tag geschrieben; der Tag der Version 1 wurde nicht geändert.");
inline constexpr TLangText FieldTitle = EnDe("title", "Titel");
inline constexpr TLangText FieldArtist = EnDe("artist", "Interpret");
inline constexpr TLangText FieldAlbum = EnDe("album", "Album");
inline constexpr TLangText FieldYear = EnDe("year", "Jahr");
inline constexpr TLangText FieldComment = EnDe("comment", "Kommentar");

/// The message of a check (B1 to B6 and the panel's own checks).
inline QString CheckText(MP3TagCheck check, TLanguage language)
{
    switch (check) {
    case MP3TagCheck::NoCutOffSign: return LangStr(NoCutOffSign, language);
    case MP3TagCheck::FieldWithoutContent: return LangStr(FieldWithoutContent, language);
    case MP3TagCheck::NoGenre: return LangStr(NoGenre, language);
    case MP3TagCheck::NoComment: return LangStr(NoComment, language);
    case MP3TagCheck::TooFewTitles: return LangStr(TooFewTitles, language);
    case MP3TagCheck::TooFewArtists: return LangStr(TooFewArtists, language);
    case MP3TagCheck::FieldUsedTwice: return LangStr(FieldUsedTwice, language);
    case MP3TagCheck::NoFiles: return LangStr(NoFileFound, language);
    }
    return {};
}

/// The one message for a field the tag cannot hold; empty for any other status.
inline QString NotEncodableText(const QString &path, ID3Status status, TLanguage language)
{
    const TLangText *field = nullptr;
    switch (status) {
    case ID3Status::TitleNotEncodable:
    case ID3Status::TitleNotInV1: field = &FieldTitle; break;
    case ID3Status::ArtistNotEncodable:
    case ID3Status::ArtistNotInV1: field = &FieldArtist; break;
    case ID3Status::AlbumNotEncodable:
    case ID3Status::AlbumNotInV1: field = &FieldAlbum; break;
    case ID3Status::YearNotEncodable:
    case ID3Status::YearNotInV1: field = &FieldYear; break;
    case ID3Status::CommentNotEncodable:
    case ID3Status::CommentNotInV1: field = &FieldComment; break;
    default: return {};
    }
    return LangStr(IsWrittenToV2Only(status) ? NotInV1 : NotEncodable, language).arg(LangStr(*field, language), path);
}

/// "ID3 Tag couldn`t be inserted." for the bulk writer, "Data couldn`t be changed." for the
/// editor, each with the line that names the file.
inline QString WriteFailureText(const QString &path, bool editor, TLanguage language)
{
    QString second = LangStr(MaybeProtected, language);
    second.replace(QLatin1String("%s"), path);
    return LangStr(editor ? NotChanged : NotInserted, language) + u'\r' + second;
}

/// "ID3 Tag couldn`t be removed." with the line that names the file.
inline QString RemoveFailureText(const QString &path, TLanguage language)
{
    QString second = LangStr(MaybeProtected, language);
    second.replace(QLatin1String("%s"), path);
    return LangStr(NotRemoved, language) + u'\r' + second;
}

/// The message for a failed write: the field's own text when the tag cannot hold it, else the
/// failure text above.
inline QString WriteFailureText(const QString &path, ID3Status status, bool editor, TLanguage language)
{
    return IsNotEncodable(status) ? NotEncodableText(path, status, language) : WriteFailureText(path, editor, language);
}

} // namespace varnelle::MP3TagTexts
