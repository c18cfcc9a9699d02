#pragma once
// The application object: catches what escapes an event handler so one failing command never ends
// the program, and hands the failure to the installed error handler.

#include <QApplication>
#include <exception>
#include <functional>

namespace varnelle {

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

/// Receives the text of an exception that escaped an event handler. The main window installs one
/// that shows the text in its status line. Without a handler the text goes to standard error only.
void SetApplicationErrorHandler(std::function<void(const QString &text)> handler);

/// Deals with an escaped exception: a silent command abort is dropped; anything else is written
/// to standard error and passed to the installed handler. Never throws.
void HandleApplicationException(std::exception_ptr error);

} // namespace varnelle
