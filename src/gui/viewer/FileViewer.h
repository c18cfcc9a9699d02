#pragma once
// The file viewer of the right pane: pictures scaled to fit, audio and video in a player, PDF
// documents and web pages in a browser; anything else on a blank page. A file that cannot be
// shown leaves its page empty, without a message; office documents and Flash films, which the
// browser has no viewer for, get a line saying so.

#include "core/common/Allgemein.h"
#include "gui/viewer/ViewerRules.h"

#include <QWidget>

class QLabel;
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

    /// The language of the line shown for documents the browser page cannot show.
    void setLanguage(TLanguage language);

    ViewerPage currentPage() const;
    PicturePage *picturePage() const { return m_pictures; }
    MediaPage *mediaPage() const { return m_media; }
    /// The browser page's widget, created when the first document is shown (else nullptr): a PDF
    /// view, a web view, or the line saying the document cannot be shown here.
    QWidget *browserWidget() const { return m_browser; }

private:
    void showDocument(const QString &path);
    void makeBrowser(DocumentView kind);
    void updateNotice();

    QString m_filePath;
    QStringList m_pictureExtensions;
    QStackedWidget *m_pages = nullptr;
    PicturePage *m_pictures = nullptr;
    MediaPage *m_media = nullptr;
    QWidget *m_browserPage = nullptr;
    QWidget *m_browser = nullptr;   // the current document view (PDF, web or the notice)
    DocumentView m_browserKind = DocumentView::Web;
    QPdfDocument *m_pdfDocument = nullptr;
    TLanguage m_language = lgEnglish;
    bool m_noticeShown = false;
};

} // namespace varnelle
