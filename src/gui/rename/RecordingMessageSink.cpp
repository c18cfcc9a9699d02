/*
 * Records each message in order with its text, type, buttons and language, answers at once without
 * showing anything, and replays the list through another sink later.
 */
#include "gui/rename/RecordingMessageSink.h"

namespace varnelle {

int RecordingMessageSink::LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                         TLanguage language, int)
{
    m_messages.append({text, type, buttons, language});
    // The help context is not kept, so replay passes the default.
    return buttons.testFlag(mbYes) ? mrNo : mrOk;
}

void RecordingMessageSink::replay(const QList<RecordedMessage> &messages, MessageSink &sink)
{
    for (const RecordedMessage &m : messages)
        sink.LangMessageDlg(m.text, m.type, m.buttons, m.language);
}

} // namespace varnelle
