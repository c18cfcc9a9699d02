#include "gui/viewer/FileViewer.h"

#include "gui/viewer/MediaPage.h"
#include "gui/viewer/PicturePage.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace varnelle {

namespace {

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
    m_pages->addWidget(BlackPage(m_pages));
    m_pictures = new PicturePage(m_pages);
    m_pages->addWidget(m_pictures);
    m_media = new MediaPage(m_pages);
    m_pages->addWidget(m_media);
    m_browserPage = BlackPage(m_pages);
    auto *browserLayout = new QVBoxLayout(m_browserPage);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_browserPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
}

TFileViewer::~TFileViewer()
{
    if (auto *pdfView = qobject_cast<QPdfView *>(m_browser))
        pdfView->setDocument(nullptr);
}

ViewerPage TFileViewer::currentPage() const
{
    return ViewerPage(m_pages->currentIndex());
}

void TFileViewer::setFilePath(const QString &path)
{
    if (path.isEmpty() || path == m_filePath)
        return;
    m_filePath = path;
    const ViewerPage page = PageForFile(path, m_pictureExtensions);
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
    const bool pdf = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    auto *pdfView = qobject_cast<QPdfView *>(m_browser);
    auto *webView = qobject_cast<QWebEngineView *>(m_browser);
    if ((pdf && !pdfView) || (!pdf && !webView)) {
        // the document outlives its view: deleted as the view's child it signals into a half-gone view
        if (pdfView)
            pdfView->setDocument(nullptr);
        delete m_browser;
        webView = nullptr;
        if (pdf) {
            if (!m_pdfDocument)
                m_pdfDocument = new QPdfDocument(this);
            pdfView = new QPdfView(m_browserPage);
            pdfView->setDocument(m_pdfDocument);
            pdfView->setPageMode(QPdfView::PageMode::MultiPage);
            pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
            m_browser = pdfView;
        } else {
            pdfView = nullptr;
            webView = new QWebEngineView(m_browserPage);
            m_browser = webView;
        }
        m_browserPage->layout()->addWidget(m_browser);
    }
    if (pdfView)
        pdfView->document()->load(path);  // errors leave the page empty
    else
        webView->load(QUrl::fromLocalFile(path));
    m_browser->setFocus();
}

void TFileViewer::Reset()
{
    m_media->close();
    if (auto *webView = qobject_cast<QWebEngineView *>(m_browser))
        webView->setUrl(QUrl(QStringLiteral("about:blank")));
    else if (auto *pdfView = qobject_cast<QPdfView *>(m_browser))
        pdfView->document()->close();
    m_pictures->clear();
    m_filePath.clear();
    m_pages->setCurrentIndex(int(ViewerPage::Blank));
}

} // namespace varnelle
