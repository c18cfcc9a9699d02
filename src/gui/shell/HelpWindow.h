#pragma once
// The manual in the program's own browser window, for desktops where no launcher opens it.

#include "core/common/LangText.h"

#include <QWidget>

class QWebEngineView;

namespace varnelle {

class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    /// Loads the page, shows the window and brings it to the front.
    void showPage(const QString &file, TLanguage language);

    QWebEngineView *view() const { return m_view; }

private:
    QWebEngineView *m_view = nullptr;
    TLanguage m_language = lgGerman;
};

} // namespace varnelle
