/*
 * Each LangMessageDlg call is stored in order and answered from the front of the queue, or with
 * the default once the queue is empty. Texts lists the stored texts.
 */
#include "ScriptedMessageSink.h"

namespace varnelle::test {

int ScriptedMessageSink::LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                        TLanguage language, int)
{
    m_shown.append({text, type, buttons, language});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return m_default;
}

QStringList ScriptedMessageSink::Texts() const
{
    QStringList texts;
    for (const Shown &s : m_shown)
        texts.append(s.text);
    return texts;
}

} // namespace varnelle::test
