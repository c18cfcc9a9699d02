#pragma once
// The viewer's pure rules: which page shows a file, how a picture is fitted into the area, the
// media display square and the position text.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace varnelle {

enum class ViewerPage { Blank = 0, Pictures = 1, Movies = 2, WebBrowser = 3 };

/// How the browser page shows a document. The web engine has no viewer for office documents or
/// Flash films: for those the page says so instead of staying blank.
enum class DocumentView { Pdf, Web, NotShown };

/// The picture extensions of the image library (lower case, with a dot, sorted).
QStringList PictureExtensions();
const QStringList &MediaExtensions();
const QStringList &BrowserExtensions();

/// The page for a file, by its extension compared without case.
ViewerPage PageForFile(const QString &path, const QStringList &pictureExtensions);

/// The browser page's way of showing a document, by its extension compared without case.
DocumentView DocumentViewForFile(const QString &path);

/// A regular file that can be read: anything else is never handed to a decoder or player.
bool ViewableFile(const QString &path);

/// The size a picture is shown at: unchanged when it fits, else the longer side to the area's and
/// the other by the truncated ratio (then the other side again, should it still not fit).
QSize FitPicture(QSize picture, QSize area);

/// The video display: a square of the panel's smaller side, centred.
QRect MediaDisplayRect(QSize panel);

/// "m:ss" of a position in milliseconds.
QString MediaPositionText(qint64 ms);

} // namespace varnelle
