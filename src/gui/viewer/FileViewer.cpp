/*
 * Shows one file at a time in a stack of four pages: a black blank page, the picture page, the
 * media page, and a browser page whose single child widget is rebuilt to suit the document.
 * setFilePath picks the page from the file's extension, closes the player when leaving the media
 * page, and passes the path to that page. Documents go through showDocument, which calls
 * makeBrowser for a new child only when the kind of view changes. The PDF document object stays on
 * the viewer across PDF views and is detached from a view before that view is deleted. Reset
 * empties every page and shows the blank page.
 */
#include "gui/viewer/FileViewer.h"

#include "gui/viewer/MediaPage.h"
#include "gui/viewer/PicturePage.h"

#include "core/common/LangText.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace varnelle {

namespace {

constexpr TLangText NoticeText = EnDe("Documents of this kind cannot be shown here.",
                                      "Dokumente dieser Art können hier nicht angezeigt werden.");
constexpr TLangText OpenText = EnDe("Open with its program", "Mit dem zugehörigen Programm öffnen");

// Gives a page a filled black background; used for the blank page and the browser page.
QWidget *BlackPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Qt::black);
    page->setPalette(p);
    return page;
}

} // namespace

TFileViewer::TFileViewer(QWidget *parent) : QWidget(parent), m_pictureExtensions(PictureExtensions())
{
    setMinimumSize(MinWidth, MinHeight);
    m_pages = new QStackedWidget(this);
    // The order of these addWidget calls sets the stack indices that currentPage and setFilePath
    // cast to and from ViewerPage, so the pages have to stay in the order of that enum's values.
    m_pages->addWidget(BlackPage(m_pages));
    m_pictures = new PicturePage(m_pages);
    m_pages->addWidget(m_pictures);
    m_media = new MediaPage(m_pages);
    m_pages->addWidget(m_media);
    m_browserPage = BlackPage(m_pages);
    // Zero margins let the browser child, added later by makeBrowser, fill the whole page.
    auto *browserLayout = new QVBoxLayout(m_browserPage);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_browserPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
}

TFileViewer::~TFileViewer()
{
    // Detaches the kept PDF document from its view before the children are destroyed, for the same
    // reason makeBrowser does before it deletes a view.
    if (auto *pdfView = qobject_cast<QPdfView *>(m_browser))
        pdfView->setDocument(nullptr);
}

ViewerPage TFileViewer::currentPage() const
{
    // Valid only while the stack order matches ViewerPage, as set up in the constructor.
    return ViewerPage(m_pages->currentIndex());
}

void TFileViewer::setFilePath(const QString &path)
{
    // An empty path or the path already shown leaves everything as it is, so a repeated call
    // neither reloads nor restarts the player.
    if (path.isEmpty() || path == m_filePath)
        return;
    m_filePath = path;
    const ViewerPage page = PageForFile(path, m_pictureExtensions);
    // Only leaving the media page closes the player here; moving from one movie to another is
    // handled by MediaPage::open, which closes first.
    if (currentPage() == ViewerPage::Movies && page != ViewerPage::Movies)
        m_media->close();
    m_pages->setCurrentIndex(int(page));
    switch (page) {
    case ViewerPage::Pictures:
        m_pictures->showFile(path);
        break;
    case ViewerPage::Movies:
        m_media->open(path);
        break;
    case ViewerPage::WebBrowser:
        showDocument(path);
        break;
    case ViewerPage::Blank:
        break;
    }
}

