// Screenshots of the rename tool's MP3 and TTF tabs, the tag editor and the adjustments panel,
// in German and English, on a generated MP3 file and a system font. Writes PNG files into the
// folder given as argv[1].

#include "core/rename/ID3Tag.h"
#include "gui/rename/FileRenaming.h"
#include "gui/rename/FileRenamingMP3.h"
#include "gui/rename/MP3TagEditor.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace varnelle;

namespace {

/// Lets the windows lay out and paint before they are grabbed.
void settle()
{
    // The wait lasts 150 ms; it is long enough for layout and paint, not for background work.
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    // Each grab is preceded by a settle, so the language and layer changes are painted first. The
    // save result is ignored.
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

/// An MP3 file of silence-like bytes with a version 1.1 tag.
QString makeSong(const QString &folder)
{
    // The file name follows the pattern "track - artist - title".
    const QString path = folder + QStringLiteral("/07 - Queen - Bohemian Rhapsody.mp3");
    QFile f(path);
    // If the file cannot be opened, no audio bytes are written, but the tag write below is still
    // attempted.
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(4096, '\x55'));
    f.close();
    ID3Fields tag;
    tag.Title = QStringLiteral("Bohemian Rhapsody");
    tag.Artist = QStringLiteral("Queen");
    tag.Album = QStringLiteral("A Night at the Opera");
    tag.Year = QStringLiteral("1975");
    tag.Comment = QStringLiteral("Remastered");
    tag.Track = QStringLiteral("11");
    tag.Genre = QStringLiteral("Rock");
    TID3Tag::WriteFile(path, tag);
    return path;
}

QString systemFont()
{
    // This returns the first of the two DejaVu files that exists, or an empty string if neither
    // does.
    for (const char *p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (QFile::exists(QLatin1String(p)))
            return QLatin1String(p);
    return {};
}

// Sample album data is shown on the adjustments panel.
MP3TagParams sampleAlbum()
{
    MP3TagParams p;
    p.Album = QStringLiteral("A Night at the Opera");
    p.Artist = QStringLiteral("Queen");
    p.Titles = {QStringLiteral("Death on Two Legs"), QStringLiteral("Lazing on a Sunday Afternoon"),
                QStringLiteral("I'm in Love with My Car"), QStringLiteral("You're My Best Friend")};
    p.Year = QStringLiteral("1975");
    p.Genre = QStringLiteral("Rock");
    p.Comment = QStringLiteral("LP");
    p.FieldCount = 3;
    // Fields has five slots. The first three are set and the rest are None, matching FieldCount 3.
    p.Fields = {TagField::Track, TagField::Artist, TagField::Title, TagField::None, TagField::None};
    p.CutOffSign = QStringLiteral("-");
    p.NameGenre = QStringLiteral("Rock");
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir files;
    const QString song = makeSong(files.path());
    const QString font = systemFont();

    TFileRename tool;
    // The adjustments panel is a separate top-level window that is handed to the tool. It is
    // grabbed on its own.
    TMP3TagAdjustments panel;
    tool.setMP3TagAdjustments(&panel);
    tool.resize(1100, 220);
    tool.show();
    panel.resize(460, 560);
    // The parameters are set once before the loop; only the language changes per pass.
    panel.setParams(sampleAlbum());
    panel.show();

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &lang : languages) {
        const QString l = QLatin1String(lang.tag);
        tool.setLanguage(lang.language);
        panel.setLanguage(lang.language);

        tool.setActiveLayer(rlMP3);
        tool.SetCurrentFile(song);
        save(&tool, out, QStringLiteral("mp3_%1_tab").arg(l));
        if (auto *editor = tool.findChild<MP3TagEditor *>())
            save(editor, out, QStringLiteral("mp3_%1_editor").arg(l));
        // The adjustments are switched on for one shot and then off again, so the later shots show
        // the tab without them.
        tool.setID3TagsActive(true);
        save(&tool, out, QStringLiteral("mp3_%1_tab_adjustments_shown").arg(l));
        tool.setID3TagsActive(false);

        // The font file is set before the TTF layer is activated.
        tool.SetCurrentFile(font);
        tool.setActiveLayer(rlTTF);
        save(&tool, out, QStringLiteral("mp3_%1_ttf").arg(l));

        // The tab widget is looked up by name in each pass. Index 0 is saved as "album" and index
        // 1 as "filename".
        auto *tabs = panel.findChild<QTabWidget *>(QStringLiteral("PageControlMP3"));
        tabs->setCurrentIndex(0);
        save(&panel, out, QStringLiteral("mp3_%1_adjustments_album").arg(l));
        tabs->setCurrentIndex(1);
        save(&panel, out, QStringLiteral("mp3_%1_adjustments_filename").arg(l));
    }
    return 0;
}
