#pragma once
// A MessageSink for tests: records every message and answers from a script.

#include "core/common/MessageSink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace varnelle::test {

class ScriptedMessageSink : public MessageSink
{
public:
    struct Shown
    {
        QString text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        TLanguage language;
    };

    /// Queues answers, used in order; when the queue is empty the default answer is used.
    void Answer(int result) { m_answers.append(result); }
    /// The answer once the queue is empty (mrOk unless set; for a question with Yes/No give mrYes).
    void SetDefaultAnswer(int result) { m_default = result; }

    int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       TLanguage language, int helpContext = 0) override;

    const QList<Shown> &Messages() const { return m_shown; }
    QStringList Texts() const;
    /// The last text shown, empty when none.
    QString LastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    int Count() const { return int(m_shown.size()); }
    void Clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QList<int> m_answers;
    int m_default = mrOk;
};

} // namespace varnelle::test
