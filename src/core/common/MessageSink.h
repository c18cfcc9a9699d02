#pragma once
// How engines ask the user: the GUI answers with the localized message dialog, tests with a script.

#include "core/common/Allgemein.h"

#include <QFlags>
#include <QString>

namespace varnelle {

enum TMsgDlgType : quint8 { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

/// Buttons; their declaration order is the order on screen.
enum TMsgDlgBtn : quint16 {
    mbYes = 0x0001, mbNo = 0x0002, mbOK = 0x0004, mbCancel = 0x0008, mbAbort = 0x0010,
    mbRetry = 0x0020, mbIgnore = 0x0040, mbAll = 0x0080, mbNoToAll = 0x0100,
    mbYesToAll = 0x0200, mbHelp = 0x0400
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

/// Dialog results.
enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    /// Shows a message ("\r" in the text is a line break) and returns the pressed button's result.
    /// Runs on the user-interface thread.
    virtual int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                               TLanguage language, int helpContext = 0) = 0;
};

} // namespace varnelle
