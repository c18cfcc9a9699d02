/*
 * Holds the rules the viewer uses to route a file: the extension lists for pictures, media and
 * browser documents, the choice of page and of document view, and the arithmetic for fitted
 * pictures, the square video area and the position text. Extensions are compared in lower case.
 */
#include "gui/viewer/ViewerRules.h"

#include <QFileInfo>
#include <QImageReader>

namespace varnelle {

QStringList PictureExtensions()
{
    QStringList list;
    // Qt's format names become lower-case extensions with a dot, so names that differ only in case
    // turn into duplicates, which the next line removes.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        list << QStringLiteral(".") + QString::fromLatin1(format).toLower();
    list.removeDuplicates();
    list.sort(Qt::CaseInsensitive);
    return list;
}

const QStringList &MediaExtensions()
{
    static const QStringList list{".avi", ".mov", ".mpg", ".mpeg", ".wmv", ".wav", ".mp3", ".mp+"};
    return list;
}

const QStringList &BrowserExtensions()
{
    static const QStringList list{".doc", ".htm", ".html", ".mht", ".pdf", ".pps", ".swf", ".xls"};
    return list;
}

ViewerPage PageForFile(const QString &path, const QStringList &pictureExtensions)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A file with no suffix, like one with an unknown suffix, gets the blank page.
    if (suffix.isEmpty())
        return ViewerPage::Blank;
    const QString extension = u'.' + suffix;
    // Pictures are tested first, then media, then browser documents, so a suffix found in more
    // than one list takes the earlier page.
    if (pictureExtensions.contains(extension))
        return ViewerPage::Pictures;
    if (MediaExtensions().contains(extension))
        return ViewerPage::Movies;
    if (BrowserExtensions().contains(extension))
        return ViewerPage::WebBrowser;
    return ViewerPage::Blank;
}

DocumentView DocumentViewForFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return DocumentView::Pdf;
    static const QStringList foreign{"doc", "pps", "swf", "xls"};
    // Any other suffix, such as htm or mht, goes to the web view.
    return foreign.contains(suffix) ? DocumentView::NotShown : DocumentView::Web;
}

bool ViewableFile(const QString &path)
{
    const QFileInfo info(path);
    // Directories and unreadable files give false.
    return info.isFile() && info.isReadable();
}

QSize FitPicture(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    if (picture.width() <= area.width() && picture.height() <= area.height())
        return picture;
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    // Example: 1000 × 2000 in a 300 × 800 area first gives 400 × 800, which is too wide, so the
    // check below turns it into 300 × 600.
    QSize size = h >= w ? QSize(int(area.height() * w / h), area.height()) : QSize(area.width(), int(area.width() * h / w));
    // a wide area and a tall picture (or the reverse) could still overflow: fit the other side too
    if (size.width() > area.width())
        size = QSize(area.width(), int(area.width() * h / w));
    if (size.height() > area.height())
        size = QSize(int(area.height() * w / h), area.height());
    // Keeps at least 1 × 1 when a very thin picture rounds one side down to 0.
    return size.expandedTo(QSize(1, 1));
}

QRect MediaDisplayRect(QSize panel)
{
    const int w = panel.width();
    const int h = panel.height();
    if (h < w)
        return {(w - h) / 2, 0, h, h};
    return {0, (h - w) / 2, w, w};
}

QString MediaPositionText(qint64 ms)
{
    const qint64 minutes = ms / 60000;
    const qint64 seconds = (ms / 1000) % 60;
    // Seconds are padded to two digits, so 65000 ms gives 1:05; minutes are not wrapped into
    // hours.
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace varnelle
