#pragma once
// Messages of work that runs off the user-interface thread, kept to be shown afterwards (the
// preview's checks only inform: nothing waits for an answer).

#include "core/common/MessageSink.h"

#include <QList>

namespace varnelle {

struct RecordedMessage
{
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons = mbOK;
    TLanguage language = lgGerman;
};

class RecordingMessageSink : public MessageSink
{
public:
    /// Records the message; a question is answered No, a notice OK.
    int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       TLanguage language, int helpContext = 0) override;

    const QList<RecordedMessage> &messages() const { return m_messages; }
    /// Shows the recorded messages through `sink` in their order (user-interface thread).
    static void replay(const QList<RecordedMessage> &messages, MessageSink &sink);

private:
    QList<RecordedMessage> m_messages;
};

} // namespace varnelle
