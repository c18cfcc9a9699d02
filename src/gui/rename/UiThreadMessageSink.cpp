/*
 * Passes a question from a worker thread to a target sink on the context object's thread, then
 * blocks the worker on a condition variable until the answer comes back. The wait checks a shared
 * abandon flag every 50 ms. On the context's own thread the target is asked directly.
 */
#include "gui/rename/UiThreadMessageSink.h"

#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace varnelle {

namespace {

// Shared by the waiting worker and the queued lambda; the shared_ptr keeps it alive when the
// worker stops waiting before the lambda runs.
struct PendingAnswer
{
    std::mutex lock;
    std::condition_variable ready;
    bool done = false;
    int answer = 0;
};

} // namespace

int UiThreadMessageSink::LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                        TLanguage language, int helpContext)
{
    QObject *context = m_context.data();
    // The refusal is No for a question with a Yes button and OK otherwise; it is returned when the
    // context is gone, there is no target, or the owner has given up.
    const int refused = buttons.testFlag(mbYes) ? mrNo : mrOk;
    if (!context || !m_target || m_abandoned->load())
        return refused;
    if (context->thread() == QThread::currentThread())
        return m_target->LangMessageDlg(text, type, buttons, language, helpContext);

    // not a blocking queued call: an owner that goes away while the question waits must not
    // wait for this worker in turn
    auto pending = std::make_shared<PendingAnswer>();
    MessageSink *target = m_target;
    QMetaObject::invokeMethod(
        context,
        [=] {
            const int answer = target->LangMessageDlg(text, type, buttons, language, helpContext);
            std::lock_guard<std::mutex> hold(pending->lock);
            pending->answer = answer;
            pending->done = true;
            pending->ready.notify_one();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> hold(pending->lock);
    while (!pending->done) {
        if (m_abandoned->load())
            return refused;
        // The timeout lets the abandon flag be checked even when the queued lambda never runs.
        pending->ready.wait_for(hold, std::chrono::milliseconds(50));
    }
    return pending->answer;
}

} // namespace varnelle
