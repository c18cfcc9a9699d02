#pragma once
// The localized message, input and folder dialogs, balloon hints, and the framed look and
// dragging of the program's borderless windows. All of it runs on the user-interface thread.

#include "core/common/Allgemein.h"
#include "core/common/MessageSink.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QPainter;
class QRect;
class QWidget;

namespace varnelle {

/// Button caption of a message-dialog button in a language (empty outside the five languages).
QString DialogButtonCaption(TMsgDlgBtn button, TLanguage language);
/// Window title of a dialog type in a language; mtCustom gives the application's display name.
QString DialogTitle(TMsgDlgType type, TLanguage language);

/// Shows a modal message ("\r" breaks a line) and returns the pressed button's result (TModalResult);
/// the close box and Escape give the Escape button's result. Help does not close the dialog.
int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TLanguage language,
                   int helpContext = 0, QWidget *parent = nullptr);

/// The window flags of the message, input and folder dialogs: a title and a close box only, as
/// they are not resized or minimised.
inline constexpr Qt::WindowFlags DialogWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint
                                                     | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// The white-to-silver background of those dialogs; call from their paintEvent.
void PaintDialogBackground(QWidget *w);

/// Called by the Help button of the message dialog with its help context. The main window installs
/// the program's help; without a handler the button does nothing.
void SetHelpContextHandler(std::function<void(int helpContext)> handler);

/// Modal one-line input. True and the edited text on OK; false and the text unchanged otherwise.
bool LangInputQuery(const QString &title, const QString &prompt, QString &text, TLanguage language,
                    QWidget *parent = nullptr);

/// Modal folder chooser over the local file system. OK: folder := the chosen folder with a
/// trailing "/", or empty when the chosen place is not a local folder (the "Computer" node).
/// The no-folder button: folder := empty. Abort: folder unchanged. Returns false on abort.
/// Built beside its window, in SelectDirDlg.cpp.
bool SelectFolder(QString &folder, const QString &title, const QString &prompt, TLanguage language,
                  QWidget *parent = nullptr);

/// The folder chooser behind a text box's browse button; the result becomes the box text.
void BrowseFolderForEdit(QLineEdit *edit, TLanguage language);

/// Moves a window to the centre of its screen's free area.
void CentreOnScreen(QWidget *w);

/// Balloon hint icons.
enum TBalloonIcon : int { biNone = 0, biInformation = 1, biWarning = 2, biError = 3 };

class TBalloonHint;

/// Adds `control` as a tool of the balloon hint window `handle` (created on first use and then
/// owned by the caller, who deletes it) with its text, and sets colours, title and icon. Delays: initial 500 ms,
/// visible 10 000 ms, re-show 250 ms.
void ShowBalloonHint(QWidget *control, int icon, const QString &title, TBalloonHint *&handle,
                     const QColor &textColor, const QColor &backColor, const QString &text);

enum TGradientDirection : quint8 { gdLeftToRight, gdTopToBottom };

/// Multi-colour gradient over a rectangle with one-pixel lines; the painter's pen is restored.
/// Throws std::invalid_argument for fewer than two colours.
void DrawGradientBands(QPainter &painter, const QRect &rect, TGradientDirection direction,
                       const QList<QColor> &colors);

/// The framed look of the borderless dialogs: 21 nested one-pixel rings from yellow to olive.
/// Call from the window's paintEvent.
void PaintDialogFrame(QWidget *window);

/// Lets the user move `window` by pressing a mouse button on `handle` (the window itself when
/// null) and dragging, as with a title bar. The helper lives as long as the handle.
void InstallDragToMove(QWidget *window, QWidget *handle = nullptr);

/// The GUI side of MessageSink: the localized message dialog over a parent widget.
class GuiMessageSink : public MessageSink
{
public:
    explicit GuiMessageSink(QWidget *parent = nullptr) : FParent(parent) {}
    int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       TLanguage language, int helpContext = 0) override;

private:
    QPointer<QWidget> FParent;
};

} // namespace varnelle
