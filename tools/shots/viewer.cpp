// Screenshots of the file viewer (a picture, a PDF document, a web page, the media page, an office
// document it cannot show) and of the thumbnail hint on its own. Writes PNG files into the folder
// given as argv[1].

#include "gui/viewer/FileViewer.h"
#include "gui/viewer/PicturePage.h"
#include "gui/viewer/ThumbHint.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>

using namespace varnelle;

namespace {

// Runs a local event loop for ms milliseconds so pending paints, timers and loading can finish;
// the call blocks until the single-shot timer quits the loop.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits waitMs first, then renders the widget itself, not the screen, into folder/name.png.
void save(QWidget *w, const QString &folder, const QString &name, int waitMs = 300)
{
    settle(waitMs);
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Draws a 1600 by 1000 gradient with its own file name centred, saves it as photo.jpg in dir and
// returns that path.
QString MakePicture(const QTemporaryDir &dir)
{
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1600, 1000);
    g.setColorAt(0, QColor(30, 90, 160));
    g.setColorAt(1, QColor(240, 190, 60));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 90, QFont::Bold));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("photo.jpg"));
    p.end();
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    image.save(path);
    return path;
}

// The single page is finished when the painter ends, before the path is returned.
QString MakePdf(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("manual.pdf"));
    QPdfWriter writer(path);
    QPainter p(&writer);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    p.drawText(QRect(0, 0, writer.width(), 2000), Qt::AlignCenter, QStringLiteral("A PDF document"));
    p.end();
    return path;
}

// The path is returned even when the file could not be opened.
QString MakePage(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("index.html"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("<html><body style='font-family:sans-serif;background:#fff'><h1>A web page</h1>"
                "<p>Shown in the viewer's browser page.</p></body></html>");
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Without an argument the shots go to the current folder; mkpath also creates missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // Holds the sample files and is removed when dir goes out of scope at the end of main.
    QTemporaryDir dir;

    TFileViewer viewer;
    viewer.resize(640, 420);
    viewer.show();
    viewer.setFilePath(MakePicture(dir));
    // Wait times differ by page: 800 ms for the picture, 1500 for the PDF, 4000 for the web page.
    save(&viewer, out, QStringLiteral("viewer_picture"), 800);
    viewer.setFilePath(MakePdf(dir));
    save(&viewer, out, QStringLiteral("viewer_pdf"), 1500);
    viewer.setFilePath(MakePage(dir));
    save(&viewer, out, QStringLiteral("viewer_web"), 4000);
    // No file is written under this name; only the path is passed to the viewer.
    viewer.setFilePath(dir.filePath(QStringLiteral("clip.mpeg")));
    save(&viewer, out, QStringLiteral("viewer_media"), 500);
    QFile letter(dir.filePath(QStringLiteral("letter.doc")));
    // Four bytes are written so the file exists with content under the .doc name.
    if (letter.open(QIODevice::WriteOnly))
        letter.write("\xD0\xCF\x11\xE0");
    letter.close();
    viewer.setFilePath(letter.fileName());
    save(&viewer, out, QStringLiteral("viewer_document_en"));
    // The same document again after switching the viewer to German, grabbed after the default 300
    // ms wait.
    viewer.setLanguage(lgGerman);
    save(&viewer, out, QStringLiteral("viewer_document_de"));

    TThumbForm hint;
    hint.setMaxSize(350);
    hint.move(400, 300);
    // Reuses photo.jpg written by MakePicture, so this must come after that call.
    hint.ShowThumbnail(dir.filePath(QStringLiteral("photo.jpg")));
    settle(1500);
    save(&hint, out, QStringLiteral("thumbhint"));
    return 0;
}
