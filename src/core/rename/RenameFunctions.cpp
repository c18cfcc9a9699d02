/*
 * Holds the menu of rename functions and two helpers that edit and read the expression text. Each
 * catalogue row pairs a group heading or a function name with the code that choosing it adds.
 * AppendRenameFunction puts a code in before the closing '>', and SplitRenameExpression cuts the
 * functions back out between colons.
 */
#include "core/rename/RenameFunctions.h"

#include "core/rename/RenameStrings.h"

namespace varnelle {

const std::array<TRenameFunctionEntry, 11> &RenameFunctionCatalogue()
{
    using namespace RenameStrings;
    // Heading rows have no leading colon, so AppendRenameFunction leaves the expression unchanged
    // for them.
    static const char *const heading = "-----------------------";
    static const std::array<TRenameFunctionEntry, 11> catalogue = {{
        {&FnGroupNumbers, heading},
        {&FnFillNumbers, ":ZSAx"},
        {&FnGroupSigns, heading},
        {&FnReplace, ":ZED?;?"},
        {&FnGroupSpecial, heading},
        {&FnRemove, ":SZE"},
        {&FnUmlauts, ":SZU"},
        {&FnGroupSpace, heading},
        {&FnTrim, ":LFA"},
        {&FnBeforeUpper, ":LVG"},
        {&FnBeforeSign, ":LVZ?"},
    }};
    return catalogue;
}

QString AppendRenameFunction(const QString &expression, const QString &code)
{
    if (!code.startsWith(u':'))
        return expression;
    // The last character is dropped whatever it is. Example: "<N>" with ":LFA" gives "<N:LFA>".
    return expression.left(expression.size() - 1) + code + u'>';
}

QStringList SplitRenameExpression(const QString &expression)
{
    QStringList functions;
    const qsizetype lastGt = expression.lastIndexOf(u'>');
    qsizetype colon = expression.indexOf(u':');
    while (colon >= 0) {
        const qsizetype next = expression.indexOf(u':', colon + 1);
        qsizetype end = next;
        // The last function ends at the final '>' when that comes after its colon, else at the end
        // of the text. Example: "<N:ZSA3:LVG>" gives "ZSA3" and "LVG", and the "<N" before the
        // first colon is not a function.
        if (next < 0)
            end = lastGt > colon ? lastGt : expression.size();
        functions.append(expression.mid(colon + 1, end - colon - 1));
        colon = next;
    }
    return functions;
}

} // namespace varnelle
