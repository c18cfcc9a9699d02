/*
 * Shows a local help file in a top-level web view window. The window title follows the loaded page
 * and falls back to the localized help caption.
 */
#include "gui/shell/HelpWindow.h"

#include "core/shell/fktStringResource.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace varnelle {

// The Qt::Window flag makes this a separate window even when it has a parent.
THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    resize(900, 700);
    m_view = new QWebEngineView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &QWebEngineView::titleChanged, this, [this](const QString &title) {
        setWindowTitle(title.isEmpty() ? LangStr(ShellStrings::MenuHelp, m_language) : title);
    });
}

void THelpWindow::showPage(const QString &file, TLanguage language)
{
    // Stored for the title lambda, which runs later when the page's title arrives.
    m_language = language;
    setWindowTitle(LangStr(ShellStrings::MenuHelp, language));
    m_view->load(QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
}

} // namespace varnelle
