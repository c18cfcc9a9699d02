/*
 * Routes every event through a try block. An exception that escapes a handler is turned into text,
 * written to standard error and passed to one process-wide error handler, and then the event loop
 * carries on.
 */
#include "gui/shell/Application.h"


#include <cstdio>

namespace varnelle {

namespace {

std::function<void(const QString &)> &ErrorHandler()
{
    // This is a function-local static, so the handler exists as soon as either the setter or an
    // event first needs it.
    static std::function<void(const QString &)> handler;
    return handler;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleApplicationException(std::current_exception());
    }
    // Reached only after an exception, and the event then counts as not handled.
    return false;
}

void SetApplicationErrorHandler(std::function<void(const QString &)> handler)
{
    ErrorHandler() = std::move(handler);
}

void HandleApplicationException(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    // Keep the program running, but never hide the failure.
    std::fprintf(stderr, "varnelle: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // An exception from the handler itself is swallowed, so this function never throws out of
    // notify's catch block.
    try {
        if (ErrorHandler())
            ErrorHandler()(text);
    } catch (...) {
    }
}

} // namespace varnelle