void TFileViewer::showDocument(const QString &path)
{
    const DocumentView kind = DocumentViewForFile(path);
    // A new child is built for the first document or when the kind changes, for example from a PDF
    // to an HTML page; two PDFs in a row reuse the view and its document.
    if (!m_browser || kind != m_browserKind)
        makeBrowser(kind);
    // a missing file leaves the page empty: the web engine would show an error page instead
    const bool readable = ViewableFile(path);
    switch (kind) {
    case DocumentView::Pdf:
        if (readable)
            m_pdfDocument->load(path);  // errors leave the page empty
        else
            m_pdfDocument->close();
        break;
    case DocumentView::Web:
        static_cast<QWebEngineView *>(m_browser)->load(readable ? QUrl::fromLocalFile(path)
                                                                : QUrl(QStringLiteral("about:blank")));
        break;
    case DocumentView::NotShown:
        // The notice text appears only for a readable file; for a missing one updateNotice clears
        // the label.
        m_noticeShown = readable;
        updateNotice();
        break;
    }
    // m_browser cannot be null here because makeBrowser has just run if it was; the notice label
    // can take the focus because makeBrowser gives it a strong focus policy.
    m_browser->setFocus();
}

void TFileViewer::makeBrowser(DocumentView kind)
{
    // the document outlives its view: deleted as the view's child it signals into a half-gone view
    if (auto *pdfView = qobject_cast<QPdfView *>(m_browser))
        pdfView->setDocument(nullptr);
    delete m_browser;
    m_browserKind = kind;
    switch (kind) {
    case DocumentView::Pdf: {
        // The document is created once, parented to the viewer, and reused by every later PDF
        // view.
        if (!m_pdfDocument)
            m_pdfDocument = new QPdfDocument(this);
        auto *pdfView = new QPdfView(m_browserPage);
        pdfView->setDocument(m_pdfDocument);
        pdfView->setPageMode(QPdfView::PageMode::MultiPage);
        pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        m_browser = pdfView;
        break;
    }
    case DocumentView::Web:
        m_browser = new QWebEngineView(m_browserPage);
        break;
    case DocumentView::NotShown: {
        auto *notice = new QLabel(m_browserPage);
        notice->setObjectName(QStringLiteral("DocumentNotice"));
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        notice->setFocusPolicy(Qt::StrongFocus);
        QPalette p = notice->palette();
        p.setColor(QPalette::WindowText, QColor(220, 220, 220));
        notice->setPalette(p);
        // The link's href is not used: the slot opens whatever m_filePath holds at click time with
        // the system's handler for that file.
        connect(notice, &QLabel::linkActivated, this,
                [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_filePath)); });
        m_browser = notice;
        break;
    }
    }
    // The new child joins the page's zero-margin layout; the deleted one has already left it.
    m_browserPage->layout()->addWidget(m_browser);
}

void TFileViewer::setLanguage(TLanguage language)
{
    m_language = language;
    updateNotice();
}

void TFileViewer::updateNotice()
{
    // Does nothing unless the current child is the notice label, so a language change while a PDF
    // or web view is shown only stores the language for the next notice.
    auto *notice = m_browserKind == DocumentView::NotShown ? qobject_cast<QLabel *>(m_browser) : nullptr;
    if (!notice)
        return;
    if (!m_noticeShown) {
        notice->clear();
        return;
    }
    // Both texts are HTML-escaped because the label renders this string as rich text, with the
    // second paragraph as the clickable link.
    notice->setText(QStringLiteral("<p>%1</p><p><a href=\"open\" style=\"color:#78b4ff\">%2</a></p>")
                        .arg(LangStr(NoticeText, m_language).toHtmlEscaped(),
                             LangStr(OpenText, m_language).toHtmlEscaped()));
}

void TFileViewer::Reset()
{
    m_media->close();
    // The web view goes to a blank page and the PDF document is closed but kept, so the child
    // widget and its kind carry over to the next document.
    if (auto *webView = qobject_cast<QWebEngineView *>(m_browser))
        webView->setUrl(QUrl(QStringLiteral("about:blank")));
    else if (auto *pdfView = qobject_cast<QPdfView *>(m_browser))
        pdfView->document()->close();
    m_noticeShown = false;
    updateNotice();
    m_pictures->clear();
    m_filePath.clear();
    // The blank page is shown last, after every page has been emptied.
    m_pages->setCurrentIndex(int(ViewerPage::Blank));
}

} // namespace varnelle
