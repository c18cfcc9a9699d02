#pragma once
// The read-only destination field of the folder series and structure tools: a click opens the
// folder chooser, a balloon explains that.

#include "core/common/LangText.h"

#include <QLineEdit>
#include <memory>

namespace varnelle {

class TBalloonHint;

class DestinationField : public QLineEdit
{
    Q_OBJECT
public:
    explicit DestinationField(QWidget *parent = nullptr);
    ~DestinationField() override;

    void relabel(TLanguage language);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    TLanguage m_language = lgGerman;
    std::unique_ptr<TBalloonHint> m_balloon;
};

} // namespace varnelle
