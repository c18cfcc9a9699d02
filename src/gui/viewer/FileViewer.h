#pragma once
// The file viewer of the right pane: pictures scaled to fit, audio and video in a player, PDF
// documents and web pages in a browser; anything else on a blank page. A file that cannot be
// shown leaves its page empty, without a message.

#include "gui/viewer/ViewerRules.h"

#include <QWidget>

class QPdfDocument;
class QStackedWidget;

namespace varnelle {

class MediaPage;
class PicturePage;

class TFileViewer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MinWidth = 391;
    static constexpr int MinHeight = 257;

    explicit TFileViewer(QWidget *parent = nullptr);
    ~TFileViewer() override;

    QString FilePath() const { return m_filePath; }
    /// Shows a file; an empty path or the current one does nothing.
    void setFilePath(const QString &path);
    /// Stops the player, empties the browser and shows the blank page.
    void Reset();

    ViewerPage currentPage() const;
    PicturePage *picturePage() const { return m_pictures; }
    MediaPage *mediaPage() const { return m_media; }
    /// The browser page's widget, created when the first document is shown (else nullptr).
    QWidget *browserWidget() const { return m_browser; }

private:
    void showDocument(const QString &path);

    QString m_filePath;
    QStringList m_pictureExtensions;
    QStackedWidget *m_pages = nullptr;
    PicturePage *m_pictures = nullptr;
    MediaPage *m_media = nullptr;
    QWidget *m_browserPage = nullptr;
    QWidget *m_browser = nullptr;   // the current document view (PDF or web)
    QPdfDocument *m_pdfDocument = nullptr;
};

} // namespace varnelle
