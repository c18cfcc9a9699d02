#pragma once
// The settings of the bulk tag writer, as the adjustments panel holds them.

#include <QString>
#include <QStringList>
#include <array>

namespace varnelle {

/// The panel's active tab: tags from typed album data, or from fields cut out of file names.
enum class MP3TagMode : quint8 { Album, Filename };

/// Content of a file-name field; the values are the panel's stored codes.
enum class TagField : quint8 { Album = 0, Artist = 1, None = 2, Title = 3, Track = 4, Year = 5 };

struct MP3TagParams
{
    MP3TagMode Mode = MP3TagMode::Album;

    // "Set Album Tags"
    QString Album;
    QString Artist;
    bool UseArtistList = false;  ///< "List": one artist per file from Artists
    QStringList Artists;
    QStringList Titles;          ///< one title per file, in list order
    QString Year;
    QString Genre;
    QString Comment;
    bool Version10 = false;      ///< "V1.0"; "V1.1" gives tracks 1, 2, 3, … in list order

    // "Filename -> ID3 Tag"
    int FieldCount = 1;  ///< 1..5
    std::array<TagField, 5> Fields{TagField::None, TagField::None, TagField::None, TagField::None, TagField::None};
    QString CutOffSign;  ///< its first character is the sign
    QString NameGenre;
    QString NameComment;
};

} // namespace varnelle
