#pragma once
// Drives a modal dialog from a test: the action runs once the dialog is the active modal widget.
// A dialog still open after a few seconds is rejected, so a broken test fails instead of hanging.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace varnelle::test {

inline void OnModal(std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer(qApp);
    auto started = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, started] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            if (++*started > 1000) {  // no dialog came up at all
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> dialog(w);
        action(w);
        QTimer::singleShot(5000, qApp, [dialog] {
            if (dialog && dialog->isVisible())
                dialog->close();
        });
    });
    timer->start();
}

} // namespace varnelle::test
