#pragma once
// Answers the program's questions from a script and records every message.

#include "core/common/MessageSink.h"

#include <QList>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable failures in GoogleTest.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace varnelle::test {

class ScriptedSink : public MessageSink
{
public:
    /// Answers taken in order; when none is left, questions get Yes and messages OK.
    QList<int> answers;
    QStringList texts;
    QList<TMsgDlgType> types;

    int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TLanguage,
                       int = 0) override
    {
        texts << text;
        types << type;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons.testFlag(mbYes) ? mrYes : mrOk;
    }
};

} // namespace varnelle::test
