#pragma once
// A strip for a status line that follows one ToolRun: its progress bar and an Abort button show
// while the run goes and hide when it ends.

#include "core/common/LangText.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace varnelle {

class ToolRun;

class RunStrip : public QWidget
{
    Q_OBJECT
public:
    explicit RunStrip(QWidget *parent = nullptr);

    /// Shows the progress of `run` and aborts it from the button (not owned; it outlives the strip).
    void follow(ToolRun *run);
    void setLanguage(TLanguage language);

    QProgressBar *bar() const { return m_bar; }
    QPushButton *abortButton() const { return m_abort; }

private:
    QProgressBar *m_bar = nullptr;
    QLabel *m_step = nullptr;
    QPushButton *m_abort = nullptr;
};

} // namespace varnelle
