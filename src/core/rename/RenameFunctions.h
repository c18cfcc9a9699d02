#pragma once
// The Functions layer: the catalogue shown to the user and the splitting of an expression such as
// "<N:ZSA3:LVG>" into its functions.

#include "core/common/LangText.h"

#include <QString>
#include <QStringList>
#include <array>

namespace varnelle {

struct TRenameFunctionEntry
{
    const TLangText *description;  ///< the row of the description list
    const char *code;              ///< the code inserted on double-click; dashes for a heading
};

/// The rows of the two parallel lists, in display order.
const std::array<TRenameFunctionEntry, 11> &RenameFunctionCatalogue();

/// The expression after a double-click on a catalogue code: the expression without its last
/// character, then the code, then ">". A code that does not start with ":" changes nothing.
QString AppendRenameFunction(const QString &expression, const QString &code);

/// The functions of an expression: the text after each ":" up to the next ":", the last one up
/// to the last ">" behind it (or to the end when no ">" follows). Empty when it has no ":".
QStringList SplitRenameExpression(const QString &expression);

} // namespace varnelle
