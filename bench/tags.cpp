// Tag and font reading speed, each against a floor in the same program: the ID3 reader over 5 000
// generated MP3 files against a bare open/pread/close of the last 128 bytes, and the font name
// reader over 100 font files against reading each whole file.
#include "core/rename/ID3Tag.h"
#include "core/common/TTFInfo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace varnelle;

namespace {

constexpr int Mp3Count = 5000;
// Only the first TaggedCount of the Mp3Count files get a tag, so both the reader and the floor
// must report exactly this many.
constexpr int TaggedCount = 4251;
constexpr int FontCount = 100;

// Runs work rounds times and returns the fastest wall time in milliseconds; *found keeps the last
// round's count, and the start value 1e18 is beaten by any first round.
double BestMs(int rounds, const std::function<int()> &work, int *found)
{
    double best = 1e18;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        *found = work();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

// Builds the tag block for file i with fields that vary with i: for i = 1234 the year is 1934 and
// the track is 1234 % 255 + 1 = 215, so the track always stays in 1 to 255.
QByteArray Tag(int i)
{
    ID3Fields f;
    f.Title = QStringLiteral("Title %1").arg(i);
    f.Artist = QStringLiteral("Artist %1").arg(i % 97);
    f.Album = QStringLiteral("Album %1").arg(i % 13);
    f.Year = QStringLiteral("19%1").arg(i % 100, 2, 10, QChar(u'0'));
    f.Track = QString::number(i % 255 + 1);
    f.Genre = QStringLiteral("Rock");
    return *TID3Tag::BuildBlock(f);
}

QStringList MakeMp3s(const QString &folder)
{
    QStringList paths;
    // Every file starts with the same 8192 bytes of 0x55, so an untagged file's last 128 bytes
    // never begin with the TAG mark that FloorTail looks for.
    const QByteArray audio(8192, '\x55');
    for (int i = 0; i < Mp3Count; ++i) {
        const QString p = QStringLiteral("%1/track %2.mp3").arg(folder).arg(i, 5, 10, QChar(u'0'));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(audio);
        // The tag is appended after the audio, so it forms the file's tail, which is what both
        // readers inspect.
        if (i < TaggedCount)
            f.write(Tag(i));
        paths.append(p);
    }
    return paths;
}

/// 100 fonts: the system's DejaVu files in turn, and every tenth an odd generated one.
QStringList MakeFonts(const QString &folder)
{
    const QDir dejavu(QStringLiteral("/usr/share/fonts/truetype/dejavu"));
    const QStringList system = dejavu.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    QStringList paths;
    for (int i = 0; i < FontCount; ++i) {
        const QString p = QStringLiteral("%1/font%2.ttf").arg(folder).arg(i);
        // Files 9, 19 and so on up to 99 are generated, ten in all, or all 100 when no DejaVu file
        // is installed; the others cycle through the DejaVu list sorted by name.
        if (system.isEmpty() || i % 10 == 9) {
            QFile f(p);
            if (!f.open(QIODevice::WriteOnly))
                std::abort();
            f.write(QByteArray(64 * 1024, char(i)));  // no font header: refused after one read
        } else if (!QFile::copy(dejavu.filePath(system.at(i % system.size())), p)) {
            std::abort();
        }
        paths.append(p);
    }
    return paths;
}

// The floor does one open, one fstat for the size and one pread of the last 128 bytes per file,
// counting tails that start with TAG; files shorter than 128 bytes are skipped, and any open or
// fstat failure aborts.
int FloorTail(const QStringList &paths)
{
    int tagged = 0;
    char block[128];
    for (const QString &p : paths) {
        const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0)
            std::abort();
        if (st.st_size >= 128 && ::pread(fd, block, 128, st.st_size - 128) == 128)
            tagged += block[0] == 'T' && block[1] == 'A' && block[2] == 'G';
        ::close(fd);
    }
    return tagged;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QStringList mp3s = MakeMp3s(dir.path());
    int tagged = 0, floorTagged = 0, named = 0, wholeRead = 0;

    // Counts the files the ID3 reader reports as tagged; a failed read counts as untagged.
    const double ours = BestMs(5, [&] {
        int n = 0;
        for (const QString &p : mp3s) {
            const Expected<ID3Read, ID3Outcome> r = TID3Tag::ReadFile(p);
            n += r && r->hasTag;
        }
        return n;
    }, &tagged);
    const double floor = BestMs(5, [&] { return FloorTail(mp3s); }, &floorTagged);
    // A count mismatch is only reported here; the exit code reflects it at the end.
    if (tagged != TaggedCount || floorTagged != TaggedCount)
        std::fprintf(stderr, "tags found: %d, floor %d, expected %d\n", tagged, floorTagged, TaggedCount);

    // The fonts subfolder must exist before MakeFonts opens files in it.
    QDir().mkpath(dir.path() + QStringLiteral("/fonts"));
    const QStringList fonts = MakeFonts(dir.path() + QStringLiteral("/fonts"));
    const double ttf = BestMs(5, [&] {
        int n = 0;
        for (const QString &p : fonts) {
            const Expected<TTFNames, TTFOutcome> r = TTTFInfo::ReadFile(p);
            // A font counts as named only when the reader succeeds and its full name is non-empty.
            n += r && !r->FullName.isEmpty();
        }
        return n;
    }, &named);
    // The font floor reads each file whole through QFile; a ttf_read_vs_whole_files ratio below 1
    // means the name reader costs less than that.
    const double whole = BestMs(5, [&] {
        int n = 0;
        for (const QString &p : fonts) {
            QFile f(p);
            n += f.open(QIODevice::ReadOnly) && !f.readAll().isEmpty();
        }
        return n;
    }, &wholeRead);

    std::printf("id3: %d of %d files tagged; fonts: %d of %d named\n", tagged, Mp3Count, named, FontCount);
    std::printf("figure id3_read_5000 %.2f ms\n", ours);
    std::printf("figure id3_read_5000_floor %.2f ms\n", floor);
    // For example, 30 ms against a 20 ms floor prints 1.50.
    std::printf("figure id3_read_vs_floor %.2f ratio\n", ours / floor);
    std::printf("figure ttf_read_100_inproc %.2f ms\n", ttf);
    std::printf("figure ttf_read_100_whole_files %.2f ms\n", whole);
    std::printf("figure ttf_read_vs_whole_files %.3f ratio\n", ttf / whole);
    // Only the two tag counts decide the exit code; the font count is printed but not checked.
    return tagged == TaggedCount && floorTagged == TaggedCount ? 0 : 1;
}
