/*
 * Holds the 126 genre names of version 1 tags in index order, and maps between index and name.
 * ID3GenreName reads the table by index, ID3GenreIndex searches it by name ignoring case, and
 * ID3GenreNames copies it whole.
 */
#include "core/rename/ID3Genres.h"

#include "core/common/Allgemein.h"

#include <array>

namespace varnelle {

namespace {

// Spelled as the tags carry them, "Psychadelic" and "Bebob" included.
constexpr std::array<const char *, ID3GenreCount> Genres = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz",
    "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno",
    "Industrial", "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno",
    "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental",
    "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk",
    "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic", "Darkwave",
    "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy",
    "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American",
    "Cabaret", "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal",
    "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", "Folk",
    "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic",
    "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour",
    "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus",
    "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",
    "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "Acapella",
    "Euro-House", "Dance Hall"};

} // namespace

QString ID3GenreName(int index)
{
    // Any index outside 0..125 gives an empty name. This includes 127 and 255, the values written
    // for an unknown genre.
    if (index < 0 || index >= ID3GenreCount)
        return {};
    return QString::fromLatin1(Genres[size_t(index)]);
}

int ID3GenreIndex(const QString &name)
{
    // Both sides go through UpperCaseLatin1, so "hip-hop" matches "Hip-Hop" and gives 7. The scan
    // is linear and returns the first match.
    const QString upper = UpperCaseLatin1(name);
    for (int i = 0; i < ID3GenreCount; ++i)
        if (UpperCaseLatin1(QString::fromLatin1(Genres[size_t(i)])) == upper)
            return i;
    // No table name is empty, so an empty name also ends here with 255.
    return ID3NoGenre;
}

QStringList ID3GenreNames()
{
    QStringList names;
    // The list keeps table order, so position i holds the name of index i.
    names.reserve(ID3GenreCount);
    for (const char *g : Genres)
        names.append(QString::fromLatin1(g));
    return names;
}

} // namespace varnelle
