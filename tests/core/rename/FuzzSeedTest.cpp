// The fuzz targets' seed corpora (and inputs that once broke a reader) through the readers, as
// ordinary tests: each must parse or be refused cleanly.
#include "core/rename/ID3Tag.h"
#include "core/rename/MusicTag.h"
#include "core/common/TTFInfo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

// Reads every file in the reader's fixture folder in name order. A file that fails to open is
// reported without stopping the loop.
QList<QByteArray> Corpus(const char *reader)
{
    QList<QByteArray> files;
    const QDir dir(QStringLiteral(VARNELLE_FIXTURES "/fuzz/") + QLatin1String(reader));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        files.append(f.readAll());
    }
    return files;
}

TEST(FuzzSeeds, ID3BlocksParseAndSurviveARewrite)
{
    const QList<QByteArray> corpus = Corpus("id3");
    ASSERT_GE(corpus.size(), 5);
    int tagged = 0;
    for (const QByteArray &bytes : corpus) {
        // An ID3v1 block sits at the end of a file, so short inputs are skipped and only the last
        // BlockSize bytes are parsed.
        if (bytes.size() < TID3Tag::BlockSize)
            continue;
        const std::optional<ID3Fields> fields = TID3Tag::ParseBlock(QByteArrayView(bytes).last(TID3Tag::BlockSize));
        if (!fields)
            continue;
        ++tagged;
        const Expected<QByteArray, ID3Status> block = TID3Tag::BuildBlock(*fields);
        ASSERT_TRUE(block);
        // Building a block from the parsed fields and parsing it again must give the same fields:
        // the builder loses nothing the parser produced.
        EXPECT_EQ(TID3Tag::ParseBlock(*block), fields);
    }
    EXPECT_GE(tagged, 4);
}

TEST(FuzzSeeds, MusicTagsReadFromEveryFormatAndDamagedOnesAsUntagged)
{
    const QList<QByteArray> corpus = Corpus("musictag");
    ASSERT_GE(corpus.size(), 8);
    const MusicFormat formats[] = {MusicFormat::MP3, MusicFormat::Flac, MusicFormat::OggVorbis, MusicFormat::Opus,
                                   MusicFormat::MP4};
    int whole = 0;
    for (const QByteArray &bytes : corpus) {
        ASSERT_FALSE(bytes.isEmpty());
        // The first byte picks the format modulo 5 and the rest is the tag data. For example, a
        // first byte of 7 gives 7 % 5 = 2, which is OggVorbis.
        const ID3Read read = ReadMusicTagData(QByteArrayView(bytes).sliced(1), formats[quint8(bytes[0]) % 5]);
        // a cut-off tag gives what it still holds, never anything else
        for (const QString &field : {read.fields.Title, read.fields.Artist, read.fields.Album})
            EXPECT_TRUE(field.isEmpty() || field == "Zima" || field == QString::fromUtf8("Дельфин") ||
                        field == QString::fromUtf8("Ágætis"))
                << field.toStdString();
        // Inputs that yield no title count as damaged or untagged. Only whole tags are checked
        // field by field.
        if (read.fields.Title.isEmpty())
            continue;
        ++whole;
        EXPECT_EQ(read.fields.Artist, QString::fromUtf8("Дельфин"));
        EXPECT_EQ(read.fields.Track, "3");
        EXPECT_EQ(read.fields.Year, "1999");
    }
    EXPECT_EQ(whole, 6);  // one per format and ID3v2 version
}

TEST(FuzzSeeds, FontNameTablesReadInFewBlocks)
{
    const QList<QByteArray> corpus = Corpus("ttf");
    ASSERT_GE(corpus.size(), 5);
    int named = 0;
    for (const QByteArray &bytes : corpus) {
        int reads = 0;
        TTFSource src;
        src.size = bytes.size();
        // The read callback counts its calls, and ReadNames must get by with at most 4.
        // QByteArray::mid clips at the end of the data, so reads past it return short blocks
        // rather than failing.
        src.read = [&](qint64 offset, qint64 length, QByteArray *out) {
            ++reads;
            *out = bytes.mid(offset, length);
            return true;
        };
        const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadNames(src);
        EXPECT_LE(reads, 4);
        if (names) {
            EXPECT_LE(names->FullName.size(), 80);
            named += !names->FullName.isEmpty();
        } else {
            // The only refusal accepted is a missing name table; every other input must yield
            // names.
            EXPECT_EQ(names.error().status, TTFStatus::NoNameTable);
        }
    }
    EXPECT_GE(named, 4);
}

} // namespace
} // namespace varnelle
