// Screenshots of the music tags beyond ID3v1 and of the regular-expression replace, in German and
// English: the Music tab's tag editor on a FLAC file with a Unicode artist, the replace page and
// the folder rename with "Regular expression", and the preview with a valid and an invalid
// pattern. Writes PNG files into the folder given as argv[1].

#include "core/common/PatternReplace.h"
#include "core/common/RenameCheck.h"
#include "core/rename/RenameTask.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/folders/FolderRenaming.h"
#include "gui/rename/FileRenaming.h"
#include "gui/rename/MP3TagEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using namespace varnelle;

namespace {

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    // Settling first lets the setters called just before take effect on screen before grab().
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

/// A short FLAC file with a tag, made by ffmpeg where it is installed; empty without it.
QString makeFlac(const QString &folder)
{
    // The file name carries a track number and the title.
    const QString path = folder + QStringLiteral("/01 Svefn-g-englar.flac");
    QProcess ffmpeg;
    // ffmpeg generates 0.1 s of silent 8 kHz mono audio from its lavfi source and writes the tags
    // given by -metadata. Two of these tags contain non-ASCII letters. -y overwrites and -v error
    // keeps the output quiet.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "0.1", "-metadata",
                  "artist=Sigur Rós", "-metadata", "title=Svefn-g-englar", "-metadata", "album=Ágætis byrjun",
                  "-metadata", "date=1999", "-metadata", "track=4", "-metadata", "genre=Rock", path});
    // If ffmpeg does not start, does not finish within 20 s, or exits non-zero, the result is an
    // empty string. main then skips the music shots.
    if (!ffmpeg.waitForFinished(20000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir files;
    const QString flac = makeFlac(files.path());

    TFileRename tool;
    tool.resize(1100, 220);
    tool.show();
    TFolderRename folders;
    folders.resize(760, 200);
    folders.show();
    TFilenamePreview preview;
    preview.resize(560, 200);
    preview.show();

    // These are four sample names. The old and new paths both get the same root prefix, so only
    // the bare name goes through the pattern.
    const QStringList names = {"IMG_0042.jpg", "IMG_0043.jpg", "IMG_7.jpg", "notes.txt"};
    const QString root = files.path() + QLatin1Char('/');
    QStringList oldNames, newNames;
    // The new names are computed once, before the language loop, because they do not depend on the
    // language.
    const PatternReplace pattern(QStringLiteral("^IMG_(\\d+)"));
    for (const QString &n : names) {
        oldNames << root + n;
        newNames << root + pattern.replaced(n, u"Photo \\1");
    }

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &lang : languages) {
        const QString l = QLatin1String(lang.tag);
        tool.setLanguage(lang.language);
        folders.setLanguage(lang.language);
        preview.setLanguage(lang.language);

        // The music shots are only taken when ffmpeg produced the FLAC file.
        if (!flac.isEmpty()) {
            tool.setActiveLayer(rlMP3);
            tool.SetCurrentFile(flac);
            save(&tool, out, QStringLiteral("media_%1_music_tab_flac").arg(l));
            // findChild without a name returns the first MP3TagEditor below the tool. If there is
            // none, only the tab shot is saved.
            if (auto *editor = tool.findChild<MP3TagEditor *>())
                save(editor, out, QStringLiteral("media_%1_editor_flac").arg(l));
        }

        // The tool goes back to the general layer with the replace option, and the fields are
        // filled through their object names.
        tool.setActiveLayer(rlGeneral);
        tool.setOption(roReplace);
        tool.findChild<QLineEdit *>(QStringLiteral("EditSymbolSeries"))->setText(QStringLiteral("^IMG_(\\d+)"));
        tool.findChild<QLineEdit *>(QStringLiteral("EditReplaceThrough"))->setText(QStringLiteral("Photo \\1"));
        tool.findChild<QCheckBox *>(QStringLiteral("CheckBoxRegex"))->setChecked(true);
        save(&tool, out, QStringLiteral("media_%1_replace_regex").arg(l));

        // The preview is first saved with a valid pattern, showing the old names against the
        // replaced ones.
        preview.setFileNamesOld(oldNames);
        preview.setFileNamesNew(newNames);
        preview.ShowNames();
        save(&preview, out, QStringLiteral("media_%1_preview_regex").arg(l));
        // The group in this pattern is never closed, which makes the check report an invalid
        // pattern.
        const PatternReplace bad(QStringLiteral("^IMG_(\\d+"));
        RenameCheck check = InvalidPatternCheck(bad);
        // The new names are set equal to the old ones, so the error shot shows unchanged names
        // together with the language-specific error text.
        preview.setFileNamesNew(oldNames);
        preview.ShowNames();
        preview.ShowPatternError(RenameCheckText(check, lang.language));
        save(&preview, out, QStringLiteral("media_%1_preview_invalid_pattern").arg(l));

        // Folder replace in regex mode. The series captures two groups, and replaceBy refers to
        // them in reverse order.
        FolderRenameParams p;
        p.rule = FolderRule::Replace;
        p.series = QStringLiteral("^(\\d{4})-(\\d{2})");
        p.replaceBy = QStringLiteral("\\2.\\1");
        p.regex = true;
        folders.setParams(p);
        // The same parameters are set again in each pass; only the language differs between the
        // two folder shots.
        save(&folders, out, QStringLiteral("media_%1_folder_regex").arg(l));
    }
    return 0;
}
