#pragma once
// The right pane's search page: a title bar, the result list with its view buttons, and the
// status line the search panel writes to.

#include "core/common/LangText.h"

#include <QWidget>

class QLabel;

namespace varnelle {

class TSearchResultList;

class SearchResultPage : public QWidget
{
    Q_OBJECT
public:
    explicit SearchResultPage(QWidget *parent = nullptr);

    TSearchResultList *list() const { return m_list; }
    QLabel *statusBar() const { return m_status; }
    void setLanguage(TLanguage language);

private:
    QLabel *m_title = nullptr;
    TSearchResultList *m_list;
    QLabel *m_status;
};

} // namespace varnelle
