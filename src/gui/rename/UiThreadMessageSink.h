#pragma once
// Questions of a run on a worker thread, asked on the user-interface thread: the worker waits
// for the answer, the window stays responsive meanwhile.

#include "core/common/MessageSink.h"

#include <QPointer>
#include <atomic>
#include <memory>

class QObject;

namespace varnelle {

class UiThreadMessageSink : public MessageSink
{
public:
    /// `context` lives on the user-interface thread; `target` answers there. Neither is owned.
    /// Once `abandoned` is set (the owner is going away) waiting questions are answered No.
    UiThreadMessageSink(QObject *context, MessageSink *target, std::shared_ptr<std::atomic<bool>> abandoned)
        : m_context(context), m_target(target), m_abandoned(std::move(abandoned))
    {
    }

    /// Blocks the calling worker until the user answered; called on the context's own thread it
    /// asks directly.
    int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       TLanguage language, int helpContext = 0) override;

private:
    QPointer<QObject> m_context;
    MessageSink *m_target;
    std::shared_ptr<std::atomic<bool>> m_abandoned;
};

} // namespace varnelle
